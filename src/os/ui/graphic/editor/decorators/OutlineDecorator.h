/*
 * Frames the selected objects on a layer owned elsewhere. The class has no fields: what is drawn
 * lives in the layer's graphics, so cleanup needs only the layer.
 */
#pragma once

#include "os/ui/graphic/editor/decorators/IDecorator.h"

namespace os::ui::graphic::editor::decorators {

// A hairline frame around each selected object's unrotated box.
class OutlineDecorator : public rt::Object, public virtual IDecorator {
    RT_OBJECT
public:
    static constexpr std::uint32_t COLOR = 0xFF0000;
    static constexpr double ALPHA = 0.5;

    void updateSelected(const Models& models, const rt::ArrayPtr& selected, tk::DisplayObject& layer) override;
    void updatePosition(const Models& models, const rt::ArrayPtr& selected, const rt::ArrayPtr& changed,
                        tk::DisplayObject& layer) override;
    void cleanup(tk::DisplayObject& layer) override;

private:
    // Static because the selection and the layer are all it needs.
    static void outline(const rt::ArrayPtr& selected, tk::DisplayObject& layer);
};

} // namespace os::ui::graphic::editor::decorators
