#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Label;
}
namespace os::ui::control {
class Button;
class Icon;
} // namespace os::ui::control

namespace qiv::vesk::ticket::view {

// One page of the entry-code gallery, showing one ScanningResult: its QR
// picture (`bitImg`), the film, hall, row and seat and the showing's start
// ("YYYY-MM-DD JJ:NN"). A scanned code shows "已入场" over its picture,
// dimmed to alpha 0.4; the page redraws on the record's "stateChange".
//
// A tap on `btnSelectSeat` or `btnGame` raises "btnSelectSeatClick" or
// "btnGameClick" with the record on the owning gallery, besides the row
// base's "itemClick".
class ScanCodeItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    static inline const QString SCANNED = QStringLiteral("已入场");

    ScanCodeItemRenderer();
    ~ScanCodeItemRenderer() override;

    const std::shared_ptr<os::ui::control::Icon>& bitImg() const { return m_bitImg; }
    const std::shared_ptr<os::ui::control::Button>& btnSelectSeat() const { return m_btnSelectSeat; }
    const std::shared_ptr<os::ui::control::Button>& btnGame() const { return m_btnGame; }
    const std::shared_ptr<tk::Label>& scannedLabel() const { return m_scannedLabel; }
    const std::shared_ptr<tk::Label>& nameLabel() const { return m_nameLabel; }
    const std::shared_ptr<tk::Label>& seatLabel() const { return m_seatLabel; }
    const std::shared_ptr<tk::Label>& timeLabel() const { return m_timeLabel; }

    void setData(const rt::Value& data) override;

private:
    void stateHandler(const rt::EventPtr& event);
    void tapHandler(const rt::EventPtr& event);
    void redraw();

    std::shared_ptr<os::ui::control::Icon> m_bitImg;
    std::shared_ptr<os::ui::control::Button> m_btnSelectSeat;
    std::shared_ptr<os::ui::control::Button> m_btnGame;
    std::shared_ptr<tk::Label> m_scannedLabel;
    std::shared_ptr<tk::Label> m_nameLabel;
    std::shared_ptr<tk::Label> m_seatLabel;
    std::shared_ptr<tk::Label> m_timeLabel;
    std::shared_ptr<rt::DateFormatter> m_df;
    std::shared_ptr<rt::DateFormatter> m_df1;
};

} // namespace qiv::vesk::ticket::view
