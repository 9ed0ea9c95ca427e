#pragma once

#include "os/ui/control/date/SelectorSkin.h"

namespace os::ui::control::date {

// The look of TimeSelector: the selector panel with a clock glyph and the
// hour, minute, second and AM/PM steppers.
class TimeSelectorSkin : public SelectorSkin {
    RT_OBJECT
public:
    static inline const QString CLOCK_GLYPH = QStringLiteral("\uF017");

    TimeSelectorSkin();
    ~TimeSelectorSkin() override;

protected:
    std::vector<Column> columns() const override;
    QString glyph() const override { return CLOCK_GLYPH; }
};

} // namespace os::ui::control::date
