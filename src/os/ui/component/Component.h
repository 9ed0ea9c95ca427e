#pragma once

#include "os/ui/category/ClassifiableCategorizable.h"
#include "os/ui/component/IComponent.h"

namespace os::ui::component {

// A connector that the application server runs, of one of six kinds. Its
// interfaces are its children, in an `interfaces` element of `interface`
// elements; each is made knowing this component before it reads its
// element, so its actions get the component's action data factory.
//
// Element `component`: the entity's attributes and the interfaces, then
// label, type and adapter, each written and read when non-empty.
class Component : public category::ClassifiableCategorizable, public virtual IComponent {
    RT_OBJECT
public:
    static inline const QString COMPONENT = QStringLiteral("component");
    static inline const QString SQL = QStringLiteral("sql");
    static inline const QString MQ = QStringLiteral("mq");
    static inline const QString SOAP = QStringLiteral("soap");
    static inline const QString FILE = QStringLiteral("file");
    static inline const QString FTP = QStringLiteral("ftp");
    static inline const QString COMM = QStringLiteral("comm");

    Component();
    ~Component() override;

    QString classType() const override { return COMPONENT; }

    // The name while unset.
    QString label() const override { return m_label.isEmpty() ? name() : m_label; }
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    // Stored and written; the client gives it no meaning.
    QString adapter() const { return m_adapter; }
    void setAdapter(const QString& adapter);
    // Makes the data objects of the component's actions, by action type.
    kernel::lang::IFactoryPtr actionDataFactory() const { return m_actionDataFactory; }
    // A value that is no factory is wrapped in one.
    void setActionDataFactory(const rt::Value& factory);
    rt::IListPtr interfaces() const override { return children(); }
    void setInterfaces(const rt::IListPtr& interfaces) override { setChildren(interfaces); }

    // A ComponentInterface of this component.
    rt::Value createChild(const rt::Value& source = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_label;
    QString m_type;
    QString m_adapter;
    kernel::lang::IFactoryPtr m_actionDataFactory;
};

using ComponentPtr = std::shared_ptr<Component>;

} // namespace os::ui::component
