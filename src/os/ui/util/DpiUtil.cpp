/*
 * Reads density values from the top-level application and derives sizes from them. Both readers
 * find their property by name through the application's class, so a missing or unreadable property
 * leads to the fallback instead of an error.
 */
#include "os/ui/util/DpiUtil.h"

#include "rt/core/Class.h"
#include "tk/core/Application.h"

namespace os::ui::util {

double DpiUtil::applicationDPI()
{
    const auto application = tk::Application::topLevelApplication();
    if (!application)
        return DEFAULT_DPI;
    const rt::PropertyInfo* property = application->getClass().findProperty(QStringLiteral("applicationDPI"));
    const double dpi = property && property->readable() ? property->getter(*application).toNumber() : 0;
    // Zero, negative numbers and NaN all fail this comparison and give the default.
    return dpi > 0 ? dpi : DEFAULT_DPI;
}

double DpiUtil::runtimeDPI()
{
    const auto application = tk::Application::topLevelApplication();
    if (!application)
        return 0;
    const rt::PropertyInfo* property = application->getClass().findProperty(QStringLiteral("runtimeDPI"));
    const double dpi = property && property->readable() ? property->getter(*application).toNumber() : 0;
    return dpi > 0 ? dpi : 0;
}

double DpiUtil::getFootContentHeight()
{
    return footContentHeightFor(applicationDPI());
}

double DpiUtil::footContentHeightFor(double dpi)
{
    if (dpi == 640)
        return 192;
    if (dpi == 480)
        return 144;
    if (dpi == 320)
        return 96;
    if (dpi == 240)
        return 74;
    if (dpi == 120)
        return 37;
    // 160 has no case of its own and ends here, as does an unlisted density such as 200.
    return 48;
}

double DpiUtil::getListItemMinHeight()
{
    return listItemMinHeightFor(applicationDPI());
}

double DpiUtil::listItemMinHeightFor(double dpi)
{
    // A listed density scales the row, so 240 gives 44 * 240 / 160 = 66. 160 need not be listed,
    // since the formula would give the same 44 as the fallback.
    for (const double known : {120.0, 240.0, 320.0, 480.0, 640.0})
        if (dpi == known)
            return 44 * dpi / DEFAULT_DPI;
    return 44;
}

} // namespace os::ui::util
