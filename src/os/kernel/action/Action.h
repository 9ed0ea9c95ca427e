#pragma once

#include "os/kernel/action/IAction.h"
#include "os/kernel/command/CompositeCommand.h"

namespace os::kernel::action {

// The composite asynchronous command through which everything with an
// answer is done. call(context, properties) replaces both, runs the child
// actions first, dispatches "execute", runs the handler with a second
// "execute" event, and gives the action back; the action answers only when
// the handler's code (or whoever holds the action) calls dispatchResult,
// dispatchFault or dispatchCancel. Its events are ActionEvents.
//
// The constructor's five answer functions become its Callback, whose
// handlers are thus the first listeners of the answer events. The metadata
// is an ActionMetadata made on first read; the child actions are written as
// "action" elements directly inside the action's element.
class Action : public command::CompositeCommand, public virtual IAction {
    RT_OBJECT
public:
    static inline const QString ACTION = QStringLiteral("action");

    explicit Action(const rt::Value& handler = rt::Value::null(), const rt::Value& result = rt::Value::null(),
                    const rt::Value& fault = rt::Value::null(), const rt::Value& progress = rt::Value::null(),
                    const rt::Value& timeout = rt::Value::null(), const rt::Value& cancel = rt::Value::null());
    ~Action() override;

    QString classType() const override;

    QString id() const override { return m_id; }
    void setId(const QString& id) override;
    QString uri() const override { return m_uri; }
    void setUri(const QString& uri) override;
    IActionMetadataPtr actionMetadata() const override;
    void setActionMetadata(const IActionMetadataPtr& metadata) override;
    rt::Value handler() const override { return m_handler; }
    void setHandler(const rt::Value& handler) override;

    // A factory of ActionMetadata until another is set.
    lang::IFactoryPtr metadataFactory() const override;
    void setMetadataFactory(const rt::Value& factory) override;
    rt::Value createMetadata() override;

    rt::Value getActionContext() const override { return getCommandContext(); }
    IActionPtr setActionContext(const rt::Value& context) override;
    lang::ICallbackPtr getActionCallback() const override { return callback(); }
    IActionPtr setActionCallback(const lang::ICallbackPtr& callback) override;

    IActionPtr call(const rt::Value& context = rt::Value::null(),
                    const rt::Value& properties = rt::Value::null()) override;

    IActionPtr addActionListener(const rt::Listener& result, const rt::Listener& fault = {},
                                 const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                 const rt::Listener& cancel = {}, bool useCapture = false, int priority = 0,
                                 bool useWeakReference = false) override;
    IActionPtr removeActionListener(const rt::Listener& result, const rt::Listener& fault = {},
                                    const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                    const rt::Listener& cancel = {}, bool useCapture = false) override;

    IActionPtr addAction(const IActionPtr& action) override;
    IActionPtr addActionAt(const IActionPtr& action, int index) override;
    IActionPtr removeAction(const IActionPtr& action) override;

    // Calls a function handler with the event, then the base handling; gives the action.
    rt::Value handle(const rt::EventPtr& event) override;
    // A new ActionEvent of the type with the action's data, context and the action.
    std::shared_ptr<event::CommandEvent> createEvent(const QString& type) override;

    // The command's attributes and the data-object parts, then `id` and `uri`.
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    QString defaultChildClassification() const override;

private:
    QString m_id;
    QString m_uri;
    rt::Value m_handler = rt::Value::null();
    mutable lang::IFactoryPtr m_metadataFactory;
};

using ActionPtr = std::shared_ptr<Action>;

} // namespace os::kernel::action
