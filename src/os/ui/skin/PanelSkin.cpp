/*
 * Draws a panel's title bar with its icon and badge, and animates the panel between its open and
 * folded states. A state change first notes the skin's explicit height, then works out the height
 * to run to and writes it into resize effects prepared earlier. When the change completes, the
 * noted height goes back and a new measure and redraw are asked for. Measuring and title bar
 * layout both start by copying the host's icon and badge onto the parts, so the title's
 * constraints are current before they are read.
 */
#include "os/ui/skin/PanelSkin.h"

#include "os/ui/container/Panel.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/skin/SkinStyles.h"
#include "rt/core/Class.h"
#include "tk/effects/Fade.h"
#include "tk/effects/Parallel.h"
#include "tk/effects/Power.h"
#include "tk/effects/Resize.h"
#include "tk/effects/Rotate.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/states/Transition.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(PanelSkin, "os.ui.skin::PanelSkin", b)
{
    b.base<tk::PanelSkin>()
        .property("titleBarGroup", &PanelSkin::titleBarGroup)
        .property("iconButton", &PanelSkin::iconButton)
        .property("collapseEaser", &PanelSkin::collapseEaser)
        .property("uncollapseEaser", &PanelSkin::uncollapseEaser);
}

namespace {
constexpr std::uint32_t LINE_COLOR = 0xC8C8C8;
constexpr std::uint32_t BADGE_COLOR = 0xFFFFFF;
constexpr std::uint32_t BADGE_BACKGROUND_COLOR = 0xE53935;
constexpr double ICON_SIZE = 28;
constexpr double BADGE_HEIGHT = 18;
constexpr double BADGE_PADDING = 6;
constexpr double GAP = 8;
constexpr double MINIMIZED_ROTATION = 90;
const QString NORMAL = QStringLiteral("normal");
const QString COLLAPSED = QStringLiteral("collapsed");
const QString MINIMIZED = QStringLiteral("minimized");

// Folded states rank above the open one, minimised above collapsed: a change
// up the ranks shrinks the panel.
int foldRank(const QString& state)
{
    // Any other state, such as "disabled" or "normalWithControlBar", ranks 0 like the open one.
    return state == MINIMIZED ? 2 : state == COLLAPSED ? 1 : 0;
}

void fillWith(tk::Rect& rect, std::uint32_t color, double alpha = 1)
{
    // A solid fill already in place is recoloured rather than replaced, so repeated redraws do not
    // allocate. A missing fill or one of another kind gives way to a new solid one.
    if (auto fill = std::dynamic_pointer_cast<tk::SolidColor>(rect.fill())) {
        fill->setColor(color);
        fill->setAlpha(alpha);
    } else {
        rect.setFill(rt::make<tk::SolidColor>(color, alpha));
    }
}

std::shared_ptr<tk::Rect> filledRect(std::uint32_t color)
{
    auto rect = rt::make<tk::Rect>();
    fillWith(*rect, color);
    return rect;
}

// Constraints lay the parent out again whenever written: only real changes are.
void constrain(tk::UIComponent& element, tk::Constraint which, double offset)
{
    // Whether the constraint is set at all is asked first, so that a first offset is written even
    // if it equals what an unset constraint reports.
    if (element.constraint(which).isUndefined() || element.constraintOffset(which) != offset)
        element.setConstraint(which, offset);
}

void stretch(tk::UIComponent& element)
{
    element.setLeft(0);
    element.setRight(0);
    element.setTop(0);
    element.setBottom(0);
}
} // namespace

// The easers are made before any transition, as createTransitions hands these same two objects to
// the effects; a change to one of them reaches the animations that share it.
PanelSkin::PanelSkin() : m_collapseEaser(rt::make<tk::Power>(0.5, 2)), m_uncollapseEaser(rt::make<tk::Power>(0.5, 2))
{
    setStates({rt::make<tk::State>(NORMAL), rt::make<tk::State>(QStringLiteral("disabled")),
               rt::make<tk::State>(MINIMIZED), rt::make<tk::State>(COLLAPSED),
               rt::make<tk::State>(QStringLiteral("normalWithControlBar")),
               rt::make<tk::State>(QStringLiteral("disabledWithControlBar"))});
}

