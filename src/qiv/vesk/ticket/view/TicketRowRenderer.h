#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Group;
class HGroup;
class Label;
class Rect;
} // namespace tk
namespace os::ui::control {
class Icon;
}

namespace qiv::vesk::ticket::view {

// What the rows of one screening's single tickets share: a background, a
// divider line, the screening's picture (`ICON` on the file server) and four
// texts: the screening's `NAME` (else "电子票"), the ticket number (`ID`),
// the holder's number (`OWNER`) and the showing's start ("YYYY-MM-DD JJ:NN"
// through `df` and `df1`, from `START_TIME` when the record has one).
// `tools` is the row's right-hand slot for buttons.
class TicketRowRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    TicketRowRenderer();
    ~TicketRowRenderer() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<os::ui::control::Icon>& picture() const { return m_picture; }
    const std::shared_ptr<tk::Label>& nameLabel() const { return m_nameLabel; }
    const std::shared_ptr<tk::Label>& numberLabel() const { return m_numberLabel; }
    const std::shared_ptr<tk::Label>& holderLabel() const { return m_holderLabel; }
    const std::shared_ptr<tk::Label>& timeLabel() const { return m_timeLabel; }

    void setData(const rt::Value& data) override;

    // A text field of a record; empty when missing.
    static QString field(const rt::Value& record, const QString& key);

protected:
    const std::shared_ptr<tk::HGroup>& tools() const { return m_tools; }

private:
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<os::ui::control::Icon> m_picture;
    std::shared_ptr<tk::Label> m_nameLabel;
    std::shared_ptr<tk::Label> m_numberLabel;
    std::shared_ptr<tk::Label> m_holderLabel;
    std::shared_ptr<tk::Label> m_timeLabel;
    std::shared_ptr<tk::HGroup> m_tools;
    std::shared_ptr<rt::DateFormatter> m_df;
    std::shared_ptr<rt::DateFormatter> m_df1;
};

} // namespace qiv::vesk::ticket::view
