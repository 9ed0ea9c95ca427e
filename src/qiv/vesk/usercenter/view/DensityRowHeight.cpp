/*
 * Picks a row height by density class, at about 0.3 of the density: 640 gives 192 and 320 gives
 * 96.
 */
#include "qiv/vesk/usercenter/view/DensityRowHeight.h"

#include "os/ui/util/DpiUtil.h"

namespace qiv::vesk::usercenter::view {

double densityRowHeight()
{
    // The cast drops any fraction, and only exact classes match, so 300 gets the default 48. The
    // values for 240 and 120 are slightly above 0.3: 74 and 37, not 72 and 36.
    switch (static_cast<int>(os::ui::util::DpiUtil::applicationDPI())) {
    case 640:
        return 192;
    case 480:
        return 144;
    case 320:
        return 96;
    case 240:
        return 74;
    case 120:
        return 37;
    default:
        return 48;
    }
}

} // namespace qiv::vesk::usercenter::view
