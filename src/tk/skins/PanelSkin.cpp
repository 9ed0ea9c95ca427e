/*
 * Draws a panel as bands placed by hand over a bordered background: title bar, content and an
 * optional control bar. measure adds up what the bands need and updateDisplayList places them,
 * both asking contentShown and controlBarShown so that they agree. stateChanged asks for both
 * passes again, since the state's name decides whether the control bar takes room. The title bar's
 * making, placing and width go through virtual hooks that a derived skin replaces together,
 * because m_titleBar exists only where the default createTitleBar ran.
 */
#include "tk/skins/PanelSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(PanelSkin, "tk.skins::PanelSkin", b)
{
    b.base<Skin>()
        .property("titleDisplay", &PanelSkin::titleDisplay)
        .property("contentGroup", &PanelSkin::contentGroup)
        .property("controlBarGroup", &PanelSkin::controlBarGroup);
}

namespace {
constexpr std::uint32_t BORDER_COLOR = 0x999999;
constexpr std::uint32_t TITLE_BAR_COLOR = 0xE8E8E8;
constexpr std::uint32_t CONTROL_BAR_COLOR = 0xF2F2F2;
constexpr double TITLE_PADDING = 10;
} // namespace

PanelSkin::PanelSkin()
{
    // The names carry meaning: stateChanged tests for the prefix "disabled" and controlBarShown
    // for the suffix "WithControlBar", so a further state has to follow the same pattern.
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled")),
               rt::make<State>(QStringLiteral("normalWithControlBar")),
               rt::make<State>(QStringLiteral("disabledWithControlBar"))});
}

PanelSkin::~PanelSkin() = default;

void PanelSkin::createChildren()
{
    Skin::createChildren();
    // The background goes in first so that the bars and the content lie over it.
    m_background = rt::make<Rect>();
    m_background->setFill(rt::make<SolidColor>(0xFFFFFF));
    m_background->setStroke(rt::make<SolidColorStroke>(BORDER_COLOR, BORDER));
    addElement(m_background);
    createTitleBar();
    m_contentGroup = rt::make<Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    // The zero minimums let the content shrink below its natural size, in line with measure, whose
    // minimum height leaves the content out.
    m_contentGroup->setMinWidth(0);
    m_contentGroup->setMinHeight(0);
    addElement(m_contentGroup);
    m_controlBarBackground = rt::make<Rect>();
    m_controlBarBackground->setFill(rt::make<SolidColor>(CONTROL_BAR_COLOR));
    m_controlBarBackground->setVisible(false);
    addElement(m_controlBarBackground);
    m_controlBarGroup = rt::make<Group>();
    m_controlBarGroup->setId(QStringLiteral("controlBarGroup"));
    auto barLayout = rt::make<HorizontalLayout>();
    barLayout->setPaddingLeft(6);
    barLayout->setPaddingRight(6);
    barLayout->setPaddingTop(6);
    barLayout->setPaddingBottom(6);
    barLayout->setVerticalAlign(QStringLiteral("middle"));
    m_controlBarGroup->setLayout(barLayout);
    addElement(m_controlBarGroup);
}

// An override still has to set m_titleDisplay, which layoutTitleBar and titleBarWidth read unless
// they are replaced too.
void PanelSkin::createTitleBar()
{
    m_titleBar = rt::make<Rect>();
    m_titleBar->setFill(rt::make<SolidColor>(TITLE_BAR_COLOR));
    addElement(m_titleBar);
    m_titleDisplay = rt::make<Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setMaxDisplayedLines(1);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    addElement(m_titleDisplay);
}

// The bar lies inside the frame: a width of 200 gives it 198 by 31 at (1, 1), so it ends at y =
// 32, where the content starts. The title gets 180 at x = 10.
void PanelSkin::layoutTitleBar(double width, double /*height*/)
{
    m_titleBar->setLayoutBoundsSize(std::max(0.0, width - 2 * BORDER), TITLE_BAR_HEIGHT - BORDER);
    m_titleBar->setLayoutBoundsPosition(BORDER, BORDER);
    m_titleDisplay->setLayoutBoundsSize(std::max(0.0, width - 2 * TITLE_PADDING), TITLE_BAR_HEIGHT);
    m_titleDisplay->setLayoutBoundsPosition(TITLE_PADDING, 0);
}

