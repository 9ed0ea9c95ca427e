/*
 * Keeps a list of navigation entries supplied and opens them. The constructor ties three events to
 * handlers: a row's click, the completed application model and the list's own creation. Clicks and
 * the automatic pass both end in navigate, which lends the entry a target and runs its action,
 * while the model handler only supplies entries.
 */
#include "os/ui/navigation/NavigationList.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/navigation/NavigationListItemRenderer.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"

namespace os::ui::navigation {

RT_DEFINE_CLASS(NavigationList, "os.ui.navigation::NavigationList", b)
{
    b.base<mvc::view::CollectionList>()
        .property("navigationLevel", &NavigationList::navigationLevel, &NavigationList::setNavigationLevel)
        .property("navigationDepth", &NavigationList::navigationDepth, &NavigationList::setNavigationDepth)
        .property("indent", &NavigationList::indent, &NavigationList::setIndent)
        .method("navigate", &NavigationList::navigate)
        .method("itemClick", &NavigationList::itemClick);
}

NavigationList::NavigationList()
{
    setItemRenderer(NavigationListItemRenderer::staticClass().value());
    addEventListener(ITEM_CLICK, rt::Listener(this, &NavigationList::itemClick));
    addEventListener(mvc::controller::Controller::APPLICATION_MODEL_COMPLETE,
                     rt::Listener(this, &NavigationList::applicationModelCompleteHandler));
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                     rt::Listener(this, &NavigationList::creationCompleteHandler));
}

NavigationList::~NavigationList() = default;

void NavigationList::setNavigationLevel(std::uint32_t level)
{
    assign(m_navigationLevel, level, QStringLiteral("navigationLevel"));
}

void NavigationList::setNavigationDepth(std::uint32_t depth)
{
    assign(m_navigationDepth, depth, QStringLiteral("navigationDepth"));
}

void NavigationList::setIndent(std::uint32_t indent)
{
    assign(m_indent, indent, QStringLiteral("indent"));
}

void NavigationList::navigate(const rt::Value& entry)
{
    const auto navigation = entry.as<INavigation>();
    if (!navigation)
        return;
    // Written into the entry before its action runs. Once an entry holds a target that is not
    // null, a later change of the list's target no longer reaches it.
    if (navigation->target().isNullish())
        navigation->setTarget(target());
    if (const auto action = navigation->action())
        action->execute();
}

void NavigationList::itemClick(const rt::EventPtr& event)
{
    // An "itemClick" of another event class casts to null and opens nothing.
    if (const auto click = std::dynamic_pointer_cast<kernel::event::ActionEvent>(event))
        navigate(click->data());
}

// Reads the provider when the deferred pass runs, so entries set between creation and that pass
// are still included.
void NavigationList::autoOpen()
{
    const rt::IListPtr items = dataProvider();
    if (!items)
        return;
    // What the list holds now; an opening that changes the list does not
    // change what this pass visits.
    rt::ValueList entries;
    for (int i = 0; i < items->length(); ++i)
        entries.push_back(items->getItemAt(i));
    // isAuto is asked when the entry's turn comes, not when it was copied, so an earlier opening
    // can still change the answer for a later entry.
    for (const rt::Value& entry : entries)
        if (const auto navigation = entry.as<INavigation>(); navigation && navigation->isAuto())
            navigate(entry);
}

void NavigationList::applicationModelCompleteHandler(const rt::EventPtr& /*event*/)
{
    // Tests for a provider, not for content: a list given an empty provider counts as supplied and
    // is not filled.
    if (dataProvider())
        return;
    const rt::Value address = uri();
    if (address.isNullish() || address.toString().isEmpty())
        return;
    const auto application = mvc::ApplicationController::getInstance();
    if (!application)
        return;
    if (const rt::ArrayPtr entries = application->getNavigations(toValue()))
        setDataProvider(rt::ArrayList::create(entries));
}

void NavigationList::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // The flag is read here once, so setOpensAutoEntries has an effect only when called before
    // creation completes.
    if (m_opensAutoEntries)
        callLater([this] { autoOpen(); });
}

} // namespace os::ui::navigation
