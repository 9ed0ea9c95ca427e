#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class Label;
class VGroup;
} // namespace tk

namespace os::ui::collaboration::chat::view {

// The row of a system message: one centred label, in the list's ordinary
// row background, showing the message's date text (`sendDateStr`, set at
// the commit after the row is given a message) followed by its `content`.
// It has no check box, avatar or bubble and raises nothing.
class MessageChatListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    MessageChatListItemRenderer();
    ~MessageChatListItemRenderer() override;

    const QString& sendDateStr() const { return m_sendDateStr; }
    const std::shared_ptr<tk::VGroup>& systemMessageDisplay() const { return m_systemMessageDisplay; }
    const std::shared_ptr<tk::Label>& messageDisplay() const { return m_messageDisplay; }

protected:
    void dataChanged() override;

private:
    QString m_sendDateStr;
    std::shared_ptr<tk::VGroup> m_systemMessageDisplay;
    std::shared_ptr<tk::Label> m_messageDisplay;
};

} // namespace os::ui::collaboration::chat::view
