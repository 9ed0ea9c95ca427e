#pragma once

#include "tk/graphics/BitmapData.h"

#include <QImage>

namespace tk {
class DisplayObject;
}

namespace os::ui::util {

// The blurred backdrop of a view and snapshots of display objects.
class GraphicUtils {
public:
    GraphicUtils() = delete;

    // Paints what lies behind `view` (in `source`, else the application's
    // stage, else the application), blurred, as the view's own drawing: the
    // view is hidden while the capture is taken and its visibility restored
    // afterwards. The capture reaches `blurX` past the view's right edge and
    // `blurY` past its bottom, so the blur pulls in what lies beside it.
    // `quality` is the number of blur passes. A failure (nothing to capture,
    // a capture without size) is logged as "GraphicUtils.blur exception: "
    // and leaves the view's drawing cleared.
    static void blur(tk::DisplayObject& view, tk::DisplayObject* source = nullptr, double blurX = 4, double blurY = 4,
                     int quality = 1);

    // `image` blurred in place by `passes` passes of Qt's own blur (on an
    // offscreen graphics scene; it needs the widgets application), edges
    // kept opaque where the image was.
    static void blurImage(QImage& image, double blurX, double blurY, int passes);

    // `object` and its children drawn into a picture of its size, content at
    // negative coordinates included; transparent ones start clear, others
    // opaque, both filled with `fillColor` (0xAARRGGBB for transparent ones,
    // 0xRRGGBB otherwise).
    static tk::BitmapDataPtr getBitmapData(tk::DisplayObject& object, bool transparent = true,
                                           std::uint32_t fillColor = 0);
};

} // namespace os::ui::util
