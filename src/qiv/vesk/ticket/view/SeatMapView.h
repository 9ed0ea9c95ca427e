#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Group;
class Label;
} // namespace tk
namespace os::ui::control {
class Icon;
}
namespace os::ui::rpc {
class IService;
}

namespace qiv::vesk::ticket::view {

// The seat map ("座位") of one entry code (data: a ScanningResult). Each
// activation asks "getSeatPosition" with the code's id and shows the hall's
// map from the file server with one SeatMarker at the answered x and y,
// unscaled; the marker of an earlier activation is removed first. A fault
// shows "服务暂不可用，请重试" and keeps the map and marker as they are.
class SeatMapView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("座位");
    static inline const QString DESTINATION = QStringLiteral("ticketV3ClientServiceRO");
    static inline const QString GET_SEAT_POSITION = QStringLiteral("getSeatPosition");
    static inline const QString UNAVAILABLE = QStringLiteral("服务暂不可用，请重试");

    SeatMapView();
    ~SeatMapView() override;

    const std::shared_ptr<tk::Group>& imgContainer() const { return m_imgContainer; }
    const std::shared_ptr<os::ui::control::Icon>& img() const { return m_img; }
    const std::shared_ptr<tk::Group>& drawLayer() const { return m_drawLayer; }
    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }

    // The map's address: `fileServer`, "/" and `seatMapUrl` with each of its
    // segments percent-encoded (the "/" between them kept).
    static QString mapAddress(const QString& fileServer, const QString& seatMapUrl);

private:
    void activateHandler(const rt::EventPtr& event);
    void positionHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Group> m_imgContainer;
    std::shared_ptr<os::ui::control::Icon> m_img;
    std::shared_ptr<tk::Group> m_drawLayer;
    std::shared_ptr<tk::Label> m_actionLabel;
    std::shared_ptr<os::ui::rpc::IService> m_service;
};

} // namespace qiv::vesk::ticket::view
