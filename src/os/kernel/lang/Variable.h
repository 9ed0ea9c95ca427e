/*
 * Adds a fixed type name to what MetaValue already does: name, value and type go straight to the
 * base, and a variable built without arguments has none of them.
 */
#pragma once

#include "os/kernel/lang/IVariable.h"
#include "os/kernel/lang/MetaValue.h"

namespace os::kernel::lang {

// A meta value written as a "variable" element.
class Variable : public MetaValue, public virtual IVariable {
    RT_OBJECT
public:
    static inline const QString VARIABLE = QStringLiteral("variable");

    explicit Variable(const QString& name = QString(), const rt::Value& value = rt::Value(),
                      const rt::Value& type = rt::Value());
    ~Variable() override;

    QString classType() const override;
};

} // namespace os::kernel::lang
