#pragma once

#include "tk/skins/SkinnableContainerSkin.h"

namespace tk {

class Rect;

// The standard look of callouts: a white box with corners of
// backgroundCornerRadius and a grey border frameThickness wide (none at 0)
// round the content group, which is inset by PADDING; with an arrow size
// (arrowWidth x arrowHeight) a white arrow points up from the middle of the
// top edge and the box starts below it. States "normal", "disabled",
// "closed" and "disabledAndClosed". Subclasses change the sizes in their
// constructor.
class CalloutSkin : public SkinnableContainerSkin {
    RT_OBJECT
public:
    static constexpr double PADDING = 8;

    CalloutSkin();
    ~CalloutSkin() override;

    double frameThickness() const { return m_frameThickness; }
    double backgroundCornerRadius() const { return m_backgroundCornerRadius; }
    double contentCornerRadius() const { return m_contentCornerRadius; }
    double arrowWidth() const { return m_arrowWidth; }
    double arrowHeight() const { return m_arrowHeight; }

protected:
    void createChildren() override;

    double m_frameThickness = 1;
    double m_backgroundCornerRadius = 6;
    // The rounding of the content's corners (the content clips nothing here).
    double m_contentCornerRadius = 6;
    double m_arrowWidth = 0;
    double m_arrowHeight = 0;
};

} // namespace tk