PanelSkin::~PanelSkin() = default;

void PanelSkin::createChildren()
{
    tk::PanelSkin::createChildren();
    // The effects take the content group and the title bar group as targets when they are made, so
    // this has to follow the base call.
    createTransitions();
    addEventListener(tk::ComponentEvent::STATE_CHANGE_COMPLETE, rt::Listener(this, &PanelSkin::transitionEnded));
}

void PanelSkin::createTransitions()
{
    std::vector<tk::TransitionPtr> transitions;
    for (const QString& from : {NORMAL, COLLAPSED, MINIMIZED}) {
        for (const QString& to : {NORMAL, COLLAPSED, MINIMIZED}) {
            if (from == to)
                continue;
            // From normal to minimized compares 2 > 0 and shrinks; from minimized to collapsed
            // compares 1 > 2 and so counts as growing, although the panel stays folded.
            const bool shrinking = foldRank(to) > foldRank(from);
            auto fade = rt::make<tk::Fade>(contentGroup());
            // The height to run to is the new state's, read when it is entered.
            auto resize = rt::make<tk::Resize>(self<tk::DisplayObject>());
            auto rotate = rt::make<tk::Rotate>(m_titleBarGroup);
            // Between normal and collapsed the target is 0, where the bar already stands, so the
            // rotation shows nothing there.
            rotate->setAngleTo(to == MINIMIZED ? MINIMIZED_ROTATION : 0);
            auto together = rt::make<tk::Parallel>(std::vector<tk::EffectPtr>{fade, resize, rotate});
            for (const tk::EffectPtr& effect : together->children()) {
                effect->setDuration(TRANSITION_DURATION);
                effect->setEaser(shrinking ? m_collapseEaser : m_uncollapseEaser);
            }
            together->setDuration(TRANSITION_DURATION);
            transitions.push_back(rt::make<tk::Transition>(from, to, together));
        }
    }
    setTransitions(std::move(transitions));
}

// Prepares the resize effects for the state being entered. The explicit height has to be noted
// first, because the resize will overwrite it and transitionEnded needs it to restore the skin.
void PanelSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // A transition still playing has ended (and given the height back) by now.
    m_heightBeforeTransition = explicitHeight();
    tk::PanelSkin::stateChanged(oldState, newState, recursive);
    // The other states have no transition here, so they need neither clipping nor a target height.
    if (newState != NORMAL && newState != COLLAPSED && newState != MINIMIZED)
        return;
    // The content stays inside the panel while its height runs.
    contentGroup()->setClipAndEnableScrolling(true);
    // The animation's resize runs to the height the new state measures.
    double to = m_heightBeforeTransition;
    // NaN stands for "no height set". The new state is then measured on the spot, since the effect
    // needs a number before the next regular measure. With an explicit height of 200 the resize
    // simply runs to 200.
    if (std::isnan(to)) {
        measure();
        to = measuredHeight();
    }
    // The old state is not compared: both transitions that lead to the new state get the height.
    // Entering collapsed, for example, updates the one from normal and the one from minimized.
    for (const tk::TransitionPtr& transition : transitions()) {
        const auto together = std::dynamic_pointer_cast<tk::Parallel>(transition->effect());
        if (!together || transition->toState() != newState)
            continue;
        for (const tk::EffectPtr& effect : together->children())
            if (auto resize = std::dynamic_pointer_cast<tk::Resize>(effect))
                resize->setHeightTo(to);
    }
}

void PanelSkin::transitionEnded(const rt::EventPtr& /*event*/)
{
    // The resize left a height of its own on the skin: the state's measure
    // decides again, and the title bar and content settle in the redraw.
    setExplicitHeight(m_heightBeforeTransition);
    contentGroup()->setClipAndEnableScrolling(false);
    invalidateSize();
    invalidateDisplayList();
}

