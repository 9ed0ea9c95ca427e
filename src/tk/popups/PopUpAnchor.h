#pragma once

#include "tk/core/UIComponent.h"

namespace tk {

// Holds a pop-up in place of a control's drop-down: while `displayPopUp` is
// true and the anchor is on a stage, `popUp` shows through the pop-up
// manager, placed by `popUpPosition` against the anchor's bounds ("below"
// the default, "above", "left", "right", "center", "topLeft": at the
// anchor's origin) and, with popUpWidthMatchesAnchorWidth, as wide as the
// anchor. Turning it off, leaving the stage or replacing the pop-up takes it
// away. The anchor owns its pop-up.
class PopUpAnchor : public UIComponent {
    RT_OBJECT
public:
    PopUpAnchor();
    ~PopUpAnchor() override;

    const UIComponentPtr& popUp() const { return m_popUp; }
    void setPopUp(const UIComponentPtr& popUp);
    bool displayPopUp() const { return m_displayPopUp; }
    void setDisplayPopUp(bool display);
    const QString& popUpPosition() const { return m_popUpPosition; }
    void setPopUpPosition(const QString& position);
    bool popUpWidthMatchesAnchorWidth() const { return m_widthMatches; }
    void setPopUpWidthMatchesAnchorWidth(bool matches);

    // Places a shown pop-up again (after the anchor moved or resized).
    void updatePopUpTransform();

protected:
    void updateDisplayList(double width, double height) override;
    void stageChanged(StageRoot* oldStage) override;

private:
    void sync();
    void hide();

    UIComponentPtr m_popUp;
    bool m_displayPopUp = false;
    bool m_shown = false;
    QString m_popUpPosition = QStringLiteral("below");
    bool m_widthMatches = false;
};

using PopUpAnchorPtr = std::shared_ptr<PopUpAnchor>;

} // namespace tk
