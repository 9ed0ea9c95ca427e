/*
 * Gives a Qt editor a font and text colour, with pixel sizes multiplied by the scale of the
 * stage's overlay host, or by 1 without one.
 */
#include "tk/native/NativeTextStyle.h"

#include "tk/display/StageRoot.h"
#include "tk/native/NativeOverlayHost.h"
#include "tk/text/Label.h"

#include <QWidget>

#include <cmath>

namespace tk {

void applyNativeTextStyle(QWidget& editor, const Label& display, const StageRoot* stage)
{
    applyNativeTextStyle(editor, display.font(), display.textColor(), stage);
}

double applyNativeTextStyle(QWidget& editor, QFont font, std::uint32_t color, const StageRoot* stage)
{
    const NativeOverlayHost* host = stage ? stage->overlayHost() : nullptr;
    const double scale = host ? host->scale() : 1;
    // A font sized in points reports -1 and stays unscaled; 12 pixels at scale 1.5 become 18.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    editor.setFont(font);
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(color));
    editor.setPalette(palette);
    return scale;
}

} // namespace tk
