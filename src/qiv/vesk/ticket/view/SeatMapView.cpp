/*
 * Shows the seat map that belongs to an entry code and marks one position on it. Each activation
 * sends the code's id to the remote service, and the answer, good or bad, comes to
 * positionHandler(), which sets the picture and replaces the mark. A call that can't be made, a
 * fault and an answer without an object all end in the same notice.
 */
#include "qiv/vesk/ticket/view/SeatMapView.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/control/Icon.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/ticket/view/SeatMarker.h"
#include "qiv/vesk/ticket/vo/ScanningResult.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/navigators/View.h"
#include "tk/text/Label.h"

#include <QUrl>

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(SeatMapView, "qiv.vesk.ticket.view::SeatMapView", b)
{
    using C = SeatMapView;
    b.base<core::view::SubView>()
        .property("imgContainer", &C::imgContainer)
        .property("img", &C::img)
        .property("drawLayer", &C::drawLayer)
        .property("service", &C::service);
}

SeatMapView::SeatMapView()
    : m_imgContainer(rt::make<tk::Group>()),
      m_img(rt::make<os::ui::control::Icon>()),
      m_drawLayer(rt::make<tk::Group>()),
      m_actionLabel(rt::make<tk::Label>()),
      m_service(rt::make<os::ui::rpc::Service>(DESTINATION))
{
    setLabel(LABEL);
    setTitle(LABEL);
    setPercentWidth(100);
    setPercentHeight(100);

    // Map and layer share their top-left corner, so the server's x and y
    // land on the map's own pixels.
    m_imgContainer->setId(QStringLiteral("imgContainer"));
    m_imgContainer->setLeft(rt::Value(0));
    m_imgContainer->setTop(rt::Value(0));
    m_img->setId(QStringLiteral("img"));
    m_imgContainer->addElement(m_img);
    m_drawLayer->setId(QStringLiteral("drawLayer"));
    m_drawLayer->setLeft(rt::Value(0));
    m_drawLayer->setTop(rt::Value(0));
    // Added after the picture, so the mark is drawn on top of the map.
    m_imgContainer->addElement(m_drawLayer);
    addElement(m_imgContainer);

    m_actionLabel->setText(QStringLiteral("我的座位"));
    m_actionLabel->setStyle(QStringLiteral("fontSize"), 13);
    m_actionLabel->setStyle(QStringLiteral("color"), 0x7A5230);
    setActionContent({m_actionLabel});

    // Bound to activation and not to creation, so the position is asked for again each time the
    // view comes back on show.
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &SeatMapView::activateHandler));
}

SeatMapView::~SeatMapView() = default;

// Each segment is encoded by itself, so the slashes between them survive: "hall a/1.png" becomes
// "hall%20a/1.png" behind the server and a slash. Encoding the whole path at once would turn its
// slashes into "%2F". The path must come in unencoded, as "%20" would become "%2520".
QString SeatMapView::mapAddress(const QString& fileServer, const QString& seatMapUrl)
{
    QStringList segments = seatMapUrl.split(u'/');
    for (QString& segment : segments)
        segment = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return fileServer + u'/' + segments.join(u'/');
}

void SeatMapView::activateHandler(const rt::EventPtr& /*event*/)
{
    const auto code = data().as<vo::ScanningResult>();
    // Works with a typed code or with any object that has an "id"; with neither, the call is made
    // with an empty value.
    const rt::Value id =
        code ? rt::Value(code->id()) : (data().isObject() ? data().get(QStringLiteral("id")) : rt::Value());
    const auto operation = m_service->invoke(GET_SEAT_POSITION, {id});
    if (!operation) {
        os::ui::window::Notice::show(UNAVAILABLE);
        return;
    }
    const rt::Listener answered(this, &SeatMapView::positionHandler);
    // The same listener takes result and fault, so positionHandler() has to tell them apart
    // itself.
    operation->addOperationListener(answered, answered);
}

void SeatMapView::positionHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value position = answer ? answer->result() : rt::Value::null();
    // A fault is recognised by the event's type, so its payload is never read as a position.
    // Returning here also leaves the map and mark of an earlier answer in place.
    if (event->type() == os::kernel::event::CommandEvent::FAULT || !position.isObject()) {
        os::ui::window::Notice::show(UNAVAILABLE);
        return;
    }
    const rt::Value url = position.get(QStringLiteral("seatMapUrl"));
    m_img->setSource(rt::Value(mapAddress(controller::VeskApplicationController::getInstance()->fileServer(),
                                          url.isNullish() ? QString() : url.toString())));
    // One mark however often the map is shown.
    m_drawLayer->removeAllElements();
    const auto marker = rt::make<SeatMarker>();
    // The coordinates are used unscaled: x 120 and y 80 place the mark 120 to the right of and 80
    // below the corner shared by map and layer.
    marker->setX(position.get(QStringLiteral("x")).toNumber());
    marker->setY(position.get(QStringLiteral("y")).toNumber());
    m_drawLayer->addElement(marker);
}

} // namespace qiv::vesk::ticket::view
