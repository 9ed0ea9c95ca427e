#include "tk/core/ILayoutElement.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_INTERFACE(ILayoutElement, "tk.core::ILayoutElement", b) {}

double parseConstraintOffset(const rt::Value& value)
{
    if (value.isNumber())
        return value.toNumber();
    if (!value.isString())
        return std::numeric_limits<double>::quiet_NaN();
    const QString& text = value.stringValue();
    // "column:offset" names a boundary and an offset from it; only the offset counts here.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    return rt::parseReal(colon >= 0 ? text.mid(colon + 1).trimmed() : text.trimmed());
}

} // namespace tk
