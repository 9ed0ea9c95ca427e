#include "os/mobile/control/date/DateFieldSkin.h"

#include "rt/core/Class.h"

namespace os::mobile::control::date {

RT_DEFINE_CLASS(DateFieldSkin, "os.mobile.control.date::DateFieldSkin", b)
{
    b.base<ui::control::date::DateFieldSkin>();
}

DateFieldSkin::DateFieldSkin() : ui::control::date::DateFieldSkin(false) {}

DateFieldSkin::~DateFieldSkin() = default;

} // namespace os::mobile::control::date
