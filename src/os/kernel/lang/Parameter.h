/*
 * Declares a meta value that also has a mode text and an integer index, each read straight from
 * its field and changed through a setter.
 */
#pragma once

#include "os/kernel/lang/IParameter.h"
#include "os/kernel/lang/MetaValue.h"

namespace os::kernel::lang {

// A parameter an action describes, written as a "parameter" element with its
// "mode" (when set) and its "index" (always).
class Parameter : public MetaValue, public virtual IParameter {
    RT_OBJECT
public:
    // What classType() returns for every plain Parameter.
    static inline const QString PARAMETER = QStringLiteral("parameter");
    // Texts meant for the mode. They are not enforced: setMode() and the constructor take any
    // text, and an empty one means that no mode is set.
    static inline const QString IN = QStringLiteral("in");
    static inline const QString OUT = QStringLiteral("out");
    static inline const QString INOUT = QStringLiteral("inout");
    static inline const QString OUTIN = QStringLiteral("outin");

    explicit Parameter(const QString& name = QString(), const rt::Value& value = rt::Value(),
                       const rt::Value& type = rt::Value(), const QString& mode = QString());
    ~Parameter() override;

    QString classType() const override;
    QString mode() const override { return m_mode; }
    void setMode(const QString& mode) override;
    int index() const override { return m_index; }
    void setIndex(int index) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_mode;
    // Not a constructor argument: it stays 0 until setIndex() or unmarshal() changes it.
    int m_index = 0;
};

} // namespace os::kernel::lang
