/*
 * Draws a button as a rounded face with a path on top, and leaves the path's shape to subclasses
 * through markData. State names carry two facts, the pointer state and an optional suffix for
 * selection; stateChanged splits them, then picks the path, the face colour and the opacity. The
 * "over" state looks the same as "up".
 */
#include "tk/skins/MediaButtonSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(MediaButtonSkin, "tk.skins::MediaButtonSkin", b)
{
    b.base<Skin>();
}

namespace {
const QString SELECTED_SUFFIX = QStringLiteral("AndSelected");
constexpr double MIN_SIZE = 20;
} // namespace

MediaButtonSkin::MediaButtonSkin(const MediaSkinColors& colors) : m_colors(colors)
{
    std::vector<StatePtr> states;
    // Two suffixes times four bases give eight states, from "up" to "disabledAndSelected".
    for (const QString& suffix : {QString(), SELECTED_SUFFIX})
        for (const char* base : {"up", "over", "down", "disabled"})
            states.push_back(rt::make<State>(QLatin1String(base) + suffix));
    setStates(std::move(states));
}

MediaButtonSkin::~MediaButtonSkin() = default;

void MediaButtonSkin::createChildren()
{
    Skin::createChildren();
    m_face = rt::make<Rect>();
    m_face->setRadiusX(3);
    m_face->setRadiusY(3);
    m_face->setFill(rt::make<SolidColor>(m_colors.face, m_colors.faceAlpha));
    m_face->setStroke(rt::make<SolidColorStroke>(m_colors.border, 1, m_colors.borderAlpha));
    addElement(m_face);
    m_mark = rt::make<Path>();
    m_mark->setFill(rt::make<SolidColor>(m_colors.mark));
    // markData is pure virtual, so it can be called here but not from the constructor, where the
    // subclass does not exist yet.
    m_mark->setData(markData(m_selected));
    addElement(m_mark);
}

void MediaButtonSkin::measure()
{
    Skin::measure();
    setMeasuredWidth(MIN_SIZE);
    setMeasuredHeight(MIN_SIZE);
    setMeasuredMinWidth(MIN_SIZE);
    setMeasuredMinHeight(MIN_SIZE);
}

void MediaButtonSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    m_face->setLayoutBoundsSize(width, height);
    m_face->setLayoutBoundsPosition(0, 0);
    // At its own size: the path's numbers are places in the mark's box.
    m_mark->setLayoutBoundsSize(m_mark->getPreferredBoundsWidth(), m_mark->getPreferredBoundsHeight());
    // Centres the 12-unit box and not the path's own bounds, so a narrow mark keeps its place
    // within the box. At 20 by 20 the box starts at (4, 4).
    m_mark->setLayoutBoundsPosition(std::round((width - MARK_SIZE) / 2), std::round((height - MARK_SIZE) / 2));
}

void MediaButtonSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    // Face and mark are missing until createChildren has run.
    if (!m_face)
        return;
    m_selected = newState.endsWith(SELECTED_SUFFIX);
    // "overAndSelected" loses its 11-character suffix and becomes "over", so the tests below serve
    // selected and plain states alike.
    const QString base = m_selected ? newState.chopped(SELECTED_SUFFIX.size()) : newState;
    m_mark->setData(markData(m_selected));
    const bool down = base == QStringLiteral("down");
    if (auto fill = std::dynamic_pointer_cast<SolidColor>(m_face->fill())) {
        // Both branches set colour and alpha, so leaving "down" undoes the shading.
        fill->setColor(down ? m_colors.faceDown : m_colors.face);
        fill->setAlpha(down ? m_colors.faceDownAlpha : m_colors.faceAlpha);
    }
    setAlpha(base == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
