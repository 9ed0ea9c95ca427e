/*
 * Paints the box as a single rounded rectangle after the base class has done its own layout,
 * reading the styles afresh on each pass. Fill and border are independent: either can be missing,
 * and with neither nothing is drawn.
 */
#include "tk/skins/BorderContainerSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/styles/StyleManager.h"

namespace tk {

RT_DEFINE_CLASS(BorderContainerSkin, "tk.skins::BorderContainerSkin", b)
{
    b.base<SkinnableContainerSkin>();
}

BorderContainerSkin::BorderContainerSkin() = default;

BorderContainerSkin::~BorderContainerSkin() = default;

void BorderContainerSkin::updateDisplayList(double width, double height)
{
    SkinnableContainerSkin::updateDisplayList(width, height);
    graphics().clear();
    const auto number = [this](const char* name, double fallback) {
        const rt::Value v = getStyle(QString::fromLatin1(name));
        return v.isNumber() ? v.toNumber() : fallback;
    };
    const std::uint32_t fill = StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    const std::uint32_t border = StyleManager::getColorName(getStyle(QStringLiteral("borderColor")));
    // Without a border colour the weight is zero, whatever "borderWeight" says, which also removes
    // the inset below.
    const double weight = border == StyleManager::NOT_A_COLOR ? 0 : number("borderWeight", 1);
    if (weight > 0)
        graphics().lineStyle(weight, border, number("borderAlpha", 1));
    if (fill != StyleManager::NOT_A_COLOR)
        graphics().beginFill(fill, number("backgroundAlpha", 1));
    if (fill == StyleManager::NOT_A_COLOR && weight <= 0)
        return;
    const double radius = number("cornerRadius", 0);
    // A stroke straddles its path, so the path moves in by half the weight. For width 100 and
    // weight 2 it runs from 1 to 99 and the stroke covers 0 to 100.
    const double inset = weight / 2;
    graphics().drawRoundRect(inset, inset, width - weight, height - weight, 2 * radius, 2 * radius);
    if (fill != StyleManager::NOT_A_COLOR)
        graphics().endFill();
}

} // namespace tk
