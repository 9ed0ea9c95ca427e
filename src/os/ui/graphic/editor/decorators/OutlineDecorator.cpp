/*
 * Draws hairline frames for the selection on a layer passed in by the caller. Both update calls
 * end in outline, which wipes the layer's graphics and redraws all the frames, so no earlier
 * drawing has to be tracked.
 */
#include "os/ui/graphic/editor/decorators/OutlineDecorator.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"
#include "tk/graphics/Graphics.h"

namespace os::ui::graphic::editor::decorators {

RT_DEFINE_CLASS(OutlineDecorator, "os.ui.graphic.editor.decorators::OutlineDecorator", b)
{
    b.base<rt::Object>().implements<IDecorator>();
}

void OutlineDecorator::outline(const rt::ArrayPtr& selected, tk::DisplayObject& layer)
{
    tk::Graphics& g = layer.graphics();
    // Cleared before the null check, so a null selection also removes the old frames.
    g.clear();
    g.lineStyle(0, COLOR, ALPHA);
    if (!selected)
        return;
    // Objects that are not IHandleable get no frame.
    for (const rt::Value& object : *selected)
        if (const auto box = object.as<IHandleable>())
            g.drawRect(box->x(), box->y(), box->width(), box->height());
}

void OutlineDecorator::updateSelected(const Models& /*models*/, const rt::ArrayPtr& selected, tk::DisplayObject& layer)
{
    outline(selected, layer);
}

void OutlineDecorator::updatePosition(const Models& /*models*/, const rt::ArrayPtr& selected,
                                      const rt::ArrayPtr& /*changed*/, tk::DisplayObject& layer)
{
    outline(selected, layer);
}

void OutlineDecorator::cleanup(tk::DisplayObject& layer)
{
    layer.graphics().clear();
}

} // namespace os::ui::graphic::editor::decorators
