/*
 * Draws an action bar by placing the toolkit's own parts in a content group, with a background
 * behind it and an optional line along the bottom. The children are created once, and measuring
 * then adds room for the iOS status bar and the line to the toolkit's height. Each display update
 * applies the styles first, works out the content area from them, lets the toolkit lay out its
 * parts in that area, and finally sizes the background and the line.
 */
#include "os/ui/skin/ActionBarSkin.h"

#include "os/kernel/Kernel.h"
#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"

#include <algorithm>
#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(ActionBarSkin, "os.ui.skin::ActionBarSkin", b)
{
    b.base<tk::ActionBarSkin>()
        .property("background", &ActionBarSkin::background)
        .property("contentGroup", &ActionBarSkin::contentGroup)
        .property("line", &ActionBarSkin::line)
        .property("lineStroke", &ActionBarSkin::lineStroke);
}

namespace {
// NaN counts as no number, so a style holding it leaves the current value or default in place.
bool isNumber(const rt::Value& value)
{
    return value.isNumber() && !std::isnan(value.toNumber());
}
} // namespace

ActionBarSkin::ActionBarSkin() = default;
ActionBarSkin::~ActionBarSkin() = default;

void ActionBarSkin::createChildren()
{
    // The toolkit has to create its parts first, as the loop below looks them up by id.
    tk::ActionBarSkin::createChildren();
    m_contentGroup = rt::make<tk::Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    // The toolkit's look places the parts itself.
    m_contentGroup->setLayout(nullptr);
    for (const char* name : {"navigationGroup", "titleGroup", "titleDisplay", "actionGroup"}) {
        const QString id = QString::fromLatin1(name);
        const auto part = std::dynamic_pointer_cast<tk::UIComponent>(findById(id));
        // A bar without this part, or with one that is no component, goes on without it.
        if (!part)
            continue;
        removeElement(part);
        m_contentGroup->addElement(part);
        // Found here first, never in an element that the bar shows.
        registerPart(id, part);
    }
    // Stays null when the bar has no title group, so its users check it first.
    m_titleGroup = std::dynamic_pointer_cast<tk::Group>(m_contentGroup->findById(QStringLiteral("titleGroup")));

    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    // Order decides what covers what: the background goes to index 0, behind everything, and the
    // line is added last, on top.
    addElementAt(m_background, 0);
    addElement(m_contentGroup);
    registerPart(QStringLiteral("contentGroup"), m_contentGroup);
    // The stroke must exist before the first measuring, because lineRoom reads its weight when the
    // line is visible.
    m_lineStroke = rt::make<tk::SolidColorStroke>(LINE_COLOR, 1, 1);
    m_line = rt::make<tk::Line>();
    m_line->setId(QStringLiteral("line"));
    m_line->setStroke(m_lineStroke);
    m_line->setVisible(false);
    m_line->setIncludeInLayout(false);
    addElement(m_line);
}

double ActionBarSkin::statusBarHeight() const
{
    if (kernel::Kernel::os() != kernel::Kernel::IOS)
        return 0;
    const rt::Value height = getStyle(QStringLiteral("statusBarHeight"));
    return isNumber(height) ? height.toNumber() : 0;
}

double ActionBarSkin::lineRoom() const
{
    return getStyle(QStringLiteral("lineVisible")).toBoolean() ? m_lineStroke->weight() : 0;
}

void ActionBarSkin::measure()
{
    tk::ActionBarSkin::measure();
    // A toolkit height of 44 with a status bar of 20 and a line of 1 measures 65. The minimum
    // grows by the same amount, so the bar cannot shrink into that room.
    const double extra = statusBarHeight() + lineRoom();
    setMeasuredHeight(measuredHeight() + extra);
    setMeasuredMinHeight(measuredMinHeight() + extra);
}

void ActionBarSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ActionBarSkin::stateChanged(oldState, newState, recursive);
    // Every state other than "disabled" sets full opacity again, which undoes the dimming on the
    // way back.
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

