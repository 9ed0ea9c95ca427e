#pragma once

#include "os/ui/action/ServiceAction.h"
#include "os/ui/component/IComponentAction.h"

namespace os::ui::component {

class ComponentInterface;

// An action of a component interface, run on the application server through
// the application's own remote service "componentServiceRO" (with the
// server and session the application model declares): "invokeActionXML"
// for an XML context, "invokeAction" otherwise, with the action's uri as it
// was read. The server decides whether the signed-in user may run it; the
// client checks no right of its own.
//
// Its id, while unset, is the interface's id, "." and the name, fixed at the
// first read; its type falls back to the interface's. Its data is made by
// the component's action data factory for its type.
//
// Element `action`: the service action's, plus pattern when non-empty.
class ComponentAction : public action::ServiceAction, public virtual IComponentAction {
    RT_OBJECT
public:
    static inline const QString IN = QStringLiteral("in");
    static inline const QString OUT = QStringLiteral("out");
    static inline const QString INOUT = QStringLiteral("inout");
    static inline const QString OUTIN = QStringLiteral("outin");
    static inline const QString COMPONENT_SERVICE = QStringLiteral("componentServiceRO");
    static inline const QString INVOKE_ACTION = QStringLiteral("invokeAction");
    static inline const QString INVOKE_ACTION_XML = QStringLiteral("invokeActionXML");

    explicit ComponentAction(const QString& name = QString(), const QString& uri = QString(),
                             const rt::Value& context = rt::Value::null(), const rt::Value& owner = rt::Value::null());
    ~ComponentAction() override;

    std::shared_ptr<ComponentInterface> componentInterface() const { return m_componentInterface.lock(); }
    // An interface of a component also brings the component's action data factory.
    void setComponentInterface(const std::shared_ptr<ComponentInterface>& componentInterface);
    QString id() const override;
    QString type() const override;
    QString pattern() const override { return m_pattern; }
    void setPattern(const QString& pattern) override;
    // Made on first read, owned by the action.
    rpc::IServicePtr componentService() const;
    void setComponentService(const rpc::IServicePtr& service);

    // The data factory's object for the action's type.
    rt::Value createData() override;

    rpc::IOperationPtr invoke(const rt::Value& context = rt::Value::null(),
                              const rt::Value& properties = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    std::weak_ptr<ComponentInterface> m_componentInterface;
    QString m_pattern;
    mutable rpc::IServicePtr m_componentService;
};

using ComponentActionPtr = std::shared_ptr<ComponentAction>;

} // namespace os::ui::component
