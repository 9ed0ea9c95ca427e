#pragma once

namespace os::ui::util {

// The screen density class the application was laid out for, and the sizes
// that follow from it.
class DpiUtil {
public:
    static constexpr double DEFAULT_DPI = 160;

    DpiUtil() = delete;

    // The top-level application's `applicationDPI` (120, 160, 240, 320, 480
    // or 640) when it declares one, else 160.
    static double applicationDPI();
    // The device's density as the top-level application exposes it (its
    // `runtimeDPI`), or 0 when it exposes none.
    static double runtimeDPI();
    // The height of a screen's foot area for the density class: 192 at 640,
    // 144 at 480, 96 at 320, 74 at 240, 37 at 120, 48 at any other.
    static double getFootContentHeight();
    static double footContentHeightFor(double dpi);
    // The minimum height of a list row: 44 at 160 dpi and scaled with the
    // class (33, 66, 88, 132, 176); 44 at any other.
    static double getListItemMinHeight();
    static double listItemMinHeightFor(double dpi);
};

} // namespace os::ui::util
