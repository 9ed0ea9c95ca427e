/*
 * Fills a project page in two steps: the header from the page's own data, then the children from a
 * service reply. The constructor builds header, list and both states, and gives the state "result"
 * a factory for its scroller. After creation the page sends one request, and the reply either
 * fills and sizes the list and then switches state, or leaves a notice. Taps on a row and on the
 * header end in the same method, which drops anything that isn't an object, so neither handler
 * needs a check of its own before opening a page.
 */
#include "qiv/vesk/rivudezo/ProjectInformationView.h"

#include "os/kernel/util/CollectionUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/rivudezo/ProjectInformationItemRenderer.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/lists/Scroller.h"
#include "tk/states/AddItems.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::rivudezo {

RT_DEFINE_CLASS(ProjectInformationView, "qiv.vesk.rivudezo::ProjectInformationView", b)
{
    using C = ProjectInformationView;
    // Each property is registered with a getter alone, so code that goes by name can read these
    // parts but has no setter here to replace them.
    b.base<core::view::SubView>()
        .property("service", &C::service)
        .property("list", &C::list)
        .property("img", &C::img)
        .property("txtTitle", &C::txtTitle)
        .property("group", &C::group);
}

ProjectInformationView::ProjectInformationView()
    : m_service(rt::make<os::ui::rpc::Service>(SERVICE_DESTINATION)),
      m_list(rt::make<tk::List>()),
      m_img(rt::make<components::InformationIcon>()),
      m_txtTitle(rt::make<tk::Label>()),
      m_group(rt::make<tk::VGroup>()),
      m_content(rt::make<tk::Group>())
{
    setLabel(LABEL);
    setLayout(rt::make<tk::VerticalLayout>());
    m_content->setPercentWidth(100);
    m_content->setPercentHeight(100);
    m_content->setLayout(rt::make<tk::VerticalLayout>());
    addElement(m_content);

    m_group->setPercentWidth(100);
    m_group->setGap(0);
    m_img->setPercentWidth(100);
    m_img->setHeight(PICTURE_HEIGHT);
    m_group->addElement(m_img);
    // The label gets a fixed-height group of its own, which gives its left, right and centre
    // offsets a box to work in.
    const auto line = rt::make<tk::Group>();
    line->setPercentWidth(100);
    line->setHeight(44);
    m_txtTitle->setLeft(12);
    m_txtTitle->setRight(12);
    m_txtTitle->setVerticalCenter(0);
    m_txtTitle->setMaxDisplayedLines(1);
    m_txtTitle->setStyle(QStringLiteral("fontSize"), 17.0);
    m_txtTitle->setStyle(QStringLiteral("color"), 0x222222);
    line->addElement(m_txtTitle);
    m_group->addElement(line);
    m_group->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ProjectInformationView::groupClickHandler));

    m_list->setPercentWidth(100);
    m_list->setItemRenderer(ProjectInformationItemRenderer::staticClass().value());
    m_list->addEventListener(ProjectInformationItemRenderer::ITEM_CLICK,
                             rt::Listener(this, &ProjectInformationView::listClickHandler));

    // The factory holds the page weakly: the page owns its states and they own the factory, so a
    // strong reference would form a cycle and keep the page alive.
    setStates({rt::make<tk::State>(NORMAL_STATE),
               rt::make<tk::State>(RESULT_STATE,
                                   std::vector<tk::IOverridePtr>{rt::make<tk::AddItems>(
                                       [self = rt::WeakRef<ProjectInformationView>(this)]() -> tk::DisplayObjectPtr {
                                           const auto view = self.lock();
                                           if (!view)
                                               return nullptr;
                                           const auto page = rt::make<tk::VGroup>();
                                           page->setPercentWidth(100);
                                           page->setGap(0);
                                           // Header and list are the members built in the
                                           // constructor, not new ones, so text, picture and rows
                                           // set before the state changes are there when it shows.
                                           page->addElement(view->m_group);
                                           page->addElement(view->m_list);
                                           const auto scroller = rt::make<tk::Scroller>();
                                           scroller->setPercentWidth(100);
                                           scroller->setPercentHeight(100);
                                           // Both sit inside the one viewport, so the header
                                           // scrolls away together with the rows.
                                           scroller->setViewport(page);
                                           return scroller;
                                       },
                                       tk::OverrideTarget(m_content), tk::AddItems::Position::First)})});
    setCurrentState(NORMAL_STATE, false);
}

ProjectInformationView::~ProjectInformationView() = default;

void ProjectInformationView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    const rt::Value project = data();
    // Data that isn't an object gives an empty title and no picture, and the request below still
    // goes out.
    m_txtTitle->setText(project.isObject() ? project.get(QStringLiteral("title")).toString() : QString());
    m_img->setFilePath(project.isObject() ? project.get(QStringLiteral("icon")) : rt::Value::null());
    const rt::Value id = project.isObject() ? project.get(QStringLiteral("id")) : rt::Value::null();
    // A missing id is sent as empty text. The listener is added only when the call yields an
    // operation.
    if (const auto operation = m_service->invoke(GET_CHILDREN, {rt::Value(id.isNullish() ? QString() : id.toString())}))
        operation->addOperationListener(rt::Listener(this, &ProjectInformationView::childrenHandler));
}

void ProjectInformationView::childrenHandler(const rt::EventPtr& event)
{
    // An event of another type leaves the result undefined, which then takes the same path as an
    // empty reply.
    const auto answer = std::dynamic_pointer_cast<os::ui::event::ServiceEvent>(event);
    const rt::Value result = answer ? answer->result() : rt::Value();
    const rt::ArrayPtr children = result.isNullish() ? nullptr : os::kernel::util::CollectionUtils::toArray(result);
    if (!children || children->length() == 0) {
        setCurrentState(NORMAL_STATE);
        os::ui::window::Notice::show(NO_CHILDREN);
        return;
    }
    m_list->setDataProvider(rt::ArrayList::create(children));
    // The list gets its full height, so that the outer scroller does the scrolling: 3 children
    // make 3 * 80 = 240. The renderer's rows must keep to ROW_HEIGHT for this to fit.
    m_list->setHeight(children->length() * ProjectInformationItemRenderer::ROW_HEIGHT);
    // Rows and height are set first, so the state never shows an unfilled list.
    setCurrentState(RESULT_STATE);
}

void ProjectInformationView::listClickHandler(const rt::EventPtr& event)
{
    // The row reports its own item: the list selects the tapped row only after the row has heard the tap.
    rt::Value child;
    if (const auto tapped = std::dynamic_pointer_cast<rt::DataEvent>(event))
        child = tapped->data();
    // The selection is only the fallback, for an event that carries no item.
    if (child.isNullish())
        child = m_list->selectedItem();
    openChild(child);
}

void ProjectInformationView::groupClickHandler(const rt::EventPtr&)
{
    // Before a reply has filled the list there is no first child; null is passed on and openChild
    // ignores it.
    const auto children = m_list->dataProvider();
    openChild(children && children->length() > 0 ? children->getItemAt(0) : rt::Value::null());
}

void ProjectInformationView::openChild(const rt::Value& child)
{
    if (!child.isObject())
        return;
    const rt::Value page = rt::toValue(rt::make<RivudezoInformationDetailView>());
    // Service and context are set before the page is opened, so they are in place when it starts
    // its work.
    page.set(QStringLiteral("service"), rt::toValue(m_service));
    page.set(QStringLiteral("context"), child);
    os::ui::Surface::viewManager()->open(page, os::ui::Surface::applicationTarget(), child);
}

} // namespace qiv::vesk::rivudezo
