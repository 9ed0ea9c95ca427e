#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Label;
}
namespace os::ui::control {
class Icon;
}

namespace qiv::vesk::ticket::view {

// How to collect a ticket ("取票"; data and context: the ticket record): a
// picture and texts, one of them the hotline label, whose tap hands
// "tel:" + `phone` to the system (nothing when `phone` is empty). `phone` is
// the setting "ticketHotline". The back button raises "closeToTicketView"
// before the view manager closes the screen.
class ToTicketView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("取票");
    static inline const QString CLOSE_EVENT = QStringLiteral("closeToTicketView");
    static inline const QString HOTLINE_SETTING = QStringLiteral("ticketHotline");

    ToTicketView();
    ~ToTicketView() override;

    const QString& phone() const { return m_phone; }
    void setPhone(const QString& phone);
    const std::shared_ptr<os::ui::control::Icon>& picture() const { return m_picture; }
    const std::shared_ptr<tk::Label>& hotlineLabel() const { return m_hotlineLabel; }

    // Dials the hotline.
    void call();

protected:
    void closeView() override;

private:
    void hotlineHandler(const rt::EventPtr& event);

    QString m_phone;
    std::shared_ptr<os::ui::control::Icon> m_picture;
    std::shared_ptr<tk::Label> m_hotlineLabel;
    std::shared_ptr<tk::Label> m_actionLabel;
};

} // namespace qiv::vesk::ticket::view
