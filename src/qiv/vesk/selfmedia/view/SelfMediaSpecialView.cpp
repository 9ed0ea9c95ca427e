/*
 * Shows a topic's header and, below it, a list of sub-topics that stays hidden until the service
 * delivers one. Data and rows arrive by separate paths: `setData` fills the header at once, while
 * the creation handler sends the request with the `id` held at that moment. The answer goes
 * through `childrenHandler`, which fills the list and lets `showResult` switch visibility, layout
 * and state together. Taps on the header or on a row both end in the same post page opener.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialItemRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaSpecialView, "qiv.vesk.selfmedia.view::SelfMediaSpecialView", b)
{
    using C = SelfMediaSpecialView;
    b.base<core::view::SubView>()
        .property("img", &C::img)
        .property("txtTitle", &C::txtTitle)
        .property("list", &C::list);
}

SelfMediaSpecialView::SelfMediaSpecialView()
    : m_img(rt::make<components::InformationIcon>()),
      m_txtTitle(rt::make<tk::Label>()),
      m_header(rt::make<tk::Group>()),
      m_list(rt::make<tk::List>()),
      m_service(rt::make<os::ui::rpc::Service>(SelfMediaView::SERVICE_DESTINATION))
{
    setLabel(LABEL);
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);

    m_header->setId(QStringLiteral("header"));
    m_header->setPercentWidth(100);
    m_header->setHeight(180);
    m_img->setPercentWidth(100);
    m_img->setPercentHeight(100);
    m_header->addElement(m_img);
    // Half-transparent black over the picture keeps the white title readable. It is added after
    // the picture and before the title, and this order sets what covers what. The title's bottom
    // offset of 9 places it inside the band's 36.
    const auto band = rt::make<tk::Rect>();
    band->setPercentWidth(100);
    band->setHeight(36);
    band->setBottom(0);
    band->setFill(rt::make<tk::SolidColor>(0x000000, 0.45));
    m_header->addElement(band);
    m_txtTitle->setLeft(12);
    m_txtTitle->setRight(12);
    m_txtTitle->setBottom(9);
    m_txtTitle->setMaxDisplayedLines(1);
    m_txtTitle->setStyle(QStringLiteral("fontSize"), 16.0);
    m_txtTitle->setStyle(QStringLiteral("color"), 0xFFFFFF);
    m_header->addElement(m_txtTitle);
    // One listener on the container serves the picture, the band and the title alike.
    m_header->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SelfMediaSpecialView::headerClickHandler));
    addElement(m_header);

    m_list->setId(QStringLiteral("list"));
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    m_list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&SelfMediaSpecialItemRenderer::staticClass())));
    m_list->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SelfMediaSpecialView::listClickHandler));
    addElement(m_list);
    setStates({rt::make<tk::State>(NORMAL), rt::make<tk::State>(RESULT)});
    // Comes last because it needs the list and the states set just above. The screen starts in
    // "normal" without the list.
    showResult(false);
}

SelfMediaSpecialView::~SelfMediaSpecialView() = default;

void SelfMediaSpecialView::setData(const rt::Value& data)
{
    // The base keeps the record, which the creation handler and `headerClickHandler` read back
    // through `data()`. Only the header is refreshed here: a record set after creation sends no
    // new request for sub-topics.
    SubView::setData(data);
    m_img->setFilePath(data.isObject() ? data.get(QStringLiteral("resIcon")) : rt::Value::null());
    const rt::Value title = data.isObject() ? data.get(QStringLiteral("title")) : rt::Value::null();
    m_txtTitle->setText(title.isNullish() ? QString() : title.toString());
}

void SelfMediaSpecialView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    // The record has to be set before creation completes, since the `id` is read here. Without a
    // record the request still goes out, with a null argument.
    const rt::Value id = data().isObject() ? data().get(QStringLiteral("id")) : rt::Value::null();
    // The listener is attached only when the call returned an operation; otherwise the screen
    // stays in "normal".
    if (const auto operation = m_service->invoke(GET_CHILDREN, {id}))
        operation->addOperationListener(rt::Listener(this, &SelfMediaSpecialView::childrenHandler));
}

void SelfMediaSpecialView::childrenHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    // An event of another type, a null result and a result that is not an array all become a null
    // pointer here and take the branch with the notice. An array of length 0 is still a valid
    // pointer, so it goes on to "result" with no rows.
    const auto children = (answer ? answer->result() : rt::Value::null()).as<rt::Array>();
    if (!children) {
        showResult(false);
        os::ui::window::Notice::show(NO_CHILDREN);
        return;
    }
    // The rows are set before the list becomes visible, so it does not appear with earlier
    // content.
    m_list->setDataProvider(rt::ArrayList::create(children));
    showResult(true);
}

// The list is in the screen's content only in "result".
void SelfMediaSpecialView::showResult(bool result)
{
    // Invisible alone would still let the list take up its space, so it is taken out of the layout
    // too. Changing all three settings in one place keeps the state name and the list in step.
    m_list->setVisible(result);
    m_list->setIncludeInLayout(result);
    setCurrentState(result ? RESULT : NORMAL, false);
}

void SelfMediaSpecialView::headerClickHandler(const rt::EventPtr& /*event*/)
{
    if (data().isObject())
        SelfMediaHtmlView::openPost(data());
}

void SelfMediaSpecialView::listClickHandler(const rt::EventPtr& /*event*/)
{
    // A click on the list without a selected row gives no object here and opens nothing.
    const rt::Value child = m_list->selectedItem();
    if (child.isObject())
        SelfMediaHtmlView::openPost(child);
}

} // namespace qiv::vesk::selfmedia::view
