/*
 * Adds a move area and a close button to the panel skin and lays both out by hand over the title
 * bar. The constructor sets up the six states with their groups, and the layout reads the current
 * state to decide how strongly the title shows. Both parts are made in createChildren(), which
 * must run before updateDisplayList() uses them without a null check.
 */
#include "tk/skins/TitleWindowSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(TitleWindowSkin, "tk.skins::TitleWindowSkin", b)
{
    b.base<PanelSkin>();
}

namespace {
constexpr double CLOSE_BUTTON_SIZE = 24;
} // namespace

TitleWindowSkin::TitleWindowSkin()
{
    std::vector<StatePtr> states;
    for (const char* name : {"normal", "inactive", "disabled", "normalWithControlBar", "inactiveWithControlBar",
                             "disabledWithControlBar"}) {
        const QString state = QString::fromLatin1(name);
        QStringList groups;
        // Groups follow from the name: "inactiveWithControlBar" gets both groups,
        // "disabledWithControlBar" only "withControls", and "normal" none. A new state name must
        // keep these prefixes and suffixes to join them.
        if (state.startsWith(QStringLiteral("inactive")))
            groups << QStringLiteral("inactiveGroup");
        if (state.endsWith(QStringLiteral("WithControlBar")))
            groups << QStringLiteral("withControls");
        states.push_back(rt::make<State>(state, std::vector<IOverridePtr>{}, groups));
    }
    setStates(std::move(states));
}

TitleWindowSkin::~TitleWindowSkin() = default;

void TitleWindowSkin::createChildren()
{
    PanelSkin::createChildren();
    m_moveArea = rt::make<Group>();
    m_moveArea->setId(QStringLiteral("moveArea"));
    // Added after the panel's own children and before the close button, so the button lies on top
    // and is not covered by the move area.
    addElement(m_moveArea);
    m_closeButton = createCloseButton();
    // Set after createCloseButton() returns, so a button from an override gets the id too. An
    // override must not return null.
    m_closeButton->setId(QStringLiteral("closeButton"));
    addElement(m_closeButton);
}

std::shared_ptr<Button> TitleWindowSkin::createCloseButton()
{
    auto button = rt::make<Button>();
    button->setLabel(QStringLiteral("×"));
    return button;
}

void TitleWindowSkin::measure()
{
    PanelSkin::measure();
    setMeasuredWidth(std::max(measuredWidth(), MIN_SIZE));
    setMeasuredHeight(std::max(measuredHeight(), MIN_SIZE));
    // The minimum is fixed at MIN_SIZE, however large the content measures.
    setMeasuredMinWidth(MIN_SIZE);
    setMeasuredMinHeight(MIN_SIZE);
}

void TitleWindowSkin::updateDisplayList(double width, double height)
{
    PanelSkin::updateDisplayList(width, height);
    // Set on every pass, so the title returns to full strength once an inactive state is left.
    titleDisplay()->setAlpha(currentState().startsWith(QStringLiteral("inactive")) ? 0.5 : 1);
    m_moveArea->setLayoutBoundsSize(width, TITLE_BAR_HEIGHT);
    m_moveArea->setLayoutBoundsPosition(0, 0);
    m_closeButton->setLayoutBoundsSize(CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE);
    // Leaves 4 units to the right of the button and centres it in the bar's height: at a width of
    // 300 it starts at 300 - 24 - 4 = 272.
    m_closeButton->setLayoutBoundsPosition(width - CLOSE_BUTTON_SIZE - 4, (TITLE_BAR_HEIGHT - CLOSE_BUTTON_SIZE) / 2);
}

} // namespace tk
