/*
 * Shows one navigation entry as a titled panel with a nested list of its children inside. New data
 * passes through setData, which decides whether children show, and showEntry, which fills the
 * panel and then the nested list. A changed childrenVisible is only marked and takes effect in
 * commitProperties, unless showEntry gets there first. Taps go the other way: the row reports them
 * on its owning list, which does the opening.
 */
#include "os/ui/navigation/NavigationListItemRenderer.h"

#include "os/ui/container/Panel.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/navigation/NavigationList.h"
#include "os/ui/navigation/NavigationRows.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "tk/layouts/VerticalLayout.h"

namespace os::ui::navigation {

namespace {

const QString TITLE_BAR_INDENT = QStringLiteral("titleBarIndent");

// The owner's style onto the panel's when it is a number; a panel already
// showing it is left alone, so that the layout pass asks for no new pass.
void copyNumberStyle(const tk::UIComponent& from, const QString& style, tk::UIComponent& to, const QString& as)
{
    const rt::Value value = from.getStyle(style);
    if (value.isNumber() && !to.getStyle(as).strictEquals(value))
        to.setStyle(as, value);
}

// A null entry, a null list and an empty list all count as having no children.
bool hasChildren(const std::shared_ptr<INavigation>& entry)
{
    const rt::IListPtr children = entry ? entry->children() : nullptr;
    return children && children->length() > 0;
}

} // namespace

RT_DEFINE_CLASS(NavigationListItemRenderer, "os.ui.navigation::NavigationListItemRenderer", b)
{
    b.base<mvc::view::ItemRenderer>()
        .property("panel", &NavigationListItemRenderer::panel)
        .property("list", &NavigationListItemRenderer::list)
        .property("childrenVisible", &NavigationListItemRenderer::childrenVisible,
                  &NavigationListItemRenderer::setChildrenVisible)
        .property("navigationList", &NavigationListItemRenderer::navigationList,
                  &NavigationListItemRenderer::setNavigationList);
}

NavigationListItemRenderer::NavigationListItemRenderer()
{
    setPercentWidth(100);
    setAutoDrawBackground(false);
}

NavigationListItemRenderer::~NavigationListItemRenderer() = default;

void NavigationListItemRenderer::setData(const rt::Value& data)
{
    mvc::view::ItemRenderer::setData(data);
    const auto owner = navigationList();
    // With the defaults, level 0 and depth 1, a top row shows its children since 0 < 1; their own
    // rows sit at level 1, and 1 < 1 fails, so grandchildren stay hidden. A row that has no owner
    // at this moment gets false.
    setChildrenVisible(hasChildren(data.as<INavigation>()) && owner &&
                       owner->navigationLevel() < owner->navigationDepth());
}

void NavigationListItemRenderer::setChildrenVisible(bool visible)
{
    // Only a real change marks the children and asks for a pass, so several changes before the
    // next commit are shown once, with the last value.
    if (assign(m_childrenVisible, visible, QStringLiteral("childrenVisible"))) {
        m_childrenChanged = true;
        invalidateProperties();
    }
}

std::shared_ptr<NavigationList> NavigationListItemRenderer::navigationList() const
{
    return rows::ownerAs<NavigationList>(*this);
}

void NavigationListItemRenderer::setNavigationList(const std::shared_ptr<NavigationList>& list)
{
    rows::setOwner(*this, list, QStringLiteral("navigationList"));
}

void NavigationListItemRenderer::createChildren()
{
    // No label line of the base row: the panel's title shows the entry.
    tk::ItemRenderer::createChildren();
    setLayout(rt::make<tk::VerticalLayout>());

    // Made for each row, even when its entry has no children. The nesting ends because a list left
    // without a provider has no rows that would make further lists.
    m_list = rt::make<NavigationList>();
    // Has to be set before the nested list completes its creation, when it reads this flag.
    m_list->setOpensAutoEntries(false);
    m_list->setPercentWidth(100);
    // The nested list is as tall as its rows: no scrolling of its own.
    m_list->setUseVirtualLayout(false);
    // Hidden and out of the layout until showChildren finds something to show.
    m_list->setVisible(false);
    m_list->setIncludeInLayout(false);
    // Before the nested list opens a tapped child: the owner's target as it is now.
    m_list->addEventListener(NavigationList::ITEM_CLICK,
                             rt::Listener(this, &NavigationListItemRenderer::nestedItemClickHandler), false, 1);

    m_panel = rt::make<container::Panel>();
    m_panel->setPercentWidth(100);
    m_panel->setLayout(rt::make<tk::VerticalLayout>());
    m_panel->addElement(m_list);
    m_panel->addEventListener(container::Panel::TITLE_BAR_CLICK,
                              rt::Listener(this, &NavigationListItemRenderer::titleBarClickHandler));
    addElement(m_panel);
    // Catches up with data that arrived before the panel existed, which showEntry passes over.
    showEntry();
}

void NavigationListItemRenderer::dataChanged()
{
    mvc::view::ItemRenderer::dataChanged();
    showEntry();
}

void NavigationListItemRenderer::commitProperties()
{
    mvc::view::ItemRenderer::commitProperties();
    // The exchange clears the mark while reading it; a mark already cleared by showChildren causes
    // no second update.
    if (std::exchange(m_childrenChanged, false))
        showChildren();
}

void NavigationListItemRenderer::showEntry()
{
    if (!m_panel)
        return;
    const auto entry = data().as<INavigation>();
    // Data that is no INavigation empties the title and badge and sets a null icon, so nothing of
    // the previous entry stays on the panel.
    m_panel->setTitle(entry ? entry->label() : QString());
    m_panel->setIcon(entry ? entry->icon() : rt::Value::null());
    const rt::Value badge = entry ? entry->badge() : rt::Value::null();
    m_panel->setBadge(badge.isNullish() ? QString() : badge.toString());
    const auto owner = navigationList();
    // Level 2 with an indent of 16 gives 32, and level 0 gives 0. The level becomes a double
    // first, so the product cannot wrap in 32 bits.
    const double indent = owner ? double(owner->navigationLevel()) * owner->indent() : 0;
    if (!m_panel->getStyle(TITLE_BAR_INDENT).strictEquals(rt::Value(indent)))
        m_panel->setStyle(TITLE_BAR_INDENT, indent);
    showChildren();
}

void NavigationListItemRenderer::showChildren()
{
    if (!m_list)
        return;
    // A pending change of childrenVisible is shown by this pass too.
    m_childrenChanged = false;
    const auto entry = data().as<INavigation>();
    const auto owner = navigationList();
    // childrenVisible can also be set from outside, so the entry is tested again here before its
    // children are asked for.
    const bool shown = m_childrenVisible && entry;
    if (shown && owner) {
        // These come before the provider because the rows made for it read level, depth and indent
        // from the nested list as they take their data. An owner at level 0 gives its nested list
        // level 1.
        m_list->setNavigationLevel(owner->navigationLevel() + 1);
        m_list->setNavigationDepth(owner->navigationDepth());
        m_list->setIndent(owner->indent());
    }
    // A null provider drops the children of the earlier entry instead of merely hiding them.
    m_list->setDataProvider(shown ? entry->children() : nullptr);
    m_list->setVisible(shown);
    m_list->setIncludeInLayout(shown);
}

void NavigationListItemRenderer::updateDisplayList(double width, double height)
{
    if (m_panel)
        if (const auto owner = navigationList()) {
            copyNumberStyle(*owner, QStringLiteral("itemBackgroundColor"), *m_panel,
                            QStringLiteral("titleBarBackgroundColor"));
            copyNumberStyle(*owner, QStringLiteral("itemBackgroundAlpha"), *m_panel,
                            QStringLiteral("titleBarBackgroundAlpha"));
        }
    mvc::view::ItemRenderer::updateDisplayList(width, height);
}

// The nested list added its own click listener earlier, in its constructor; the priority of 1
// given in createChildren lets this handler run first all the same. The owner's target is then in
// place when navigate lends it to the child.
void NavigationListItemRenderer::nestedItemClickHandler(const rt::EventPtr& /*event*/)
{
    if (const auto owner = navigationList())
        m_list->setTarget(owner->target());
}

void NavigationListItemRenderer::titleBarClickHandler(const rt::EventPtr& /*event*/)
{
    // For a row inside a nested list the owner is that nested list, so the event first reaches
    // nestedItemClickHandler of the row around it. Without an owner the tap is dropped.
    rows::reportTap(navigationList(), data());
}

} // namespace os::ui::navigation
