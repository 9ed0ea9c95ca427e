/*
 * Builds a row from one Label, measures the row as that label plus paddings, and places the label
 * inside them. createChildren hands the label to setLabelDisplay, through which the base class
 * keeps its text current. Measuring and placing read the same padding styles, so the two agree.
 */
#include "tk/lists/LabelItemRenderer.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(LabelItemRenderer, "tk.lists::LabelItemRenderer", b)
{
    b.base<ItemRenderer>();
}

LabelItemRenderer::LabelItemRenderer()
{
    setMouseChildren(false);
}

LabelItemRenderer::~LabelItemRenderer() = default;

void LabelItemRenderer::createChildren()
{
    ItemRenderer::createChildren();
    auto display = rt::make<Label>();
    display->setMaxDisplayedLines(1);
    display->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    addElement(display);
    // This also fills in a label that was set before the children existed.
    setLabelDisplay(display);
}

// A style that is not a number gives the fallback; an explicit 0 counts and removes that padding.
double LabelItemRenderer::padding(const char* name, double fallback) const
{
    const rt::Value v = getStyle(QString::fromLatin1(name));
    return v.isNumber() ? v.toNumber() : fallback;
}

void LabelItemRenderer::measure()
{
    // The row's own size: the label within the paddings.
    const double padX = padding("paddingLeft", PADDING_X) + padding("paddingRight", PADDING_X);
    const double padY = padding("paddingTop", PADDING_Y) + padding("paddingBottom", PADDING_Y);
    const auto& display = labelDisplay();
    const double w = display ? display->getPreferredBoundsWidth() : 0;
    const double h = display ? display->getPreferredBoundsHeight() : 0;
    // Rounded up so the label is not cut by a fraction: a label of 50.2 by 14.5 with the default
    // paddings gives 71 by 35. The minimum width is the paddings alone (20), while the minimum
    // height stays the full 35.
    setMeasuredWidth(std::ceil(w + padX));
    setMeasuredHeight(std::ceil(h + padY));
    setMeasuredMinWidth(std::ceil(padX));
    setMeasuredMinHeight(measuredHeight());
}

void LabelItemRenderer::updateDisplayList(double width, double height)
{
    // The label alone is placed: the group's own layout has nothing to add.
    drawBackground(width, height);
    const auto& display = labelDisplay();
    if (!display)
        return;
    const double left = padding("paddingLeft", PADDING_X);
    const double top = padding("paddingTop", PADDING_Y);
    const double right = padding("paddingRight", PADDING_X);
    const double bottom = padding("paddingBottom", PADDING_Y);
    // A row of 100 by 40 with default paddings gives the label 80 by 20 at (10, 10). A row
    // narrower than its paddings gives width 0, not a negative one.
    display->setLayoutBoundsSize(std::max(0.0, width - left - right), std::max(0.0, height - top - bottom));
    display->setLayoutBoundsPosition(left, top);
}

} // namespace tk
