#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {

// The standard list row: the item's label on one line, within the paddings
// "paddingLeft", "paddingRight" (PADDING_X by default), "paddingTop" and
// "paddingBottom" (PADDING_Y), over the automatic background. The row is
// the target of its own pointer input.
class LabelItemRenderer : public ItemRenderer {
    RT_OBJECT
public:
    static constexpr double PADDING_X = 10;
    static constexpr double PADDING_Y = 10;

    LabelItemRenderer();
    ~LabelItemRenderer() override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    double padding(const char* name, double fallback) const;
};

} // namespace tk
