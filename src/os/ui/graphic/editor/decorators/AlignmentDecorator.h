#pragma once

#include "os/ui/graphic/editor/decorators/IDecorator.h"

namespace os::ui::graphic::editor::decorators {

// While one object is dragged: a guide line wherever one of its edges comes
// within a pixel of an edge of another model (left, top, right or bottom on
// the same edge; its left on the other's right and so on). Boxes are taken
// unrotated; the guides show, nothing snaps. A change of the selection
// clears them.
class AlignmentDecorator : public rt::Object, public virtual IDecorator {
    RT_OBJECT
public:
    static constexpr std::uint32_t COLOR = 0x00AAAA;
    static constexpr double LENGTH = 3000;

    void updateSelected(const Models& models, const rt::ArrayPtr& selected, tk::DisplayObject& layer) override;
    void updatePosition(const Models& models, const rt::ArrayPtr& selected, const rt::ArrayPtr& changed,
                        tk::DisplayObject& layer) override;
    void cleanup(tk::DisplayObject& layer) override;
};

} // namespace os::ui::graphic::editor::decorators