// Makes the title bar's parts and sets what stays fixed about them. What depends on the host, its
// styles or the state is left to showHostContent and colourParts, which run again on later passes.
void PanelSkin::createTitleBar()
{
    // The title bar lays its parts out by their constraints.
    m_titleBarGroup = rt::make<tk::Group>();
    m_titleBarGroup->setId(QStringLiteral("titleBarGroup"));
    // The pivot is the centre of the icon: the icon's left edge plus half its size is
    // (TITLE_BAR_HEIGHT - BORDER - 28) / 2 + 14, which equals this value. The icon therefore keeps
    // its place while the bar turns around it.
    m_titleBarGroup->setTransformX((TITLE_BAR_HEIGHT - BORDER) / 2);
    m_titleBarGroup->setTransformY((TITLE_BAR_HEIGHT - BORDER) / 2);
    m_titleBarBackground = rt::make<tk::Rect>();
    stretch(*m_titleBarBackground);
    m_titleBarLine = filledRect(LINE_COLOR);
    m_titleBarLine->setLeft(0);
    m_titleBarLine->setRight(0);
    m_titleBarLine->setBottom(0);
    m_titleBarLine->setHeight(1);
    m_iconButton = rt::make<control::LinkButton>();
    m_iconButton->setId(QStringLiteral("iconButton"));
    m_iconButton->setWidth(ICON_SIZE);
    m_iconButton->setHeight(ICON_SIZE);
    m_iconButton->setLeft((TITLE_BAR_HEIGHT - BORDER - ICON_SIZE) / 2);
    m_iconButton->setVerticalCenter(0);
    m_titleDisplay = rt::make<tk::Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setMaxDisplayedLines(1);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_titleDisplay->setTop(0);
    m_titleDisplay->setBottom(0);
    m_badge = rt::make<tk::Group>();
    m_badge->setRight(GAP);
    m_badge->setVerticalCenter(0);
    m_badge->setHeight(BADGE_HEIGHT);
    m_badgeBackground = filledRect(BADGE_BACKGROUND_COLOR);
    // Half the badge height, 18 / 2 = 9, so the rounding follows BADGE_HEIGHT.
    m_badgeBackground->setRadiusX(BADGE_HEIGHT / 2);
    stretch(*m_badgeBackground);
    m_badgeDisplay = rt::make<tk::Label>();
    m_badgeDisplay->setId(QStringLiteral("badgeDisplay"));
    m_badgeDisplay->setMaxDisplayedLines(1);
    m_badgeDisplay->setStyle(QStringLiteral("fontSize"), 11);
    // The padding on both sides makes the badge as wide as its text plus 12, so a text 20 wide
    // gives a badge 32 wide.
    m_badgeDisplay->setLeft(BADGE_PADDING);
    m_badgeDisplay->setRight(BADGE_PADDING);
    m_badgeDisplay->setVerticalCenter(0);
    m_badge->addElement(m_badgeBackground);
    m_badge->addElement(m_badgeDisplay);
    // Elements are added from back to front: the background goes first, so that the line, icon,
    // title and badge draw over it.
    for (const tk::UIComponentPtr& part : std::initializer_list<tk::UIComponentPtr>{
             m_titleBarBackground, m_titleBarLine, m_iconButton, m_titleDisplay, m_badge})
        m_titleBarGroup->addElement(part);
    addElement(m_titleBarGroup);
}

bool PanelSkin::minimized() const
{
    return currentState() == QStringLiteral("minimized");
}

bool PanelSkin::titleBarTurned() const
{
    // While it turns back from minimised the bar keeps its folded size, so
    // that it turns inside the panel; the redraw at the end unfolds it.
    return minimized() || (playingTransitionEffect() && m_titleBarGroup->rotation() != 0);
}

bool PanelSkin::contentShown() const
{
    return !minimized() && currentState() != QStringLiteral("collapsed");
}

