/*
 * Turns the check box skin into a radio button's by reshaping the box and the tick that the base
 * class made; the rest is inherited.
 */
#include "tk/skins/RadioButtonSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"

namespace tk {

RT_DEFINE_CLASS(RadioButtonSkin, "tk.skins::RadioButtonSkin", b)
{
    b.base<CheckBoxSkin>();
}

namespace {
constexpr std::uint32_t DOT_COLOR = 0x333333;
// A disc of radius 4 in the middle of the box, drawn with four curves.
const QString DOT = QStringLiteral("M 4 8 C 4 5.8 5.8 4 8 4 C 10.2 4 12 5.8 12 8 C 12 10.2 10.2 12 8 12 C 5.8 12 4 "
                                   "10.2 4 8 Z");
} // namespace

RadioButtonSkin::RadioButtonSkin() = default;

RadioButtonSkin::~RadioButtonSkin() = default;

void RadioButtonSkin::createChildren()
{
    // Has to come first: box() and tick() are used right below.
    CheckBoxSkin::createChildren();
    // Corner radii of half the side make the square a circle.
    box()->setRadiusX(BOX_SIZE / 2);
    box()->setRadiusY(BOX_SIZE / 2);
    tick()->setData(DOT);
    // The dot is a filled shape, so the tick's outline is dropped.
    tick()->setStroke(nullptr);
    tick()->setFill(rt::make<SolidColor>(DOT_COLOR));
}

} // namespace tk
