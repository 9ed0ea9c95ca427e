#pragma once

#include "tk/core/UIComponent.h"
#include "tk/graphics/DropShadow.h"

namespace tk {

// A soft shadow of the element's box as an element of its own, for skins
// that put a shadow under a part: offset by `distance` along `angle`, in
// `color` at `alpha`, fading out over `blurX`/`blurY` (their larger one), with
// a radius per corner. Nothing shows at alpha 0.
class RectangularDropShadow : public UIComponent {
    RT_OBJECT
public:
    RectangularDropShadow();
    ~RectangularDropShadow() override;

    double distance() const { return m_shadow.distance; }
    void setDistance(double value) { assign(m_shadow.distance, value, Invalidation::Paint); }
    double angle() const { return m_shadow.angle; }
    void setAngle(double value) { assign(m_shadow.angle, value, Invalidation::Paint); }
    std::uint32_t color() const { return m_shadow.color; }
    void setColor(std::uint32_t value) { assign(m_shadow.color, value & 0xFFFFFFu, Invalidation::Paint); }
    // Not the element's own alpha, which fades it as any display object.
    double shadowAlpha() const { return m_shadow.alpha; }
    void setShadowAlpha(double value) { assign(m_shadow.alpha, value, Invalidation::Paint); }
    double blurX() const { return m_blurX; }
    void setBlurX(double value) { assign(m_blurX, value, Invalidation::Paint); }
    double blurY() const { return m_blurY; }
    void setBlurY(double value) { assign(m_blurY, value, Invalidation::Paint); }
    double tlRadius() const { return m_radii[0]; }
    void setTlRadius(double value) { assign(m_radii[0], value, Invalidation::Paint); }
    double trRadius() const { return m_radii[1]; }
    void setTrRadius(double value) { assign(m_radii[1], value, Invalidation::Paint); }
    double brRadius() const { return m_radii[2]; }
    void setBrRadius(double value) { assign(m_radii[2], value, Invalidation::Paint); }
    double blRadius() const { return m_radii[3]; }
    void setBlRadius(double value) { assign(m_radii[3], value, Invalidation::Paint); }

    // The painter's shadow this element draws.
    DropShadow shadow() const;

    void paintContent(Canvas& canvas) override;

private:
    DropShadow m_shadow;
    double m_blurX = 4;
    double m_blurY = 4;
    // tl, tr, br, bl
    double m_radii[4] = {0, 0, 0, 0};
};

using RectangularDropShadowPtr = std::shared_ptr<RectangularDropShadow>;

} // namespace tk
