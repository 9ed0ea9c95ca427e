#pragma once

#include "os/kernel/command/ICommandManager.h"
#include "rt/core/Object.h"

#include <QHash>

namespace os::kernel::command {

// The process-wide command manager. It makes one command per name and keeps
// it for good (one table for all three kinds); an event command it makes is
// also registered by its handle on the global event bus for the event type
// equal to the name.
class CommandManager : public rt::Object, public virtual ICommandManager {
    RT_OBJECT
public:
    static inline const QString DEFAULT_SUFFIX = QStringLiteral("Command");

    CommandManager();
    ~CommandManager() override;

    static std::shared_ptr<CommandManager> getInstance();

    QString prefix() const override { return m_prefix; }
    void setPrefix(const QString& prefix) override { m_prefix = prefix; }
    QString suffix() const override { return m_suffix; }
    void setSuffix(const QString& suffix) override { m_suffix = suffix; }

    // The cached command, or a new one of the class for the name made with
    // the arguments. An unknown class raises ClassNotFoundError; a class of
    // another kind, or a cached command of another kind, gives null.
    ICommandPtr getCommand(const QString& name, const rt::ValueList& args = {}) override;
    IAsyncCommandPtr getAsyncCommand(const QString& name, const rt::ValueList& args = {}) override;
    IEventCommandPtr getEventCommand(const QString& name, const rt::ValueList& args = {}) override;

    // The factory's, uncached.
    ICommandPtr createCommand(const rt::Class& cls, const rt::ValueList& args = {}) override;
    IAsyncCommandPtr createAsyncCommand(const rt::Class& cls, const rt::ValueList& args = {}) override;
    IEventCommandPtr createEventCommand(const rt::Class& cls, const rt::ValueList& args = {}) override;
    ISequenceCommandPtr createSequenceCommand(const QList<ICommandPtr>& commands = {}) override;
    IParallelCommandPtr createParallelCommand(const QList<ICommandPtr>& commands = {}) override;
    rt::Value newInstance() override;

private:
    // The class for a name: prefix + name + suffix by qualified name.
    const rt::Class& classFor(const QString& name) const;
    template <class I, class Make>
    std::shared_ptr<I> cached(const QString& name, Make make);

    QString m_prefix;
    QString m_suffix = DEFAULT_SUFFIX;
    const ICommandFactoryPtr m_factory;
    QHash<QString, ICommandPtr> m_commands;
};

} // namespace os::kernel::command
