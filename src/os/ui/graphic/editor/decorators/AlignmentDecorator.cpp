/*
 * Draws guide lines into the decorator's layer by comparing the edges of the one selected object
 * with those of the other models. Each position update wipes the layer and draws afresh, so no
 * guide outlives the step that produced it.
 */
#include "os/ui/graphic/editor/decorators/AlignmentDecorator.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"
#include "tk/graphics/Graphics.h"

#include <cmath>

namespace os::ui::graphic::editor::decorators {

RT_DEFINE_CLASS(AlignmentDecorator, "os.ui.graphic.editor.decorators::AlignmentDecorator", b)
{
    b.base<rt::Object>().implements<IDecorator>();
}

void AlignmentDecorator::updateSelected(const Models& /*models*/, const rt::ArrayPtr& /*selected*/,
                                        tk::DisplayObject& layer)
{
    layer.graphics().clear();
}

void AlignmentDecorator::updatePosition(const Models& models, const rt::ArrayPtr& selected,
                                        const rt::ArrayPtr& /*changed*/, tk::DisplayObject& layer)
{
    // With no selection or several objects the layer is left as it is; updateSelected has the job
    // of clearing it.
    if (!selected || selected->length() != 1)
        return;
    const auto moved = selected->at(0).as<IHandleable>();
    tk::Graphics& g = layer.graphics();
    g.clear();
    if (!moved)
        return;
    g.lineStyle(1, COLOR, 1);
    const auto vertical = [&](double p) {
        g.moveTo(p, 0);
        g.lineTo(p, LENGTH);
    };
    const auto horizontal = [&](double p) {
        g.moveTo(0, p);
        g.lineTo(LENGTH, p);
    };
    // The limit is exclusive: edges at 100 and 100.9 meet, edges at 100 and 101 do not.
    const auto meet = [](double a, double b) { return std::abs(a - b) < 1; };
    const double sx = moved->x(), sy = moved->y(), sw = moved->width(), sh = moved->height();
    for (const IHandleablePtr& other : models) {
        // The models include the selected object itself, which would match all its own edges.
        if (!other || other.get() == moved.get())
            continue;
        const double ox = other->x(), oy = other->y(), ow = other->width(), oh = other->height();
        if (meet(sx, ox))
            vertical(ox);
        if (meet(sy, oy))
            horizontal(oy);
        if (meet(sx + sw, ox + ow))
            vertical(ox + ow);
        if (meet(sy + sh, oy + oh))
            horizontal(oy + oh);
        // For opposite edges the guide runs along the selected object's edge, not the other's:
        // with sx 50, ox 20 and ow 30.5 the edges lie at 50 and 50.5, and the line is drawn at 50.
        if (meet(sx, ox + ow))
            vertical(sx);
        if (meet(sy, oy + oh))
            horizontal(sy);
        if (meet(sx + sw, ox))
            vertical(sx + sw);
        if (meet(sy + sh, oy))
            horizontal(sy + sh);
    }
}

void AlignmentDecorator::cleanup(tk::DisplayObject& layer)
{
    layer.graphics().clear();
}

} // namespace os::ui::graphic::editor::decorators
