#pragma once

#include "tk/graphics/CornerRadii.h"
#include "tk/primitives/FilledElement.h"

namespace tk {

// A rectangle primitive, optionally with rounded corners. radiusX/radiusY
// round every corner (radiusY 0 takes radiusX); a corner's own radius,
// when set, wins over them (its Y radius falls back to its X radius).
class Rect : public FilledElement {
    RT_OBJECT
public:
    Rect();
    ~Rect() override;

    double radiusX() const { return m_radiusX; }
    void setRadiusX(double r) { setRadius(m_radiusX, r); }
    double radiusY() const { return m_radiusY; }
    void setRadiusY(double r) { setRadius(m_radiusY, r); }
    // NaN: unset (the default).
    double topLeftRadiusX() const { return m_corners[0]; }
    void setTopLeftRadiusX(double r) { setRadius(m_corners[0], r); }
    double topLeftRadiusY() const { return m_corners[1]; }
    void setTopLeftRadiusY(double r) { setRadius(m_corners[1], r); }
    double topRightRadiusX() const { return m_corners[2]; }
    void setTopRightRadiusX(double r) { setRadius(m_corners[2], r); }
    double topRightRadiusY() const { return m_corners[3]; }
    void setTopRightRadiusY(double r) { setRadius(m_corners[3], r); }
    double bottomRightRadiusX() const { return m_corners[4]; }
    void setBottomRightRadiusX(double r) { setRadius(m_corners[4], r); }
    double bottomRightRadiusY() const { return m_corners[5]; }
    void setBottomRightRadiusY(double r) { setRadius(m_corners[5], r); }
    double bottomLeftRadiusX() const { return m_corners[6]; }
    void setBottomLeftRadiusX(double r) { setRadius(m_corners[6], r); }
    double bottomLeftRadiusY() const { return m_corners[7]; }
    void setBottomLeftRadiusY(double r) { setRadius(m_corners[7], r); }

    // The corners of the element's box, before the stroke inset.
    CornerRadii cornerRadii() const;

    void paintContent(Canvas& canvas) override;

private:
    void setRadius(double& field, double value);

    double m_radiusX = 0;
    double m_radiusY = 0;
    // tlX, tlY, trX, trY, brX, brY, blX, blY
    double m_corners[8];
};

using RectPtr = std::shared_ptr<Rect>;

} // namespace tk
