#pragma once

#include "tk/graphics/IStroke.h"
#include "tk/core/UIComponent.h"

namespace tk {

// Base of the graphic primitives: a component that draws a shape of its own
// size with an optional outline, takes no mouse input itself (a tap goes to
// the component beneath) and repaints when its stroke changes.
//
// Outlines are drawn inside the element's box: the shape is inset by half
// the stroke's weight, so a border never spills over the element's bounds
// and content inset by the border weight sits just inside it.
class StrokedElement : public UIComponent {
    RT_OBJECT
public:
    StrokedElement();
    ~StrokedElement() override;

    const IStrokePtr& stroke() const { return m_stroke; }
    void setStroke(const IStrokePtr& stroke);

    // The outline to draw now (none without a stroke).
    StrokeStyle strokeStyle() const;
    // How far the shape is inset from the element's box.
    double strokeInset() const;

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    // A fill or stroke object announced a change.
    void graphicStyleChanged(const rt::EventPtr& event);
    // Stops following the old fill or stroke object's changes and follows the new one's.
    void watch(rt::Object* oldObject, rt::Object* newObject);

private:
    IStrokePtr m_stroke;
};

} // namespace tk
