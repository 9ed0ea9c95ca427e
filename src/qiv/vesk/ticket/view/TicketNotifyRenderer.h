#pragma once

#include "qiv/vesk/ticket/view/TicketRowRenderer.h"

namespace tk {
class Group;
class Rect;
} // namespace tk

namespace qiv::vesk::ticket::view {

// A row of the reminder list ("提醒"): the ticket row with `btnRemind`. Its
// children take no pointer input, so the whole row is the switch; it draws
// no automatic background. State "notified" (`NOTIFY` "1"; btnRemind on
// 0x5BB55B) or "unnotify" (anything else; 0xFFFFFF). A tap flips `NOTIFY`
// between "1" and "0" in the record, the state with it, and makes the owning
// list raise "btnRemindClick" with the record.
class TicketNotifyRenderer : public TicketRowRenderer {
    RT_OBJECT
public:
    static inline const QString NOTIFIED = QStringLiteral("notified");
    static inline const QString UNNOTIFY = QStringLiteral("unnotify");
    static inline const QString BTN_REMIND_CLICK = QStringLiteral("btnRemindClick");
    static constexpr int NOTIFIED_COLOR = 0x5BB55B;
    static constexpr int UNNOTIFY_COLOR = 0xFFFFFF;

    TicketNotifyRenderer();
    ~TicketNotifyRenderer() override;

    const std::shared_ptr<tk::Group>& btnRemind() const { return m_btnRemind; }
    // The colour btnRemind shows now.
    int remindColor() const;

    void setData(const rt::Value& data) override;

private:
    void tapHandler(const rt::EventPtr& event);
    void showState(const QString& state);

    std::shared_ptr<tk::Group> m_btnRemind;
    std::shared_ptr<tk::Rect> m_remindBackground;
};

} // namespace qiv::vesk::ticket::view
