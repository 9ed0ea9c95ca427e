/*
 * Builds a window's title bar and content area inside the shared frame and lets the window fold to
 * its title bar. The flag m_folded ties the parts together: a click on the icon flips it, may
 * resize the host, and invalidates size and display. The next measure shows or hides the body and
 * reports sizes to match, and updateDisplayList then places the frame, border, icon and title.
 * State changes touch only opacity and the shadow before asking for the same two passes.
 */
#include "os/ui/skin/WindowSkin.h"

#include "os/ui/control/LinkButton.h"
#include "os/ui/window/Window.h"
#include "rt/core/Class.h"
#include "tk/controls/Image.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <algorithm>
#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(WindowSkin, "os.ui.skin::WindowSkin", b)
{
    b.base<FramedSkin>()
        .property("icon", &WindowSkin::icon)
        .property("titleDisplay", &WindowSkin::titleDisplay)
        .property("moveArea", &WindowSkin::moveArea)
        .property("closeButton", &WindowSkin::closeButton)
        .property("contentGroup", &WindowSkin::contentGroup);
}

namespace {
constexpr double EDGE = 4;
constexpr double TITLE_LEFT = 8;
constexpr double CLOSE_BUTTON_SIZE = 24;
constexpr double SHADOW_ALPHA = 0.4;
constexpr double SHADOW_DISTANCE = 3;
} // namespace

WindowSkin::WindowSkin()
{
    std::vector<tk::StatePtr> states;
    // The groups follow from the name: "inactiveWithControlBar" joins both "inactiveGroup" and
    // "withControls", while "disabledWithControlBar" joins only the second and "normal" none.
    for (const char* name : {"normal", "inactive", "disabled", "normalWithControlBar", "inactiveWithControlBar",
                             "disabledWithControlBar"}) {
        const QString state = QString::fromLatin1(name);
        QStringList groups;
        if (state.startsWith(QStringLiteral("inactive")))
            groups << QStringLiteral("inactiveGroup");
        if (withControlBar(state))
            groups << QStringLiteral("withControls");
        states.push_back(rt::make<tk::State>(state, std::vector<tk::IOverridePtr>{}, groups));
    }
    setStates(std::move(states));
    setMinWidth(MIN_SIZE);
    setMinHeight(MIN_SIZE);
    // Taps wait until the skin is complete.
    setMouseEnabled(false);
}

WindowSkin::~WindowSkin() = default;

// Elements added later draw over earlier ones, so the drag area goes in first and the icon, title
// and close button end up above it.
void WindowSkin::fillFrame(tk::Group& /*outer*/)
{
    m_moveArea = rt::make<tk::Group>();
    m_moveArea->setId(QStringLiteral("moveArea"));
    m_moveArea->setLeft(0);
    m_moveArea->setRight(0);
    m_moveArea->setTop(0);
    m_moveArea->setBottom(0);
    topGroup()->addElement(m_moveArea);

    // The icon starts hidden and stays out of the layout even when shown: measure switches its
    // visibility, and updateDisplayList must size and position it by hand.
    m_icon = rt::make<tk::Image>();
    m_icon->setId(QStringLiteral("icon"));
    m_icon->setVisible(false);
    m_icon->setIncludeInLayout(false);
    m_icon->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &WindowSkin::iconClickHandler));
    topGroup()->addElement(m_icon);

    m_titleDisplay = rt::make<tk::Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setMaxDisplayedLines(1);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    // The title covers much of the drag area, so it ignores the mouse and lets presses reach
    // moveArea beneath it.
    m_titleDisplay->setMouseEnabled(false);
    m_titleDisplay->setLeft(TITLE_LEFT);
    // Keeps the title clear of the close button: 24 for the button plus a gap of 4 on each side of
    // it makes 32.
    m_titleDisplay->setRight(CLOSE_BUTTON_SIZE + 2 * EDGE);
    m_titleDisplay->setTop(0);
    m_titleDisplay->setBottom(0);
    topGroup()->addElement(m_titleDisplay);

    auto close = rt::make<control::LinkButton>();
    close->setLabel(QStringLiteral("×"));
    m_closeButton = close;
    m_closeButton->setId(QStringLiteral("closeButton"));
    m_closeButton->setWidth(CLOSE_BUTTON_SIZE);
    m_closeButton->setHeight(CLOSE_BUTTON_SIZE);
    m_closeButton->setRight(EDGE);
    m_closeButton->setVerticalCenter(0);
    topGroup()->addElement(m_closeButton);
    // The title bar is added before the content group, so it comes first in the frame's contents.
    contents()->addElement(topGroup());

    // controlBarAnchor returns this group, so it has to exist before the base class asks where the
    // control bar belongs.
    m_contentGroup = rt::make<tk::Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    m_contentGroup->setPercentHeight(100);
    contents()->addElement(m_contentGroup);

    dropShadow()->setShadowAlpha(SHADOW_ALPHA);
    dropShadow()->setDistance(SHADOW_DISTANCE);
}

