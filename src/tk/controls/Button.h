#pragma once

#include "tk/skins/SkinnableComponent.h"

namespace tk {

class MouseEvent;

// A push button: a caption (`label`, shown by the skin's "labelDisplay"
// part) and an optional icon (the "icon" style, shown by "iconDisplay").
// Skin states: "up", "over" (the pointer is over it, or it is pressed and
// the pointer has left it), "down" (pressed with the pointer over it) and
// "disabled".
//
// The button is the target of its own pointer input (its children take
// none), so a press and release anywhere on it make one click. A release
// over the button after a press on it calls buttonReleased() before the
// click is dispatched; a disabled button swallows its clicks. When a
// scroller turns the press into a drag ("touchInteractionStart"), the press
// is forgotten: the button goes back up and nothing is released.
class Button : public SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString CONTENT_CHANGE = QStringLiteral("contentChange");

    Button();
    ~Button() override;

    const QString& label() const { return m_label; }
    // Raises "contentChange" when the caption changes.
    virtual void setLabel(const QString& label);

    bool hovered() const { return m_hovered; }
    // Pressed, with the pointer still over the button.
    bool isDown() const { return m_captured && m_hovered; }

    QString getCurrentSkinState() const override;
    void setEnabled(bool enabled) override;

protected:
    // A press on the button was released over it; the click follows.
    virtual void buttonReleased() {}

    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void rollOverHandler(const std::shared_ptr<MouseEvent>& event);
    void rollOutHandler(const std::shared_ptr<MouseEvent>& event);
    void mouseDownHandler(const std::shared_ptr<MouseEvent>& event);
    void stageMouseUpHandler(const std::shared_ptr<MouseEvent>& event);
    void clickHandler(const std::shared_ptr<MouseEvent>& event);
    void touchInteractionStartHandler(const rt::EventPtr& event);
    void setHovered(bool hovered);
    void setCaptured(bool captured);

    QString m_label;
    bool m_hovered = false;
    bool m_captured = false;
    // The stage listened to while pressed (for the release anywhere).
    std::weak_ptr<rt::Object> m_captureStage;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace tk
