/*
 * Formats a size as text and leaves number conversion to rt::toInt32, shared by constructor and
 * setters.
 */
#include "os/ui/graphic/Dimension.h"

#include "rt/core/Value.h"

namespace os::ui::graphic {

QString Dimension::toString() const
{
    return QStringLiteral("width: %1, height: %2").arg(m_width).arg(m_height);
}

std::int32_t Dimension::toInt32(double value)
{
    return rt::toInt32(value);
}

} // namespace os::ui::graphic