void ActionBarSkin::updateDisplayList(double width, double height)
{
    mvc::view::Skinnable& helper = *skinnable();
    helper.updateStyles();
    helper.updateBackground(m_background.get());
    helper.updateContent({m_contentGroup.get()});

    const bool lineVisible = getStyle(QStringLiteral("lineVisible")).toBoolean();
    if (lineVisible) {
        // Weight and color are taken before the sizes below are worked out, since lineRoom and the
        // line's position both use the stroke's weight.
        if (const rt::Value weight = getStyle(QStringLiteral("lineWeight")); isNumber(weight))
            m_lineStroke->setWeight(weight.toNumber());
        if (const rt::Value color = getStyle(QStringLiteral("lineColor")); isNumber(color))
            m_lineStroke->setColor(static_cast<std::uint32_t>(color.toNumber()));
    }
    m_line->setVisible(lineVisible);
    m_line->setIncludeInLayout(lineVisible);
    // Set after the helper has handled the content group, so on iOS the status bar height replaces
    // the group's top inset; it is not added to it.
    if (kernel::Kernel::os() == kernel::Kernel::IOS && isNumber(getStyle(QStringLiteral("statusBarHeight"))))
        m_contentGroup->setTop(getStyle(QStringLiteral("statusBarHeight")));
    if (m_titleGroup) {
        if (const rt::Value color = getStyle(QStringLiteral("titleColor")); isNumber(color))
            m_titleGroup->setStyle(QStringLiteral("color"), color);
        if (const rt::Value size = getStyle(QStringLiteral("titleFontSize")); isNumber(size))
            m_titleGroup->setStyle(QStringLiteral("fontSize"), size);
    }

    // The content area, then the toolkit bar's placing of the parts in it.
    const auto inset = [](const rt::Value& v) { return v.isNumber() ? v.toNumber() : 0.0; };
    const double left = inset(m_contentGroup->left());
    const double top = inset(m_contentGroup->top());
    const double right = inset(m_contentGroup->right());
    const double bottom = inset(m_contentGroup->bottom()) + lineRoom();
    const double contentWidth = std::max(0.0, width - left - right);
    // With height 65, top 20, bottom 0 and a line of 1 the content gets 44, the toolkit height
    // that measuring started from. The limit at 0 keeps a very small bar from giving negative
    // sizes.
    const double contentHeight = std::max(0.0, height - top - bottom);
    // The toolkit is given the content area, not the full bar, because its parts now sit in the
    // content group and are placed relative to it.
    tk::ActionBarSkin::updateDisplayList(contentWidth, contentHeight);
    m_contentGroup->setLayoutBoundsSize(contentWidth, contentHeight);
    m_contentGroup->setLayoutBoundsPosition(left, top);

    // The toolkit bar painted its own surface: the background part draws instead.
    graphics().clear();
    // The default fill is used only when the background has none by now; an existing fill is kept.
    if (!m_background->fill())
        m_background->setFill(rt::make<tk::SolidColor>(DEFAULT_COLOR, 1));
    const double bgLeft = helper.backgroundLeft();
    const double bgTop = helper.backgroundTop();
    // The background has its own insets, independent of the content's, and may reach under the
    // status bar and the line.
    m_background->setLayoutBoundsSize(std::max(0.0, width - bgLeft - helper.backgroundRight()),
                                      std::max(0.0, height - bgTop - helper.backgroundBottom()));
    m_background->setLayoutBoundsPosition(bgLeft, bgTop);
    if (lineVisible) {
        // Across the bar's bottom edge, in the room kept for it.
        const double weight = m_lineStroke->weight();
        m_line->setXFrom(0);
        m_line->setXTo(1);
        m_line->setLayoutBoundsSize(width, weight);
        // For height 65 and weight 1 the line starts at 64, where a content area with top 20 and
        // height 44 ends.
        m_line->setLayoutBoundsPosition(0, height - weight);
    }
}

} // namespace os::ui::skin