// Ends the mouse block set in the constructor. The parts that must keep their own colours are
// listed before the tint is switched on.
void WindowSkin::initializationComplete()
{
    FramedSkin::initializationComplete();
    setMouseEnabled(true);
    setColorizeExclusions({QStringLiteral("background"), QStringLiteral("titleDisplay"), QStringLiteral("contentGroup"),
                           QStringLiteral("border")});
    setUseChromeColor(true);
}

void WindowSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    FramedSkin::stateChanged(oldState, newState, recursive);
    // Matching by prefix covers the control-bar variants too. Every value is written on each
    // change, so leaving an inactive state brings the shadow back to 0.4 at distance 3.
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
    const bool inactive = newState.startsWith(QStringLiteral("inactive"));
    dropShadow()->setShadowAlpha(inactive ? INACTIVE_SHADOW_ALPHA : SHADOW_ALPHA);
    dropShadow()->setDistance(inactive ? INACTIVE_SHADOW_DISTANCE : SHADOW_DISTANCE);
    invalidateSize();
    invalidateDisplayList();
}

void WindowSkin::iconClickHandler(const rt::EventPtr& /*event*/)
{
    m_folded = !m_folded;
    // A window given a height keeps only its title bar while folded, and
    // gets that height back when it unfolds.
    if (auto* host = hostComponent()) {
        if (m_folded) {
            // An explicit height of NaN means the host is sized by measurement, so nothing is
            // forced on it and the measured height alone folds it. A host set to 300 drops to the
            // title bar height here and returns to 300 on the next click.
            m_unfoldedHeight = host->explicitHeight();
            if (!std::isnan(m_unfoldedHeight))
                host->setHeight(TITLE_BAR_HEIGHT);
        } else if (!std::isnan(m_unfoldedHeight)) {
            host->setHeight(m_unfoldedHeight);
        }
        // Needed in both directions: a host without an explicit height changes size only when it
        // is measured again.
        host->invalidateSize();
    }
    invalidateSize();
    invalidateDisplayList();
}

// Visibility is settled before the base class measures, so that a folded body adds nothing to the
// measured size.
void WindowSkin::measure()
{
    for (const tk::GroupPtr& part : {m_contentGroup, bottomGroup()}) {
        if (!part)
            continue;
        part->setVisible(!m_folded);
        part->setIncludeInLayout(!m_folded);
    }
    // A host that is not a Window, or one with no icon set, leaves the icon hidden, and the title
    // then starts further left.
    const auto* host = dynamic_cast<const window::Window*>(hostComponent());
    const bool icon = host && !host->icon().isNullish();
    m_icon->setVisible(icon);
    if (icon)
        m_icon->setSource(host->icon());
    FramedSkin::measure();
    // Folded, the title bar alone: below the least size of an open window.
    const double least = m_folded ? TITLE_BAR_HEIGHT : MIN_SIZE;
    setMinHeight(least);
    // The width keeps its floor of 100 even when folded; only the height limits drop to the title
    // bar.
    setMeasuredWidth(std::max(measuredWidth(), MIN_SIZE));
    setMeasuredHeight(m_folded ? TITLE_BAR_HEIGHT : std::max(measuredHeight(), MIN_SIZE));
    setMeasuredMinWidth(MIN_SIZE);
    setMeasuredMinHeight(least);
}

void WindowSkin::updateDisplayList(double width, double height)
{
    placeFrame(m_folded ? 0 : 1, TITLE_BAR_HEIGHT);
    border()->setVisible(!m_folded);
    m_icon->setLayoutBoundsSize(ICON_SIZE, ICON_SIZE);
    m_icon->setLayoutBoundsPosition(EDGE, (TITLE_BAR_HEIGHT - ICON_SIZE) / 2);
    // With an icon the title starts at 4 + 24 + 4 = 32, otherwise at 8. Visibility was decided in
    // measure, and the offset is set before the base class lays out the children.
    m_titleDisplay->setLeft(m_icon->visible() ? EDGE + ICON_SIZE + EDGE : TITLE_LEFT);
    FramedSkin::updateDisplayList(width, height);
}

} // namespace os::ui::skin