// Runs in both measure and layoutTitleBar, so the icon style and the title's constraints are
// written only when they differ; otherwise each pass could ask for another one. A host that is not
// a container::Panel counts as having neither icon nor badge.
void PanelSkin::showHostContent()
{
    const auto* host = dynamic_cast<const container::Panel*>(hostComponent());
    const rt::Value icon = host ? host->icon() : rt::Value();
    const QString badge = host ? host->badge() : QString();
    if (!m_iconButton->getStyle(QStringLiteral("icon")).strictEquals(icon))
        m_iconButton->setStyle(QStringLiteral("icon"), icon);
    m_iconButton->setVisible(!icon.isNullish());
    m_badgeDisplay->setText(badge);
    // With an icon and an indent of 10 the title starts at 40 + 10 = 50, without an icon at 8 + 10
    // = 18.
    constrain(*m_titleDisplay, tk::Constraint::Left,
              (icon.isNullish() ? TITLE_LEFT : TITLE_LEFT_WITH_ICON) +
                  numberStyle(*this, QStringLiteral("titleBarIndent"), 0));
    // Keeps the title clear of the badge with a gap on either side of it: a badge 30.4 wide
    // reserves 8 + 31 + 8 = 47. The badge text is set above, before this width is read.
    constrain(*m_titleDisplay, tk::Constraint::Right,
              badge.isEmpty() ? GAP : GAP + std::ceil(m_badge->getPreferredBoundsWidth()) + GAP);
    const bool turned = titleBarTurned();
    m_titleDisplay->setVisible(!turned);
    m_titleBarLine->setVisible(!turned);
    m_badge->setVisible(!turned && !badge.isEmpty());
}

void PanelSkin::colourParts()
{
    // The bar is filled only when a colour is asked for; otherwise whatever
    // lies under the panel shows through it.
    const std::uint32_t titleBarColor =
        colorStyle(*this, QStringLiteral("titleBarBackgroundColor"), tk::StyleManager::NOT_A_COLOR);
    if (titleBarColor == tk::StyleManager::NOT_A_COLOR)
        m_titleBarBackground->setFill(nullptr);
    else
        fillWith(*m_titleBarBackground, titleBarColor,
                 numberStyle(*this, QStringLiteral("titleBarBackgroundAlpha"), 1));
    fillWith(*m_badgeBackground, colorStyle(*this, QStringLiteral("badgeBackgroundColor"), BADGE_BACKGROUND_COLOR));
    const std::uint32_t badgeColor = colorStyle(*this, QStringLiteral("badgeColor"), BADGE_COLOR);
    if (colorStyle(*m_badgeDisplay, QStringLiteral("color"), 0) != badgeColor)
        m_badgeDisplay->setStyle(QStringLiteral("color"), badgeColor);
}

void PanelSkin::measure()
{
    // titleBarWidth adds up the title's constraints, so they have to match the host before the
    // base class measures.
    showHostContent();
    tk::PanelSkin::measure();
}

// The width the title needs untruncated, with the room kept on both sides. A title 100 wide with
// an icon, no indent and no badge needs 100 + 40 + 8 = 148.
double PanelSkin::titleBarWidth() const
{
    return m_titleDisplay->getPreferredBoundsWidth() + m_titleDisplay->constraintOffset(tk::Constraint::Left) +
           m_titleDisplay->constraintOffset(tk::Constraint::Right);
}

void PanelSkin::layoutTitleBar(double width, double height)
{
    showHostContent();
    colourParts();
    // Inside the frame; minimised, the bar runs down the left edge, turned
    // about the centre of its icon.
    // While a transition plays, its rotation turns the bar.
    if (!playingTransitionEffect())
        m_titleBarGroup->setRotation(minimized() ? MINIMIZED_ROTATION : 0);
    // The size is given along the bar's own axes, so a turned bar takes its length from the
    // panel's height: in a panel 300 by 200 it is 200 - 2 * BORDER. The lower limit of 0 keeps a
    // panel smaller than its frame from producing negative sizes.
    m_titleBarGroup->setLayoutBoundsSize(std::max(0.0, (titleBarTurned() ? height : width) - 2 * BORDER),
                                         std::min(TITLE_BAR_HEIGHT - BORDER, std::max(0.0, height - 2 * BORDER)),
                                         false);
    m_titleBarGroup->setLayoutBoundsPosition(BORDER, BORDER, false);
}

} // namespace os::ui::skin
