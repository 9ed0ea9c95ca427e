#pragma once

#include "os/kernel/lang/HierarchicalObject.h"
#include "os/ui/component/IComponentInterface.h"

namespace os::ui::component {

// A named group of a component's actions, addressed as the component's id,
// ":" and its name. Its actions are its children, in an `actions` element of
// `action` elements, each made knowing this interface.
//
// Element `interface`: name, label and type, each written when non-empty
// (label and type with their fallbacks) and read when non-empty, then the
// value object's elements and the actions.
//
// It sees its component weakly: the component holds its interfaces.
class ComponentInterface : public kernel::lang::HierarchicalObject, public virtual IComponentInterface {
    RT_OBJECT
public:
    static inline const QString INTERFACE = QStringLiteral("interface");

    ComponentInterface();
    ~ComponentInterface() override;

    QString classType() const override { return INTERFACE; }

    std::shared_ptr<Component> component() const override { return m_component.lock(); }
    void setComponent(const std::shared_ptr<Component>& component) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    // The name while unset.
    QString label() const override { return m_label.isEmpty() ? m_name : m_label; }
    void setLabel(const QString& label) override;
    // The component's type while unset.
    QString type() const override;
    void setType(const QString& type) override;
    // The component's id, ":" and the name; the name without a component.
    QString id() const override;
    // Editing flags for tools; never written.
    bool isNew() const { return m_isNew; }
    void setIsNew(bool isNew) { m_isNew = isNew; }
    bool isUpdate() const { return m_isUpdate; }
    void setIsUpdate(bool isUpdate) { m_isUpdate = isUpdate; }
    rt::IListPtr actions() const override { return children(); }
    void setActions(const rt::IListPtr& actions) override { setChildren(actions); }

    // A ComponentAction of this interface.
    rt::Value createChild(const rt::Value& source = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    std::weak_ptr<Component> m_component;
    QString m_name;
    QString m_label;
    QString m_type;
    bool m_isNew = true;
    bool m_isUpdate = false;
};

using ComponentInterfacePtr = std::shared_ptr<ComponentInterface>;

} // namespace os::ui::component
