#include "os/zarn/content/ContentClasses.h"

#include "os/ui/Surface.h"
#include "os/ui/action/ServiceAction.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListController.h"
#include "os/zarn/content/ContentListModel.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::content {

RT_DEFINE_INTERFACE(IContentListModel, "os.zarn.content::IContentListModel", b) {}

RT_DEFINE_CLASS(ContentListModel, "os.zarn.content::ContentListModel", b)
{
    b.base<rt::EventDispatcher>().implements<IContentListModel>().property(
        "contentList", &ContentListModel::contentList, &ContentListModel::setContentList);
}

RT_DEFINE_CLASS(ContentList, "os.zarn.content::ContentList", b)
{
    b.base<ui::control::PageableList>();
}

RT_DEFINE_CLASS(ContentListController, "os.zarn.content::ContentListController", b)
{
    b.base<ui::mvc::controller::Controller>()
        .property("fetchAction", &ContentListController::fetchAction, &ContentListController::setFetchAction)
        .property("service", &ContentListController::service, &ContentListController::setService)
        .property("contentlistModel", &ContentListController::contentlistModel,
                  &ContentListController::setContentlistModel);
}

rt::IListPtr ContentListModel::contentList() const
{
    if (!m_contentList)
        m_contentList = rt::make<rt::ArrayCollection>();
    return m_contentList;
}

void ContentListModel::setContentList(const rt::IListPtr& contentList)
{
    rt::PropertyNotifier::propertyChange(*this, m_contentList, contentList, QStringLiteral("contentList"));
}

ContentListController::ContentListController(const rt::Value& view) : Controller(view) {}

void ContentListController::creationCompleteHandler(const rt::EventPtr& event)
{
    Controller::creationCompleteHandler(event);
    const auto list = view().as<ContentList>();
    if (!list)
        return;
    if (const auto action = std::dynamic_pointer_cast<ui::action::ServiceAction>(m_fetchAction); action && m_service)
        action->setService(rt::toValue(m_service));
    list->setFetchAction(m_fetchAction);
    if (m_fetchAction)
        m_fetchAction->addActionListener(rt::Listener(this, &ContentListController::resultHandler));
    list->addEventListener(PRAISE, rt::Listener(this, &ContentListController::praiseHandler));
}

namespace {

// An answer as a list of items: a list as it is, an array in a new
// collection, anything else (no answer) as none.
rt::IListPtr itemsOf(const rt::Value& answer)
{
    if (const auto list = answer.as<rt::IList>())
        return list;
    if (const auto array = answer.as<rt::Array>())
        return rt::ArrayCollection::create(array);
    return nullptr;
}

} // namespace

void ContentListController::resultHandler(const rt::EventPtr& event)
{
    const auto list = view().as<ContentList>();
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    if (!list || !answer || !m_contentlistModel)
        return;
    const rt::IListPtr items = itemsOf(answer->data());
    if (list->fetchMode() == ui::control::PageableList::FETCH) {
        if (!items)
            return;
        const rt::IListPtr held = m_contentlistModel->contentList();
        for (int i = 0, n = items->length(); i < n; ++i)
            held->addItem(items->getItemAt(i));
        return;
    }
    const rt::IListPtr first = items ? items : rt::make<rt::ArrayCollection>();
    m_contentlistModel->setContentList(first);
    list->setDataProvider(first);
}

void ContentListController::praiseHandler(const rt::EventPtr& event)
{
    if (!m_service)
        return;
    rt::Value item;
    if (const auto data = std::dynamic_pointer_cast<rt::DataEvent>(event))
        item = data->data();
    const auto app = ui::Surface::applicationController();
    const rt::Value principal = app ? app->principal() : rt::Value::null();
    const rt::Value name = principal.isNullish() ? rt::Value::null() : principal.get(QStringLiteral("name"));
    m_service->invoke(UPDATE_AGREE_COUNT,
                      {item.isNullish() ? rt::Value::null() : item.get(QStringLiteral("id")), name});
}

void registerContentClasses()
{
    rt::registerClasses<IContentListModel, ContentListModel, ContentList, ContentListController>();
}

} // namespace os::zarn::content
