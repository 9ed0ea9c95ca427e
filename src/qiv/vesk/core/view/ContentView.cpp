/*
 * Shows a pageable list of content and opens the tapped row in a fitting screen. The setters keep
 * the configuration in fields and hand the model, service and fetch action on to the list's
 * controller as well. Each activation refreshes the fetch context through the subclass's hook,
 * loads the list at once or when its creation completes, and records an audit. A tap travels from
 * the list's event to openItem(), which chooses the screen by the item's category. The
 * configuration must therefore be in place before the first activation, and the item renderer
 * before the list initialises.
 */
#include "qiv/vesk/core/view/ContentView.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/navigation/INavigation.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/core/view/ScreenAudit.h"
#include "qiv/vesk/model/InformationCommentsModel.h"
#include "qiv/vesk/rivudezo/ProjectInformationView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(ContentView, "qiv.vesk.core.view::ContentView", b)
{
    // Properties given only a getter are read-only by name. The cast on fetchContext is needed
    // because setFetchContext names both the setter and the subclass's hook without arguments; it
    // picks the setter.
    b.base<SubView>()
        .property("contentList", &ContentView::contentList)
        .property("infoController", &ContentView::infoController)
        .property("auditType", &ContentView::auditType, &ContentView::setAuditType)
        .property("showCategoryIcon", &ContentView::showCategoryIcon, &ContentView::setShowCategoryIcon)
        .property("itemRenderer", &ContentView::itemRenderer, &ContentView::setItemRenderer)
        .property("contentListModel", &ContentView::contentListModel, &ContentView::setContentListModel)
        .property("service", &ContentView::service, &ContentView::setService)
        .property("fetchContext", &ContentView::fetchContext,
                  static_cast<void (ContentView::*)(const rt::Value&)>(&ContentView::setFetchContext))
        .property("fetchAction", &ContentView::fetchAction, &ContentView::setFetchAction)
        .property("detailView", &ContentView::detailView, &ContentView::setDetailView)
        .property("liveVisible", &ContentView::liveVisible, &ContentView::setLiveVisible);
}

// The controller is built around the list, so m_contentList must stay declared ahead of
// m_infoController: members are initialised in the order of their declaration.
ContentView::ContentView()
    : m_contentList(rt::make<os::zarn::content::ContentList>()),
      m_infoController(rt::make<os::zarn::content::ContentListController>(rt::toValue(m_contentList)))
{
    setPercentWidth(100);
    setPercentHeight(100);
    setActionBarVisible(false);
    m_contentList->setId(QStringLiteral("informationList"));
    m_contentList->setPercentWidth(100);
    m_contentList->setPercentHeight(100);
    // Both list listeners are attached before addElement, so an "initialize" raised while the list
    // is being added is heard too.
    m_contentList->addEventListener(QStringLiteral("initialize"),
                                    rt::Listener(this, &ContentView::informationList_initializeHandler));
    m_contentList->addEventListener(QStringLiteral("itemClick"),
                                    rt::Listener(this, &ContentView::informationList_itemClickHandler));
    addElement(m_contentList);
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &ContentView::view1_viewActivateHandler));
}

ContentView::~ContentView() = default;

void ContentView::setAuditType(const QString& type)
{
    assign(m_auditType, type, QStringLiteral("auditType"));
}

void ContentView::setShowCategoryIcon(bool show)
{
    assign(m_showCategoryIcon, show, QStringLiteral("showCategoryIcon"));
}

void ContentView::setItemRenderer(const rt::Value& renderer)
{
    assign(m_itemRenderer, renderer, QStringLiteral("itemRenderer"), {}, tk::Equality::Strict);
}

// Hands the model to the controller before the field changes, so whoever reacts to the new
// property value finds the controller already using it. setService and setFetchAction keep the
// same order.
void ContentView::setContentListModel(const os::zarn::content::IContentListModelPtr& model)
{
    m_infoController->setContentlistModel(model);
    assign(m_contentListModel, model, QStringLiteral("contentListModel"));
}

void ContentView::setService(const os::ui::rpc::IServicePtr& service)
{
    m_infoController->setService(service);
    assign(m_service, service, QStringLiteral("service"));
}

void ContentView::setFetchContext(const rt::Value& context)
{
    assign(m_fetchContext, context, QStringLiteral("fetchContext"), {}, tk::Equality::Strict);
}

void ContentView::setFetchAction(const os::kernel::action::IActionPtr& action)
{
    m_infoController->setFetchAction(action);
    assign(m_fetchAction, action, QStringLiteral("fetchAction"));
}

