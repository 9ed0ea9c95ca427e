#pragma once

#include "os/kernel/command/IAsyncCommand.h"
#include "os/kernel/event/DataEvent.h"

#include <cstdint>

namespace os::kernel::event {

// The event of a command's lifecycle. When it carries an asynchronous
// command, its context, result, fault, progress, total and timeout are that
// command's, read and written through it, so the event always shows the
// command's current answer; otherwise they live in the event's own slots.
class CommandEvent : public DataEvent {
    RT_OBJECT
public:
    static inline const QString COMMAND = QStringLiteral("command");
    static inline const QString EXECUTE = QStringLiteral("execute");
    static inline const QString RESULT = QStringLiteral("result");
    static inline const QString FAULT = QStringLiteral("fault");
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString TIMEOUT = QStringLiteral("timeout");
    static inline const QString CANCEL = QStringLiteral("cancel");
    static inline const QString PREPROCESS = QStringLiteral("preprocess");
    static inline const QString POSTPROCESS = QStringLiteral("postprocess");

    // The context goes to the event's own slot before the command is attached.
    explicit CommandEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                          command::ICommandPtr command = nullptr, bool bubbles = false, bool cancelable = false);
    ~CommandEvent() override;

    const command::ICommandPtr& command() const { return m_command; }
    void setCommand(const command::ICommandPtr& command);
    // The command and, when it is asynchronous, the same object under that
    // contract, for callers that know it (no lookup is made).
    void setCommand(const command::ICommandPtr& command, command::IAsyncCommand* async);
    // The command when it is asynchronous, else null; writing it sets `command`.
    command::IAsyncCommandPtr asyncCommand() const;
    void setAsyncCommand(const command::IAsyncCommandPtr& command);

    rt::Value context() const override;
    void setContext(const rt::Value& context) override;
    rt::Value result() const;
    void setResult(const rt::Value& result);
    rt::Value fault() const;
    void setFault(const rt::Value& fault);
    std::uint32_t progress() const;
    void setProgress(std::uint32_t progress);
    std::uint32_t total() const;
    void setTotal(std::uint32_t total);
    int timeout() const;
    void setTimeout(int timeout);

    // Sends the event to the event command of its type through the global
    // event bus: false, sending nothing, when the class the command manager
    // finds for the type is no event command.
    bool dispatch();

    // Type, data, the context as read, the command, the flags and the own slots.
    rt::EventPtr clone() const override;
    QString toString() const override;

protected:
    // The asynchronous command the values belong to; null when they are the event's.
    command::IAsyncCommand* readThrough() const { return m_async; }

private:
    command::ICommandPtr m_command;
    command::IAsyncCommand* m_async = nullptr;
    rt::Value m_result = rt::Value::null();
    rt::Value m_fault = rt::Value::null();
    std::uint32_t m_progress = 0;
    std::uint32_t m_total = 0;
    int m_timeout = 0;
};

using CommandEventPtr = std::shared_ptr<CommandEvent>;

} // namespace os::kernel::event
