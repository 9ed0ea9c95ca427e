/*
 * Connects a paging list with its fetch action and the model that keeps the loaded items. The
 * wiring happens once, when the view is created; after that the list decides when to load, and
 * resultHandler reads the list's fetch mode to tell a first page from a next one. Praise events
 * from the list go straight to the service.
 */
#include "os/zarn/content/ContentListController.h"

#include "os/ui/action/ServiceAction.h"
#include "os/ui/control/PageableList.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::content {

RT_DEFINE_CLASS(ContentListController, "os.zarn.content::ContentListController", b)
{
    b.base<BaseContentController>()
        .property("fetchAction", &ContentListController::fetchAction, &ContentListController::setFetchAction)
        .property("contentlistModel", &ContentListController::contentlistModel,
                  &ContentListController::setContentlistModel)
        .property("listView", &ContentListController::listView);
}

ContentListController::ContentListController(const rt::Value& view) : BaseContentController(view) {}

void ContentListController::setFetchAction(const kernel::action::IActionPtr& fetchAction)
{
    // A plain assignment without a change event. The action is handed to the list in
    // creationCompleteHandler only, so it has to be set before the view completes its creation.
    m_fetchAction = fetchAction;
}

void ContentListController::setContentlistModel(const IContentListModelPtr& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_contentlistModel, model, QStringLiteral("contentlistModel"));
}

std::shared_ptr<ui::control::PageableList> ContentListController::listView() const
{
    // Null when the view is missing or is another kind of component; the handlers check for that.
    return view().as<ui::control::PageableList>();
}

void ContentListController::creationCompleteHandler(const rt::EventPtr& event)
{
    BaseContentController::creationCompleteHandler(event);
    const auto list = listView();
    if (!list)
        return;
    // Unlike the detail controller, this leaves the action's own service in place when none was
    // injected.
    if (const auto action = std::dynamic_pointer_cast<ui::action::ServiceAction>(m_fetchAction); action && service())
        action->setService(rt::toValue(service()));
    list->setFetchAction(m_fetchAction);
    if (m_fetchAction)
        m_fetchAction->addActionListener(rt::Listener(this, &ContentListController::resultHandler));
    list->addEventListener(PRAISE, rt::Listener(this, &ContentListController::praiseHandler));
}

namespace {

// The items of a page, in order: a list collection's, an array's; none for
// anything else (a missing page).
rt::IListPtr itemsOf(const rt::Value& page)
{
    // The collection is returned itself, not a copy. As a first page it becomes the model's list,
    // and later pages are appended to that same object.
    if (const auto list = page.as<rt::IList>())
        return list;
    if (const auto array = page.as<rt::Array>())
        return rt::ArrayCollection::create(array);
    return nullptr;
}

} // namespace

void ContentListController::resultHandler(const rt::EventPtr& event)
{
    const auto list = listView();
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    // Without a model the page is dropped, since the items are shown from the model's list.
    if (!list || !answer || !m_contentlistModel)
        return;
    const rt::IListPtr page = itemsOf(answer->data());
    if (list->fetchMode() == ui::control::PageableList::REFRESH) {
        // A missing first page leaves the model to hand out its own empty list.
        m_contentlistModel->setContentList(page);
        list->setDataProvider(m_contentlistModel->contentList());
    } else if (list->fetchMode() == ui::control::PageableList::FETCH) {
        // With 20 items held and a page of 10, the list grows to 30; a missing page counts as
        // length 0 and adds nothing. ContentListModel does not return null here, so the check
        // below serves other implementations of the interface.
        rt::IListPtr held = m_contentlistModel->contentList();
        if (!held) {
            held = rt::make<rt::ArrayCollection>();
            m_contentlistModel->setContentList(held);
        }
        // A next page is appended whatever its form: a plain array is as
        // much a page as a collection is. The list shows `held` already.
        for (int i = 0, n = page ? page->length() : 0; i < n; ++i)
            held->addItem(page->getItemAt(i));
    }
}

void ContentListController::praiseHandler(const rt::EventPtr& event)
{
    const auto target = serviceFor(UPDATE_AGREE_COUNT);
    if (!target)
        return;
    // Stays empty when the event carries no data; the call is then still sent, with null as the
    // id.
    rt::Value item;
    if (const auto data = std::dynamic_pointer_cast<rt::DataEvent>(event))
        item = data->data();
    // The returned operation is not kept, so the item's praise count is not changed here.
    target->invoke(UPDATE_AGREE_COUNT,
                   {item.isNullish() ? rt::Value::null() : item.get(QStringLiteral("id")), userName()});
}

} // namespace os::zarn::content
