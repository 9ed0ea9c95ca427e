#pragma once

#include "os/kernel/action/IActionMetadata.h"
#include "os/kernel/data/Metadata.h"

namespace os::kernel::action {

// The metadata of an action, written as an "action" element:
//
//   <action name=".." type=".." mode=".." exceptions="A,B">
//     <return .../>
//     <parameters><parameter .../>...</parameters>
//   </action>
//
// The result and both lists are made empty on first read, so the element
// always has a `return` and a `parameters` child.
class ActionMetadata : public data::Metadata, public virtual IActionMetadata {
    RT_OBJECT
public:
    static inline const QString ACTION = QStringLiteral("action");

    ActionMetadata();
    ~ActionMetadata() override;

    QString classType() const override;

    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString mode() const override { return m_mode; }
    void setMode(const QString& mode) override;
    std::shared_ptr<lang::IReturn> result() const override;
    void setResult(const std::shared_ptr<lang::IReturn>& result) override;
    QStringList exceptions() const override { return m_exceptions; }
    void setExceptions(const QStringList& exceptions) override;
    QList<lang::IParameterPtr> parameters() const override { return m_parameters; }
    void setParameters(const QList<lang::IParameterPtr>& parameters) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_name;
    QString m_type;
    QString m_mode;
    mutable std::shared_ptr<lang::IReturn> m_result;
    QStringList m_exceptions;
    QList<lang::IParameterPtr> m_parameters;
};

using ActionMetadataPtr = std::shared_ptr<ActionMetadata>;

} // namespace os::kernel::action
