/*
 * Implements an event whose action is a typed view of the command held by the base class. Reading
 * casts the command and remembers the result; setAction writes the command first and then the
 * remembered pair.
 */
#include "os/kernel/event/ActionEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(ActionEvent, "os.kernel.event::ActionEvent", b)
{
    b.base<CommandEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments are positional and may be left out: a lone "save" gives that type, null
            // data, context and action, and both flags false.
            return rt::makeEvent<ActionEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                              rt::argumentOr(args, 2, rt::Value::null()),
                                              rt::argumentOr(args, 3, rt::Value::null()).as<action::IAction>(),
                                              rt::argumentOr(args, 4, false).toBoolean(),
                                              rt::argumentOr(args, 5, false).toBoolean());
        })
        .property("action", &ActionEvent::action, &ActionEvent::setAction);
}

ActionEvent::ActionEvent(QString type, rt::Value data, rt::Value context, action::IActionPtr action, bool bubbles,
                         bool cancelable)
    : CommandEvent(std::move(type), std::move(data), std::move(context), std::move(action), bubbles, cancelable)
{
}

ActionEvent::~ActionEvent() = default;

action::IActionPtr ActionEvent::action() const
{
    const command::ICommandPtr& current = command();
    if (!current)
        return nullptr;
    if (m_actionOf != current.get()) {
        // A command that is no action is remembered as null, so the failed cast isn't repeated
        // either.
        m_action = dynamic_cast<action::IAction*>(current.get());
        m_actionOf = current.get();
    }
    // The pointer shares the command's ownership while pointing at its action part, so no second
    // owner is created.
    return m_action ? action::IActionPtr(current, m_action) : nullptr;
}

void ActionEvent::setAction(const action::IActionPtr& action)
{
    setCommand(action, action.get());
    // The key is taken from command(), the pointer the getter compares with; the address of the
    // action part may differ from it.
    m_actionOf = command().get();
    m_action = action.get();
}

rt::EventPtr ActionEvent::clone() const
{
    return rt::makeEvent<ActionEvent>(type(), data(), context(), action(), bubbles(), cancelable());
}

QString ActionEvent::toString() const
{
    return formatToString(QStringLiteral("ActionEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data"), QStringLiteral("result"),
                           QStringLiteral("fault")});
}

} // namespace os::kernel::event