double PanelSkin::titleBarWidth() const
{
    return m_titleDisplay->getPreferredBoundsWidth() + 2 * TITLE_PADDING;
}

// contentShown is asked first, so a folded skin has no control bar even in a state whose name ends
// in "WithControlBar".
bool PanelSkin::controlBarShown() const
{
    return contentShown() && currentState().endsWith(QStringLiteral("WithControlBar"));
}

// Replaces the size the base measured. Content of 200 by 100 under a shorter title gives 202 by 32
// + 100 + 1 = 133; a control bar 34 high and no wider raises the height to 167 and the minimum
// height to 32 + 34 + 1 = 67.
void PanelSkin::measure()
{
    Skin::measure();
    const double bar = controlBarShown() ? m_controlBarGroup->getPreferredBoundsHeight() : 0;
    const double width =
        std::max(m_contentGroup->getPreferredBoundsWidth(),
                 std::max(titleBarWidth(), controlBarShown() ? m_controlBarGroup->getPreferredBoundsWidth() : 0));
    setMeasuredWidth(std::ceil(width + 2 * BORDER));
    setMeasuredHeight(contentShown()
                          ? std::ceil(TITLE_BAR_HEIGHT + m_contentGroup->getPreferredBoundsHeight() + bar + BORDER)
                          : TITLE_BAR_HEIGHT);
    // Only paddings and frame count here, 2 * 10 + 2 * 1 = 22; the title's own width does not hold
    // the panel open.
    setMeasuredMinWidth(std::ceil(2 * TITLE_PADDING + 2 * BORDER));
    setMeasuredMinHeight(std::ceil(TITLE_BAR_HEIGHT + bar + BORDER));
}

// Places each band itself and does not call Skin::updateDisplayList, so the chrome tint and
// content fills applied there do not reach this skin.
void PanelSkin::updateDisplayList(double width, double height)
{
    // The existing fill is recoloured in place, and only while it is a solid colour; another kind
    // of fill is left as it is.
    if (auto fill = std::dynamic_pointer_cast<SolidColor>(m_background->fill())) {
        const std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
        fill->setColor(color == StyleManager::NOT_A_COLOR ? 0xFFFFFF : color);
    }
    m_background->setLayoutBoundsSize(width, height);
    m_background->setLayoutBoundsPosition(0, 0);
    layoutTitleBar(width, height);

    const bool content = contentShown();
    // A state transition under way fades the content itself (it stays shown
    // while fading out); the redraw at its end settles the visibility.
    if (!playingTransitionEffect())
        m_contentGroup->setVisible(content);
    m_contentGroup->setIncludeInLayout(content);
    const bool bar = controlBarShown();
    const double barHeight = bar ? m_controlBarGroup->getPreferredBoundsHeight() : 0;
    const double innerWidth = std::max(0.0, width - 2 * BORDER);
    // The content gets what the other bands leave: with a height of 200 and a bar of 34 it is 200
    // - 32 - 34 - 1 = 133 high and ends at y = 165, which is also barTop. The clamp keeps a very
    // low panel from giving a negative size.
    m_contentGroup->setLayoutBoundsSize(innerWidth, std::max(0.0, height - TITLE_BAR_HEIGHT - barHeight - BORDER));
    m_contentGroup->setLayoutBoundsPosition(BORDER, TITLE_BAR_HEIGHT);
    m_controlBarBackground->setVisible(bar);
    m_controlBarGroup->setVisible(bar);
    m_controlBarGroup->setIncludeInLayout(bar);
    if (bar) {
        const double barTop = height - BORDER - barHeight;
        m_controlBarBackground->setLayoutBoundsSize(innerWidth, barHeight);
        m_controlBarBackground->setLayoutBoundsPosition(BORDER, barTop);
        m_controlBarGroup->setLayoutBoundsSize(innerWidth, barHeight);
        m_controlBarGroup->setLayoutBoundsPosition(BORDER, barTop);
    }
}

void PanelSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
    // At once, not at the next redraw: a transition's fade reads the change.
    if (m_contentGroup)
        m_contentGroup->setVisible(contentShown());
    // The size is measured anew as well, because moving to or from a "WithControlBar" state
    // changes the height needed.
    invalidateSize();
    invalidateDisplayList();
}

} // namespace tk
