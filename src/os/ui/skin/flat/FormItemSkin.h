#pragma once

#include "os/ui/mvc/view/Skinnable.h"
#include "tk/skins/Skin.h"

namespace tk {
class BitmapImage;
class Label;
class Rect;
} // namespace tk

namespace os::ui::skin::flat {

// The flat skin of a form row. The parts sit in four constraint columns
// (`sequenceCol`, `labelCol`, `contentCol` and `helpCol`) on one row (`row1`):
// the sequence label, the label, the content and, in the help column, the
// indicator group followed by the help content or, in the error states, the
// error text. The background is drawn by the skin helper.
//
// States: "normal", "disabled", "error", "required", "requiredAndDisabled"
// and "requiredAndError", in the groups "disabledStates", "errorStates" and
// "requiredStates". The indicator shows in the required and error states,
// its picture from the style "errorIndicatorSource" or
// "requiredIndicatorSource" and its tip `requiredToolTip` (empty while in
// error). The indicator, the help content and the error text are each made
// the first time a state shows them and kept, off the skin, while a state
// hides them. The disabled states are half transparent.
class FormItemSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double LABEL_WIDTH = 80;
    static constexpr double INDICATOR_SIZE = 16;
    static constexpr double GAP = 6;

    FormItemSkin();
    ~FormItemSkin() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::Label>& sequenceLabelDisplay() const { return m_sequenceLabelDisplay; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }
    const tk::GroupPtr& indicatorGroup() const { return m_indicatorGroup; }
    // Null until a state showed them.
    const std::shared_ptr<tk::BitmapImage>& indicatorDisplay() const { return m_indicatorDisplay; }
    const tk::GroupPtr& helpContentGroup() const { return m_helpContentGroup; }
    const std::shared_ptr<tk::Label>& errorTextDisplay() const { return m_errorTextDisplay; }

    // The indicator's tip in the required states; set to the text
    // "formItemRequired" of the bundle "components" once the skin is complete.
    const QString& requiredToolTip() const { return m_requiredToolTip; }
    void setRequiredToolTip(const QString& tip);

    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    bool inGroup(const QString& group) const;
    // Puts the parts of the current state on the skin and takes the others off.
    void showState();
    void showIndicatorTip();
    // Adds `part` right after the indicator group unless it is there already.
    void placeAfterIndicators(const tk::UIComponentPtr& part);
    static void removeFromParent(const tk::UIComponentPtr& part);

    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Label> m_sequenceLabelDisplay;
    std::shared_ptr<tk::Label> m_labelDisplay;
    tk::GroupPtr m_contentGroup;
    tk::GroupPtr m_indicatorGroup;
    std::shared_ptr<tk::BitmapImage> m_indicatorDisplay;
    tk::GroupPtr m_helpContentGroup;
    std::shared_ptr<tk::Label> m_errorTextDisplay;
    QString m_requiredToolTip;
    mvc::view::Skinnable::Holder m_skinnable{*this};
};

} // namespace os::ui::skin::flat
