/*
 * Draws a bar from four rectangles stacked as track, loaded part, filled part and thumb. The
 * colours are copied at construction and used once, in createChildren. Each layout pass then sets
 * the vertical places and the heights, but leaves the widths of the loaded and filled parts and
 * the thumb's x alone, because those depend on values this class does not know.
 */
#include "tk/skins/MediaBarSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(MediaBarSkin, "tk.skins::MediaBarSkin", b)
{
    b.base<Skin>();
}

namespace {
constexpr double MIN_WIDTH = 40;
constexpr double MIN_HEIGHT = 14;

// Half the track's height as radius, here 2, gives fully round ends.
std::shared_ptr<Rect> bar(std::uint32_t color, double alpha)
{
    auto rect = rt::make<Rect>();
    rect->setRadiusX(MediaBarSkin::TRACK_HEIGHT / 2);
    rect->setRadiusY(MediaBarSkin::TRACK_HEIGHT / 2);
    rect->setFill(rt::make<SolidColor>(color, alpha));
    return rect;
}
} // namespace

MediaBarSkin::MediaBarSkin(const MediaSkinColors& colors) : m_colors(colors)
{
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled"))});
}

MediaBarSkin::~MediaBarSkin() = default;

void MediaBarSkin::createChildren()
{
    Skin::createChildren();
    m_track = bar(m_colors.track, m_colors.trackAlpha);
    m_loaded = bar(m_colors.loaded, m_colors.loadedAlpha);
    // Ignoring the mouse here and on the filled part lets presses reach the track underneath.
    m_loaded->setMouseEnabled(false);
    m_filled = bar(m_colors.played, 1);
    m_filled->setMouseEnabled(false);
    m_thumb = rt::make<Rect>();
    m_thumb->setRadiusX(THUMB_SIZE / 2);
    m_thumb->setRadiusY(THUMB_SIZE / 2);
    m_thumb->setFill(rt::make<SolidColor>(0xFFFFFF));
    m_thumb->setStroke(rt::make<SolidColorStroke>(m_colors.border, 1, m_colors.borderAlpha));
    m_thumb->setWidth(THUMB_SIZE);
    m_thumb->setHeight(THUMB_SIZE);
    // Later elements paint on top, so this order keeps the thumb above the parts and the parts
    // above the track.
    for (const auto& part : {m_track, m_loaded, m_filled, m_thumb})
        addElement(part);
}

void MediaBarSkin::measure()
{
    Skin::measure();
    // Replaces whatever the base class measured, so the children's sizes have no say in the bar's
    // default size.
    setMeasuredWidth(MIN_WIDTH);
    setMeasuredHeight(MIN_HEIGHT);
    setMeasuredMinWidth(MIN_WIDTH);
    setMeasuredMinHeight(MIN_HEIGHT);
}

void MediaBarSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    // The thumb's centre runs from end to end of the track.
    const double trackY = std::round((height - TRACK_HEIGHT) / 2);
    m_track->setLayoutBoundsSize(width, TRACK_HEIGHT);
    m_track->setLayoutBoundsPosition(0, trackY);
    for (const auto& part : {m_loaded, m_filled}) {
        // Only the height is set; the width stays as it was last given.
        part->setHeight(TRACK_HEIGHT);
        part->setLayoutBoundsPosition(0, trackY);
    }
    m_thumb->setLayoutBoundsSize(THUMB_SIZE, THUMB_SIZE);
    // Keeps the current x and centres vertically. At a height of 14 the thumb sits at y = 1 and
    // the track at y = 5.
    m_thumb->setLayoutBoundsPosition(m_thumb->x(), std::round((height - THUMB_SIZE) / 2));
}

void MediaBarSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
