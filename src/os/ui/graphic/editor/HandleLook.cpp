/*
 * Draws the square from -5 to 5 on both axes, so placing a handle by its centre needs no
 * correction.
 */
#include "os/ui/graphic/editor/HandleLook.h"

#include "tk/graphics/Graphics.h"

namespace os::ui::graphic::editor {

void HandleLook::draw(tk::Graphics& graphics, bool over)
{
    graphics.clear();
    graphics.lineStyle(1, over ? OVER_LINE : LINE);
    graphics.beginFill(over ? OVER_FILL : FILL);
    graphics.drawRect(-SIZE / 2, -SIZE / 2, SIZE, SIZE);
    graphics.endFill();
}

} // namespace os::ui::graphic::editor
