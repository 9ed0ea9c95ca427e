/*
 * Draws the track as one rounded bar inside a group that fills the skin. The bar keeps its height
 * and stays centred while its width follows the skin, and the state changes only the opacity.
 */
#include "os/ui/control/audio/view/ScrubBarTrackSkin.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace os::ui::control::audio::view {

RT_DEFINE_CLASS(ScrubBarTrackSkin, "os.ui.control.audio.view::ScrubBarTrackSkin", b)
{
    b.base<tk::Skin>();
}

namespace {
constexpr std::uint32_t TRACK_COLOR = 0xD6D6D6;
} // namespace

ScrubBarTrackSkin::ScrubBarTrackSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("up")), rt::make<tk::State>(QStringLiteral("down")),
               rt::make<tk::State>(QStringLiteral("over")), rt::make<tk::State>(QStringLiteral("disabled"))});
    // The minimum height exceeds that of the drawn bar: at 14 units, the 4-unit bar has 5 units
    // free above and below it.
    setMinWidth(60);
    setMinHeight(14);
}

ScrubBarTrackSkin::~ScrubBarTrackSkin() = default;

void ScrubBarTrackSkin::createChildren()
{
    tk::Skin::createChildren();
    auto shapes = rt::make<tk::Group>();
    shapes->setLeft(0);
    shapes->setRight(0);
    shapes->setTop(0);
    shapes->setBottom(0);
    auto bar = rt::make<tk::Rect>();
    bar->setLeft(0);
    bar->setRight(0);
    bar->setVerticalCenter(0);
    bar->setHeight(BAR_HEIGHT);
    bar->setRadiusX(BAR_HEIGHT / 2);
    bar->setFill(rt::make<tk::SolidColor>(TRACK_COLOR));
    shapes->addElement(bar);
    addElement(shapes);
}

void ScrubBarTrackSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    // Set on every state change, so leaving "disabled" brings the opacity back to 1.
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::control::audio::view
