/*
 * Publishes the record's reflected properties and implements its setters, which store a value and
 * tell listeners about the change.
 */
#include "os/ui/collaboration/chat/model/ChatRecorders.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyNotifier.h"

namespace os::ui::collaboration::chat::model {

RT_DEFINE_CLASS(ChatRecorders, "os.ui.collaboration.chat.model::ChatRecorders", b)
{
    b.base<rt::EventDispatcher>()
        .property("destination", &ChatRecorders::destination, &ChatRecorders::setDestination)
        .property("offset", &ChatRecorders::offset, &ChatRecorders::setOffset);
}

ChatRecorders::ChatRecorders() = default;
ChatRecorders::~ChatRecorders() = default;

void ChatRecorders::setDestination(const QString& value)
{
    rt::PropertyNotifier::propertyChange(*this, m_destination, value, QStringLiteral("destination"),
                                         rt::PropertyNotifier::Equality::Native);
}

// Replaces the whole history. Edits made through the mutable chats() reference bypass this method
// and raise no event.
void ChatRecorders::setChats(const QList<vo::TbChatMessageVOPtr>& value)
{
    if (value == m_chats)
        return;
    m_chats = value;
    // The event is built only when somebody listens. It names "chats" but carries null for both
    // old and new value, so a listener has to read chats() again.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), rt::Value(QStringLiteral("chats")),
                                                                 rt::Value::null(), rt::Value::null()));
}

void ChatRecorders::setOffset(int value)
{
    rt::PropertyNotifier::propertyChange(*this, m_offset, value, QStringLiteral("offset"));
}

} // namespace os::ui::collaboration::chat::model