void ContentView::setDetailView(const rt::Value& view)
{
    assign(m_detailView, view, QStringLiteral("detailView"), {}, tk::Equality::Strict);
}

void ContentView::setLiveVisible(bool visible)
{
    assign(m_liveVisible, visible, QStringLiteral("liveVisible"));
}

void ContentView::setAudit(const rt::Value& view, const rt::Value& type)
{
    recordViewOpen(view, type);
}

void ContentView::view1_viewActivateHandler(const rt::EventPtr& /*event*/)
{
    // The hook runs before the load because loadList() passes on m_fetchContext. If the load is
    // put off, it uses the context as it stands by then, so a second activation in the meantime
    // still counts.
    setFetchContext();
    // A navigator activates the column as it pushes it, before the list has
    // completed its creation and been given its fetch action: the list loads then.
    if (m_contentList->initialized())
        loadList();
    else if (!m_loadBooked) {
        // Keeps the wait to one booking: two activations before the list is complete lead to one
        // load, though both are audited.
        m_loadBooked = true;
        m_contentList->addEventListener(QStringLiteral("creationComplete"),
                                        rt::Listener(this, &ContentView::informationList_creationCompleteHandler));
    }
    setAudit(rt::toValue(navigation()), rt::Value(m_auditType));
}

// Runs once per booking: it takes its own listener off and clears the flag before loading.
void ContentView::informationList_creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    m_contentList->removeEventListener(QStringLiteral("creationComplete"),
                                       rt::Listener(this, &ContentView::informationList_creationCompleteHandler));
    m_loadBooked = false;
    loadList();
}

// Items already in the model win over a new fetch. With 20 held items the list shows those 20 and
// m_fetchContext goes unused; with no model, no list or an empty one the list is refreshed. A
// subclass whose context now asks for other content has to empty the model first.
void ContentView::loadList()
{
    const rt::IListPtr held = m_contentListModel ? m_contentListModel->contentList() : nullptr;
    if (held && held->length() > 0) {
        m_contentList->setDataProvider(held);
    } else {
        m_contentList->setFetchContext(m_fetchContext);
        m_contentList->refresh(m_fetchContext);
    }
}

void ContentView::informationList_initializeHandler(const rt::EventPtr& /*event*/)
{
    // The one place where the renderer reaches the list: a class set after "initialize" changes
    // only the property. A value that is not a class leaves the list's own renderer in use.
    const auto cls = m_itemRenderer.as<rt::Class>();
    if (cls)
        m_contentList->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(cls.get())));
}

void ContentView::informationList_itemClickHandler(const rt::EventPtr& event)
{
    // The row reports its own item: the list selects the tapped row only
    // after the row has heard the tap.
    rt::Value item;
    if (const auto tapped = std::dynamic_pointer_cast<rt::DataEvent>(event))
        item = tapped->data();
    // An event without an item falls back to the list's selection; with no selection either, the
    // tap is ignored.
    if (item.isNullish())
        item = m_contentList->selectedItem();
    if (!item.isNullish())
        openItem(item);
}

void ContentView::openItem(const rt::Value& item)
{
    const auto manager = os::ui::Surface::viewManager();
    // "application": the registered view of that name, else the top-level application.
    const rt::Value application = os::ui::Surface::applicationTarget();
    const QString category = item.get(QStringLiteral("categoryName")).toString();
    const rt::Class* special = category == PROJECT_INFORMATION  ? &rivudezo::ProjectInformationView::staticClass()
                               : category == SELF_MEDIA_SPECIAL ? &selfmedia::view::SelfMediaSpecialView::staticClass()
                                                                : nullptr;
    // The two special categories return here, so they need no detailView and leave the comments
    // model untouched. The audit entry is a new object carrying just the item's title as its name.
    if (special) {
        setAudit(rt::Value(rt::PlainObject::create({{"name", item.get(QStringLiteral("title"))}})), rt::Value(SPECIAL));
        manager->open(special->value(), application, item);
        return;
    }
    const auto cls = m_detailView.as<rt::Class>();
    // Without a detail class the tap opens nothing, and the comments model keeps its former item.
    if (!cls)
        return;
    const rt::Value detail = rt::toValue(cls->newInstance());
    // Set by name because the detail class is known only at run time, and before open() so that
    // the screen has its service and item when it appears.
    detail.set(QStringLiteral("service"), rt::toValue(m_service));
    detail.set(QStringLiteral("context"), item);
    const auto comments = model::InformationCommentsModel::getInstance();
    comments->setInformationComments(rt::Value(rt::PlainObject::create()));
    comments->setInformationComments(item);
    manager->open(detail, application, item);
}

} // namespace qiv::vesk::core::view
