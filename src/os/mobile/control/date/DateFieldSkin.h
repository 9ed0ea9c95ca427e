#pragma once

#include "os/ui/control/date/DateFieldSkin.h"

namespace os::mobile::control::date {

// The mobile look of `DateField`: the field's "input" alone in a row, with
// no calendar glyph. The mobile shell puts it in the theme's skin map for
// DateField, so every date field made afterwards wears it. States
// "disabled" (the initial one) and "normal", which look the same. The
// mobile date selector is not built yet: nothing opens one.
class DateFieldSkin : public ui::control::date::DateFieldSkin {
    RT_OBJECT
public:
    DateFieldSkin();
    ~DateFieldSkin() override;
};

} // namespace os::mobile::control::date
