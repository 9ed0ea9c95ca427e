#pragma once

#include "os/kernel/lang/IReturn.h"
#include "os/kernel/lang/MetaValue.h"

namespace os::kernel::lang {

// A meta value written as a "return" element.
class Return : public MetaValue, public virtual IReturn {
    RT_OBJECT
public:
    static inline const QString RETURN = QStringLiteral("return");

    explicit Return(const QString& name = QString(), const rt::Value& value = rt::Value(),
                    const rt::Value& type = rt::Value());
    ~Return() override;

    QString classType() const override;
};

} // namespace os::kernel::lang
