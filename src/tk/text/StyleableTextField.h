#pragma once

#include "tk/core/UIComponent.h"

#include <QFont>
#include <QRectF>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <optional>

namespace tk {

// The light-weight text field of the mobile skins: text painted from a
// QTextLayout, in the font of the styles "fontSize", "fontFamily",
// "fontWeight", "fontStyle" and colour "color". "lineBreak" "explicit" breaks
// lines only at line ends; otherwise a multi-line field wraps at its width.
//
// The text sits inside a gutter of TEXT_WIDTH_PADDING across and
// TEXT_HEIGHT_PADDING down (half on each side) and the left and right
// margins. textWidth and textHeight are the laid-out lines alone; the
// measured size adds gutter and margins. Lines are counted from 0; the
// vertical line scroll counts the first shown line from 1; the horizontal
// scroll is in pixels. Character bounds and points are in the field's own
// coordinates, as if it were not scrolled.
//
// Events: "change" after an edit by the user (never for a `text` set by the
// program), "editableChanged", "scroll" when either scroll changes, and the
// soft keyboard's notices (SoftKeyboardEvent), which
// requestSoftKeyboard/dismissSoftKeyboard simulate here.
class StyleableTextField : public UIComponent {
    RT_OBJECT
public:
    // The room the field leaves around its text (its gutter, both sides together).
    static constexpr double TEXT_WIDTH_PADDING = 5;
    static constexpr double TEXT_HEIGHT_PADDING = 4;
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString EDITABLE_CHANGED = QStringLiteral("editableChanged");
    static inline const QString SCROLL = QStringLiteral("scroll");

    struct LineMetrics {
        double x = 0;
        double width = 0;
        double height = 0;
        double ascent = 0;
        double descent = 0;
    };

    StyleableTextField();
    ~StyleableTextField() override;

    const QString& text() const { return m_text; }
    // Sets the text without "change"; the selection is kept within it.
    void setText(const QString& text);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    double leftMargin() const { return m_leftMargin; }
    double rightMargin() const { return m_rightMargin; }
    void setLeftMargin(double margin);
    void setRightMargin(double margin);

    // The font the styles name now, and the "color" style as 0xRRGGBB (black when unset).
    QFont font() const;
    std::uint32_t textColor() const;
    // Applies pending style changes now (the font and the line breaking).
    void commitStyles();

    double textWidth() const;
    double textHeight() const;
    // The text's size with gutter and margins: what the field measures.
    double measuredTextWidth() const { return textWidth() + TEXT_WIDTH_PADDING + m_leftMargin + m_rightMargin; }
    double measuredTextHeight() const { return textHeight() + TEXT_HEIGHT_PADDING; }
    // The height of one line of this font whatever the text (as "Wj" measures).
    double fontLineHeight() const;

    int numLines() const;
    LineMetrics getLineMetrics(int lineIndex) const;
    // The line under a point, or -1 off the text.
    int getLineIndexAtPoint(double x, double y) const;
    int getLineIndexOfChar(int charIndex) const;
    // The box of one character; none past the text's end.
    std::optional<QRectF> getCharBoundaries(int charIndex) const;
    // Where a caret before `charIndex` stands (its line's height, no width);
    // valid at the text's end, where no character has bounds.
    std::optional<QRectF> getCaretBoundaries(int charIndex) const;

    int scrollV() const { return m_scrollV; }
    void setScrollV(int line);
    // The last first line that still fills the field.
    int maxScrollV() const;
    double scrollH() const { return m_scrollH; }
    void setScrollH(double pixels);

    int selectionAnchorPosition() const { return m_anchor; }
    int selectionActivePosition() const { return m_active; }
    void selectRange(int anchorIndex, int activeIndex);
    // An edit by the user: the selection is replaced by `text` and the caret
    // follows it; "change" follows. Nothing happens when not editable.
    void insertText(const QString& text);
    // An edit the user made in a native editor over the field: its whole text
    // and caret; "change" follows when the text differs.
    void setTypedText(const QString& text, int anchorIndex, int activeIndex);

    // Called to bring a selection into view (anchor, active); without one the field scrolls itself.
    void setScrollToRangeDelegate(std::function<void(int, int)> delegate) { m_scrollToRange = std::move(delegate); }
    void scrollToRange(int anchorIndex, int activeIndex);

    // The soft keyboard, simulated: "softKeyboardActivating" (cancelable); unless
    // prevented the stage takes `keyboardRect` and "softKeyboardActivate" follows.
    bool requestSoftKeyboard(const QRectF& keyboardRect);
    void dismissSoftKeyboard();

    void styleChanged(const QString& styleProp) override;
    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    // The lines for the width the field has now (laid out again only when text, font or width changed).
    const QTextLayout& layout() const;
    double wrapWidth() const;
    void textChanged();
    QTextLine lineAt(int lineIndex) const;

    QString m_text;
    bool m_editable = true;
    bool m_multiline = false;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    int m_scrollV = 1;
    double m_scrollH = 0;
    int m_anchor = 0;
    int m_active = 0;
    bool m_keyboardUp = false;
    std::function<void(int, int)> m_scrollToRange;

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable double m_layoutWidth = -1;
    mutable QFont m_font;
    mutable bool m_fontValid = false;
};

using StyleableTextFieldPtr = std::shared_ptr<StyleableTextField>;

} // namespace tk
