/*
 * Keeps one pop-up shown exactly while three things hold: a pop-up is set, the display flag is on
 * and the anchor has a stage. Changes to any of the three end in sync(), which calls the pop-up
 * manager only when m_shown has to flip. A shown pop-up is then placed by updatePopUpTransform(),
 * which layout passes and the position and width setters also call directly.
 */
#include "tk/popups/PopUpAnchor.h"

#include "rt/core/Class.h"
#include "tk/popups/PopUpManager.h"

namespace tk {

RT_DEFINE_CLASS(PopUpAnchor, "tk.popups::PopUpAnchor", b)
{
    b.base<UIComponent>()
        .property("popUp", &PopUpAnchor::popUp, &PopUpAnchor::setPopUp)
        .property("displayPopUp", &PopUpAnchor::displayPopUp, &PopUpAnchor::setDisplayPopUp)
        .property("popUpPosition", &PopUpAnchor::popUpPosition, &PopUpAnchor::setPopUpPosition)
        .property("popUpWidthMatchesAnchorWidth", &PopUpAnchor::popUpWidthMatchesAnchorWidth,
                  &PopUpAnchor::setPopUpWidthMatchesAnchorWidth);
}

PopUpAnchor::PopUpAnchor() = default;

PopUpAnchor::~PopUpAnchor()
{
    // The pop-up lives in the stage's pop-up layer: it goes with its anchor.
    if (m_shown && m_popUp)
        PopUpManager::getInstance().removePopUp(m_popUp);
}

void PopUpAnchor::setPopUp(const UIComponentPtr& popUp)
{
    if (m_popUp == popUp)
        return;
    // The old pop-up must come down while m_popUp still points to it; after the assignment hide()
    // would ask the manager to remove the new one.
    hide();
    m_popUp = popUp;
    sync();
}

void PopUpAnchor::setDisplayPopUp(bool display)
{
    if (m_displayPopUp == display)
        return;
    m_displayPopUp = display;
    sync();
}

void PopUpAnchor::setPopUpPosition(const QString& position)
{
    if (m_popUpPosition == position)
        return;
    m_popUpPosition = position;
    updatePopUpTransform();
}

void PopUpAnchor::setPopUpWidthMatchesAnchorWidth(bool matches)
{
    if (m_widthMatches == matches)
        return;
    m_widthMatches = matches;
    updatePopUpTransform();
}

void PopUpAnchor::sync()
{
    if (!m_popUp || !m_displayPopUp || !stage()) {
        hide();
        return;
    }
    if (!m_shown) {
        PopUpManager::getInstance().addPopUp(m_popUp, self<DisplayObject>(), false);
        m_shown = true;
    }
    updatePopUpTransform();
}

void PopUpAnchor::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    if (m_popUp)
        PopUpManager::getInstance().removePopUp(m_popUp);
}

void PopUpAnchor::updatePopUpTransform()
{
    if (!m_shown || !m_popUp)
        return;
    // The width goes in before the preferred size is read, because "above", "left" and "center"
    // offset by that size.
    if (m_widthMatches)
        m_popUp->setWidth(width());
    // The pop-up is no child of the anchor, so the anchor's origin is converted out of local
    // coordinates first.
    const QPointF origin = localToGlobal(QPointF(0, 0));
    const double popW = m_popUp->getPreferredBoundsWidth();
    const double popH = m_popUp->getPreferredBoundsHeight();
    // Text that matches no branch, "topLeft" included, leaves the pop-up at the origin. For
    // "center", a 100 wide anchor and a 160 wide pop-up give a shift of -30.
    QPointF at = origin;
    if (m_popUpPosition == QStringLiteral("below"))
        at.ry() += height();
    else if (m_popUpPosition == QStringLiteral("above"))
        at.ry() -= popH;
    else if (m_popUpPosition == QStringLiteral("left"))
        at.rx() -= popW;
    else if (m_popUpPosition == QStringLiteral("right"))
        at.rx() += width();
    else if (m_popUpPosition == QStringLiteral("center"))
        at += QPointF((width() - popW) / 2, (height() - popH) / 2);
    m_popUp->setX(at.x());
    m_popUp->setY(at.y());
}

void PopUpAnchor::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    updatePopUpTransform();
}

void PopUpAnchor::stageChanged(StageRoot* oldStage)
{
    UIComponent::stageChanged(oldStage);
    sync();
}

} // namespace tk
