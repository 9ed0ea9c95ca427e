#pragma once

#include "os/ui/mvc/view/Skinnable.h"
#include "tk/skins/Skin.h"

namespace tk {
class Label;
class Rect;
class StyleableTextField;
class UIComponent;
} // namespace tk

namespace os::ui::control::text {

// The base of the flat skins of text fields (the single-line text input and
// the text area): the parts "background" (drawn by the skin helper),
// "textDisplay" and "promptDisplay", and the helper `skinnable`. The padding
// styles go on to the displays, the default size follows the application's
// screen density, and on mobile profiles the skin state drives the prompt
// (there only while the state carries "WithPrompt", made fresh each time)
// and the disabled look (half opacity). Subclasses make and place the
// displays; on mobile profiles they lay them out themselves, elsewhere the
// displays keep the content insets.
class BaseTextSkin : public tk::Skin {
    RT_OBJECT
public:
    BaseTextSkin();
    ~BaseTextSkin() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::UIComponent>& textDisplay() const { return m_textDisplay; }
    const std::shared_ptr<tk::UIComponent>& promptDisplay() const { return m_promptDisplay; }
    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

    // The profile runs the mobile skins (the application controller's isMobile).
    static bool isMobileProfile();
    // The default size by the application's screen density: 240 by 24 at 160
    // and at any density not listed; 176 × 16 (120), 352 × 40 (240), 480 × 56
    // (320), 704 × 80 (480), 960 × 160 (640).
    static double defaultWidthFor(double dpi);
    static double defaultHeightFor(double dpi);

    // The priority of the skins' default handlers: below the ordinary listeners' 0.
    static constexpr int DEFAULT_HANDLER_PRIORITY = -50;
    // "normal", "disabled", "normalWithPrompt" and "disabledWithPrompt", the
    // disabled ones in group "disabledStates".
    static std::vector<tk::StatePtr> textStates();
    // The toolkit's styleable text field, made by its class name (null when
    // the class is not registered).
    static std::shared_ptr<tk::StyleableTextField> newTextField();
    // The prompt of other profiles: a label of up to ten lines, vertically
    // centred, out of the layout and of the pointer's way.
    static std::shared_ptr<tk::Label> newPromptLabel();

    bool paddingChangedFlag() const { return paddingChanged; }
    double defaultWidth() const { return measuredDefaultWidth; }
    double defaultHeight() const { return measuredDefaultHeight; }

    void styleChanged(const QString& styleProp) override;
    // The parts are the skin's members, with or without an id.
    rt::ObjectPtr findPart(const QString& name) const override;

protected:
    virtual std::shared_ptr<tk::UIComponent> createTextDisplay() { return nullptr; }
    virtual void addTextDisplay();
    virtual std::shared_ptr<tk::UIComponent> createPromptDisplay() { return nullptr; }
    virtual void addPromptDisplay();
    // Places the displays; after the background and the insets, on every redraw.
    virtual void layoutContents(double /*width*/, double /*height*/) {}
    // A new skin state: on mobile profiles the alpha and the prompt follow it.
    virtual void commitCurrentSkinState();

    void createChildren() override;
    void commitProperties() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    // The padding style by name (0 when not a number).
    double padding(const QString& name) const;
    // Sets a style of the skin's on a display that takes styles, where the display's own value differs.
    void forwardStyle(tk::UIComponent* display, const QString& name) const;

    bool _isEditing = false;
    bool paddingChanged = false;
    double measuredDefaultWidth = 0;
    double measuredDefaultHeight = 0;

    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::UIComponent> m_textDisplay;
    std::shared_ptr<tk::UIComponent> m_promptDisplay;

private:
    void forwardPaddings();

    mvc::view::Skinnable::Holder m_skinnable{*this};
};

} // namespace os::ui::control::text
