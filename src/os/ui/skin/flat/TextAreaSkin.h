#pragma once

#include "os/ui/control/text/BaseTextSkin.h"

#include <QRectF>

#include <cmath>
#include <limits>
#include <optional>

namespace tk {
class Group;
class KeyboardEvent;
class Scroller;
class SoftKeyboardEvent;
class StyleableTextField;
} // namespace tk

namespace os::ui::skin::flat {

// The flat skin of the multi-line text area. States "normal", "disabled",
// "normalWithPrompt" and "disabledWithPrompt" (the disabled ones in group
// "disabledStates", half transparent).
//
// On mobile profiles the text is one tall styleable text field inside a
// clipping group that `scroller` scrolls: the field grows with its text (at
// least the inner height, inside the paddings), the caret is brought into
// view after the text's height changed or an arrow key moved it, and
// "caretBoundsChange" (bubbling, in the skin's coordinates) reports the
// caret's bounds when its line's top or bottom changed and when the soft
// keyboard comes up. On iOS the field shrinks to the inner height while the
// keyboard is up (it then scrolls itself by lines) and grows back after,
// keeping the first visible line both ways. A prompt showing is laid out
// over the inner area and leaves the field as it was.
//
// Elsewhere the toolkit's field is the scrolled text and the skin only hands
// on "lineBreak" and "verticalAlign".
class TextAreaSkin : public control::text::BaseTextSkin {
    RT_OBJECT
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // The field's right margin on iOS, whatever "paddingRight" says.
    static inline double IOS_RIGHT_MARGIN_320 = 19;
    static inline double IOS_RIGHT_MARGIN_160_SCALED_TO_320 = 9.4;
    static inline double IOS_RIGHT_MARGIN_160 = 20.6;
    // The iOS right margin for a device density (0: none exposed) and the application's.
    static double iosRightMarginFor(double runtimeDpi, double applicationDpi);

    TextAreaSkin();
    ~TextAreaSkin() override;

    const std::shared_ptr<tk::Scroller>& scroller() const { return m_scroller; }
    void setScroller(const std::shared_ptr<tk::Scroller>& scroller);
    // The clipping group the scroller scrolls (mobile profiles).
    const std::shared_ptr<tk::Group>& textDisplayGroup() const { return m_textDisplayGroup; }
    // The skin width of the last layout that sized the field (NaN before it).
    double oldUnscaledWidth = NaN;

    // Brings the smaller of the two indexes into view (the field's scroll-to-range hook).
    void scrollToRange(int anchorIndex, int activeIndex);

    bool textDisplayTall() const { return isTextDisplayTall; }

    rt::ObjectPtr findPart(const QString& name) const override;
    void styleChanged(const QString& styleProp) override;

protected:
    std::shared_ptr<tk::UIComponent> createTextDisplay() override;
    void addTextDisplay() override;
    std::shared_ptr<tk::UIComponent> createPromptDisplay() override;
    void addPromptDisplay() override;
    void commitProperties() override;
    void measure() override;
    void layoutContents(double width, double height) override;

private:
    tk::StyleableTextField* field() const;
    bool explicitLineBreak() const;
    // The caret's bounds and line in the field (step one of bringing it into view).
    std::optional<QRectF> caretBounds(int* line = nullptr) const;
    void clampScrollPosition();
    void bringCaretIntoView(double height, double textHeight, double innerHeight);
    void reportCaretBounds(const std::optional<QRectF>& fieldBounds);
    void forwardToDisplays(const QString& name);

    void textChangeHandler(const rt::EventPtr& event);
    void textScrollHandler(const rt::EventPtr& event);
    void textUpdateCompleteHandler(const rt::EventPtr& event);
    void keyDownHandler(const std::shared_ptr<tk::KeyboardEvent>& event);
    void softKeyboardActivatingHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& event);
    void softKeyboardActivateHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& event);
    void softKeyboardDeactivateHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& event);

    bool lineBreakChanged = false;
    bool verticalAlignChanged = false;
    std::shared_ptr<tk::Scroller> m_scroller;
    std::shared_ptr<tk::Group> m_textDisplayGroup;
    bool invalidateCaretPosition = true;
    double lastTextHeight = NaN;
    // The text's height the last measure took: a layout that finds another
    // (the text wrapped anew, or changed) measures again.
    double m_measuredTextHeight = NaN;
    double lastTextWidth = NaN;
    bool isTextDisplayTall = true;
    bool growTextDisplay = false;
    bool shrinkTextDisplay = false;
    std::optional<QRectF> oldCaretBounds;
    // Carried from the start of an iOS shrink or grow to its end.
    int m_firstLineAfterShrink = 1;
    QRectF m_growBounds;
};

} // namespace os::ui::skin::flat
