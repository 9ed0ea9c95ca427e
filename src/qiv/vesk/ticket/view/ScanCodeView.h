#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Label;
}
namespace qiv::vesk::components {
class ImageGallery;
}
namespace qiv::vesk::live::controller {
class LiveController;
}
namespace qiv::vesk::ticket::action {
class GetQrCodeListAction;
}
namespace qiv::vesk::ticket::vo {
class ScanningResult;
}

namespace qiv::vesk::ticket::view {

// The entry codes ("扫码进场") of one screening (data: the ticket record),
// one code per page of `imagePager`. While the code on show is unscanned,
// `ticketMonitor` asks for its state every 3000 ms (its context: the shown
// code's id, set again at each page change); an answer reporting any listed
// code scanned marks that code and stops the poll. A page report with no
// list or outside it is ignored. Each page opens the seat map of the code on
// show or the screening's lottery page.
//
// The poll stops on every way out: the close control, a close by the view
// manager, the device's back key and destruction; it goes on while the seat map or the game lies on top.
class ScanCodeView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("扫码进场");
    static inline const QString NO_CODES = QStringLiteral("暂无进场二维码可扫");
    static inline const QString CLOSE_SCAN_CODE_VIEW = QStringLiteral("closeScanCodeView");
    static inline const QString BTN_SELECT_SEAT_CLICK = QStringLiteral("btnSelectSeatClick");
    static inline const QString BTN_GAME_CLICK = QStringLiteral("btnGameClick");

    ScanCodeView();
    ~ScanCodeView() override;

    const std::shared_ptr<action::GetQrCodeListAction>& getQrCodeListAction() const { return m_getQrCodeListAction; }
    const std::shared_ptr<components::ImageGallery>& imagePager() const { return m_imagePager; }
    const std::shared_ptr<live::controller::LiveController>& ticketMonitor() const { return m_ticketMonitor; }
    const std::shared_ptr<vo::ScanningResult>& currentQrResult() const { return m_currentQrResult; }
    void setCurrentQrResult(const std::shared_ptr<vo::ScanningResult>& result);
    // The codes shown, in the server's order.
    const rt::ValueList& codes() const { return m_codes; }

    // Starts the poll when a code is on show and unscanned, else stops it.
    void isScan();

protected:
    void closeView() override;
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void pagerCreatedHandler(const rt::EventPtr& event);
    void codesHandler(const rt::EventPtr& event);
    void pageHandler(const rt::EventPtr& event);
    void monitorHandler(const rt::EventPtr& event);
    void seatClickHandler(const rt::EventPtr& event);
    void gameClickHandler(const rt::EventPtr& event);
    void closedHandler(const rt::EventPtr& event);
    void stageHandler(const rt::EventPtr& event);
    void keyUpHandler(const rt::EventPtr& event);

    std::shared_ptr<action::GetQrCodeListAction> m_getQrCodeListAction;
    std::shared_ptr<components::ImageGallery> m_imagePager;
    std::shared_ptr<live::controller::LiveController> m_ticketMonitor;
    std::shared_ptr<vo::ScanningResult> m_currentQrResult;
    std::shared_ptr<tk::Label> m_actionLabel;
    rt::ValueList m_codes;
    bool m_listensToKeys = false;
};

} // namespace qiv::vesk::ticket::view
