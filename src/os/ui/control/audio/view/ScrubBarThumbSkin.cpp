/*
 * Draws the thumb as two stacked discs, a rim and a smaller face, and shows the button state by
 * recolouring the face or fading the whole skin. The face's fill is kept as a member, so
 * stateChanged() can change it without rebuilding shapes.
 */
#include "os/ui/control/audio/view/ScrubBarThumbSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace os::ui::control::audio::view {

RT_DEFINE_CLASS(ScrubBarThumbSkin, "os.ui.control.audio.view::ScrubBarThumbSkin", b)
{
    b.base<tk::Skin>();
}

namespace {
constexpr std::uint32_t RIM_COLOR = 0x999999;
constexpr std::uint32_t DISC_COLOR = 0xFFFFFF;
constexpr std::uint32_t DOWN_COLOR = 0xDDDDDD;

std::shared_ptr<tk::Rect> disc(double inset, const std::shared_ptr<tk::SolidColor>& fill)
{
    auto rect = rt::make<tk::Rect>();
    rect->setLeft(inset);
    rect->setRight(inset);
    rect->setTop(inset);
    rect->setBottom(inset);
    // The radius shrinks with the inset to keep the shape round: an inset of 1.5 leaves a square
    // of 11 units, and 7 - 1.5 = 5.5 is half of that.
    rect->setRadiusX(ScrubBarThumbSkin::SIZE / 2 - inset);
    rect->setFill(fill);
    return rect;
}
} // namespace

ScrubBarThumbSkin::ScrubBarThumbSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("up")), rt::make<tk::State>(QStringLiteral("over")),
               rt::make<tk::State>(QStringLiteral("down")), rt::make<tk::State>(QStringLiteral("disabled"))});
    setWidth(SIZE);
    setHeight(SIZE);
}

ScrubBarThumbSkin::~ScrubBarThumbSkin() = default;

void ScrubBarThumbSkin::createChildren()
{
    tk::Skin::createChildren();
    addElement(disc(0, rt::make<tk::SolidColor>(RIM_COLOR)));
    m_discFill = rt::make<tk::SolidColor>(DISC_COLOR);
    addElement(disc(1.5, m_discFill));
}

void ScrubBarThumbSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    // The fill is null until createChildren() has run, so a state change before that sets only the
    // opacity.
    if (m_discFill)
        m_discFill->setColor(newState == QStringLiteral("down") ? DOWN_COLOR : DISC_COLOR);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::control::audio::view
