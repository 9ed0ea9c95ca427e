#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/IRotationAdapter.h"

namespace tk {
class MouseEvent;
class Rotate3D;
class UIComponent;
} // namespace tk

namespace os::ui::mvc::adapter {

// Flips the controller's view like a card: the front face is the view's
// "mainGroup" part, the back face its "layerGroup" part (both looked up on
// first read, both settable). The whole view turns by 180 degrees, about
// its vertical axis for "leftToRight" and "rightToLeft", about its
// horizontal one for "topToBottom" and "bottomToTop"; past half the flip's
// duration the face shown is hidden and the other one shown; at the end
// `direction` turns into its opposite and the controller dispatches
// "rotate" (an ActionEvent whose data is whether the faces were swapped).
// The flip is a tk::Rotate3D with the toolkit's own duration and easing.
// A flip asked while one plays is ignored.
//
// At the controller's creation complete (heard once) the faces are prepared:
// the transform centres of the view and both faces go to their middles, the
// back face is hidden and turned so that it reads correctly once the view
// has turned, and the direction is recorded (`rotated` tells whether the
// back is shown). With the trigger "swapTrigger" and `rotatable` on, a
// press inside the view followed by the pointer leaving it with the button
// still held flips it; turning `rotatable` on or off later arms or disarms
// that gesture. An adapter made after its view's creation completed never
// prepares the faces.
//
// The faces and the view are seen, not owned. Each bindable value announces
// "propertyChange" on a real change.
class RotationAdapter : public ControllerAdapter, public virtual IRotationAdapter {
    RT_OBJECT
public:
    static inline const QString TOP_TO_BOTTOM = QStringLiteral("topToBottom");
    static inline const QString BOTTOM_TO_TOP = QStringLiteral("bottomToTop");
    static inline const QString LEFT_TO_RIGHT = QStringLiteral("leftToRight");
    static inline const QString RIGHT_TO_LEFT = QStringLiteral("rightToLeft");
    static inline const QString SWAP_TRIGGER = QStringLiteral("swapTrigger");

    explicit RotationAdapter(const controller::IControllerPtr& controller = nullptr);
    ~RotationAdapter() override;

    QString direction() const override { return m_direction; }
    void setDirection(const QString& direction) override;
    QString trigger() const { return m_trigger; }
    void setTrigger(const QString& trigger);
    bool rotatable() const override { return m_rotatable; }
    void setRotatable(bool rotatable) override;
    bool rotated() const override;
    std::shared_ptr<tk::UIComponent> frontView() const;
    void setFrontView(const std::shared_ptr<tk::UIComponent>& view);
    std::shared_ptr<tk::UIComponent> backView() const;
    void setBackView(const std::shared_ptr<tk::UIComponent>& view);

    void rotate(const rt::Value& argument = rt::Value()) override;
    void playEffect(const QString& direction);
    virtual void creationComplete(const rt::EventPtr& event);
    void controllerChange(const rt::EventPtr& event) override;

    // The opposite of a direction ("leftToRight" and "rightToLeft", "topToBottom" and "bottomToTop").
    static QString opposite(const QString& direction);

protected:
    // Prepares a new flip of the view for a direction.
    virtual void initEffect(const QString& direction);

    QString m_initDirection;

private:
    std::shared_ptr<tk::UIComponent> viewComponent() const;
    std::shared_ptr<tk::UIComponent> face(const char* part) const;
    void armGesture(bool armed);
    void creationCompleteHandler(const rt::EventPtr& event);
    void effectUpdateHandler(const rt::EventPtr& event);
    void effectEndHandler(const rt::EventPtr& event);
    void mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void mouseOutHandler(const std::shared_ptr<tk::MouseEvent>& event);

    QString m_direction = LEFT_TO_RIGHT;
    QString m_trigger = SWAP_TRIGGER;
    bool m_rotatable = false;
    mutable std::weak_ptr<tk::UIComponent> m_frontView;
    mutable std::weak_ptr<tk::UIComponent> m_backView;
    std::shared_ptr<tk::Rotate3D> m_effect;
    bool m_played = false;
};

using RotationAdapterPtr = std::shared_ptr<RotationAdapter>;

} // namespace os::ui::mvc::adapter
