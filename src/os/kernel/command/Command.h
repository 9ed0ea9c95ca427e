#pragma once

#include "os/kernel/command/IAsyncCommand.h"
#include "os/kernel/command/ICommand.h"
#include "os/kernel/lang/DataObject.h"
#include "os/kernel/lang/IOwnerAware.h"

namespace os::kernel::event {
class CommandEvent;
}

namespace os::kernel::command {

// The plain command: a data object with a name, a label, a type, a mode, the
// event type that triggers it and an icon. execute() dispatches "execute" and
// then calls handle with a second "execute" event; nothing in that cycle
// answers. Its properties are a Bindable, made on first read. Its texts,
// icon and owner announce changes as "propertyChange"; its element is
// "object".
class Command : public lang::DataObject, public virtual ICommand, public virtual lang::IOwnerAware {
    RT_OBJECT
public:
    explicit Command(const QString& name = QString(), const rt::Value& owner = rt::Value::null());
    ~Command() override;

    // The object on whose behalf the command runs.
    rt::Value owner() const override { return m_owner; }
    void setOwner(const rt::Value& owner) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    // The name while unset.
    QString label() const override;
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString mode() const override { return m_mode; }
    void setMode(const QString& mode) override;
    // The name while unset.
    QString event() const override;
    void setEvent(const QString& event) override;
    rt::Value icon() const override { return m_icon; }
    void setIcon(const rt::Value& icon) override;

    // A new Bindable.
    rt::Value createProperties() override;

    rt::Value getCommandContext() const override { return m_commandContext; }
    ICommandPtr setCommandContext(const rt::Value& context) override;

    rt::Value execute() override;
    // The base does nothing and gives the command.
    rt::Value handle(const rt::EventPtr& event) override;
    // A new CommandEvent of the type with the command's data, its context and
    // the command itself.
    virtual std::shared_ptr<event::CommandEvent> createEvent(const QString& type);
    // Dispatches an "execute" event of createEvent on the command.
    virtual bool dispatchExecute();

    // The command's attributes, then the data-object parts.
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // This command as an asynchronous command, or null; looked up once.
    IAsyncCommand* asyncSelf() const;

    // This object under one of its interfaces, sharing its ownership; null
    // while no shared_ptr owns it (inside its constructor).
    template <class I, class Self>
    static std::shared_ptr<I> shareAs(Self* self)
    {
        auto owner = self->weak_from_this().lock();
        return owner ? std::shared_ptr<I>(owner, static_cast<I*>(self)) : nullptr;
    }

private:
    rt::Value m_owner = rt::Value::null();
    QString m_name;
    QString m_label;
    QString m_type;
    QString m_mode;
    QString m_event;
    rt::Value m_icon = rt::Value::null();
    rt::Value m_commandContext = rt::Value::null();
    mutable IAsyncCommand* m_asyncSelf = nullptr;
    mutable bool m_asyncSelfKnown = false;
};

using CommandPtr = std::shared_ptr<Command>;

} // namespace os::kernel::command
