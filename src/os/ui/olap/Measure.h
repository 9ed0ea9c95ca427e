#pragma once

#include "os/kernel/lang/Attribute.h"

namespace os::ui::olap {

// A measure of a cube: the attribute part alone.
class Measure : public kernel::lang::Attribute {
    RT_OBJECT
public:
    static inline const QString MEASURE = QStringLiteral("measure");

    QString classType() const override { return MEASURE; }
};

using MeasurePtr = std::shared_ptr<Measure>;

} // namespace os::ui::olap
