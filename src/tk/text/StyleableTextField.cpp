/*
 * Lays out, measures, scrolls, edits and paints plain text through one cached QTextLayout. Changes
 * to the text, the margins, the multi-line flag or a layout-affecting style go through
 * textChanged(), which drops the layout and invalidates size, display list and paint; layout()
 * builds it again when a query, measure() or paintContent() next needs it. Line, character and
 * caret queries all read that same layout. Scroll and selection are separate state that
 * textChanged() leaves alone, so setText() clamps the selection itself and updateDisplayList()
 * pulls the vertical scroll back into range.
 */
#include "tk/text/StyleableTextField.h"

#include "rt/core/Class.h"
#include "tk/display/StageRoot.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/graphics/Canvas.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

#include <QFontMetricsF>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(StyleableTextField, "tk.text::StyleableTextField", b)
{
    b.base<UIComponent>()
        .property("text", &StyleableTextField::text, &StyleableTextField::setText)
        .property("editable", &StyleableTextField::editable, &StyleableTextField::setEditable)
        .property("multiline", &StyleableTextField::multiline, &StyleableTextField::setMultiline)
        .property("scrollV", &StyleableTextField::scrollV, &StyleableTextField::setScrollV)
        .property("scrollH", &StyleableTextField::scrollH, &StyleableTextField::setScrollH)
        .property("numLines", &StyleableTextField::numLines);
}

StyleableTextField::StyleableTextField() = default;

StyleableTextField::~StyleableTextField() = default;

void StyleableTextField::setText(const QString& text)
{
    if (!assign(m_text, text))
        return;
    // Both selection ends must stay within 0..size, since insertText() replaces the range between
    // them: with the anchor at 8, a new text of 4 characters moves it to 4.
    m_anchor = std::min<int>(m_anchor, m_text.size());
    m_active = std::min<int>(m_active, m_text.size());
    textChanged();
}

void StyleableTextField::setEditable(bool editable)
{
    if (!assign(m_editable, editable))
        return;
    if (hasEventListener(EDITABLE_CHANGED))
        dispatchEvent(rt::makeEvent(EDITABLE_CHANGED));
}

void StyleableTextField::setMultiline(bool multiline)
{
    // The explicit reset matters: with "lineBreak" "explicit", wrapWidth() is -1 before and after
    // the switch, so layout() would not notice that line ends are now treated differently.
    if (assign(m_multiline, multiline))
        textChanged();
}

void StyleableTextField::setLeftMargin(double margin)
{
    if (assign(m_leftMargin, margin))
        textChanged();
}

void StyleableTextField::setRightMargin(double margin)
{
    if (assign(m_rightMargin, margin))
        textChanged();
}

void StyleableTextField::textChanged()
{
    // layout() compares only the wrap width, so a change of text or font has to drop the cached
    // layout here or the old lines would stay in use.
    m_layout.reset();
    invalidateSize();
    invalidateDisplayList();
    invalidatePaint();
}

void StyleableTextField::styleChanged(const QString& styleProp)
{
    UIComponent::styleChanged(styleProp);
    // textColor() is read at paint time and is no part of the layout, so a new colour needs a
    // repaint only.
    if (styleProp == QLatin1String("color"))
        invalidatePaint();
    // Colour and alignment aside, the text styles change how the text lays out.
    if (!Label::isTextStyle(styleProp) || styleProp == QLatin1String("color") ||
        styleProp == QLatin1String("textAlign") || styleProp == QLatin1String("verticalAlign"))
        return;
    m_fontValid = false;
    textChanged();
}

void StyleableTextField::commitStyles()
{
    // Styles are read when they are used; what a change left stale goes now.
    (void)font();
    (void)layout();
}

// Resolved on first use and kept until styleChanged() clears m_fontValid, so repeated measuring
// and painting does not look the styles up again.
QFont StyleableTextField::font() const
{
    if (!m_fontValid) {
        m_font = Label::styledFont(*this);
        m_fontValid = true;
    }
    return m_font;
}

std::uint32_t StyleableTextField::textColor() const
{
    const std::uint32_t rgb = StyleManager::getColorName(getStyle(QStringLiteral("color")));
    return rgb == StyleManager::NOT_A_COLOR ? 0x000000u : rgb;
}

// Returns -1 when lines are not to be wrapped: single-line field, "explicit" line breaks, or no
// width yet. Otherwise it is the room between gutter and margins, at least 1: a width of 105 with
// margins of 10 and 20 leaves 105 - 5 - 10 - 20 = 70.
double StyleableTextField::wrapWidth() const
{
    const bool wraps = m_multiline && getStyle(QStringLiteral("lineBreak")).toString() != QLatin1String("explicit");
    // An explicit width goes before the current one, so measure() breaks lines for the requested
    // width even while width() still differs.
    const double w = !std::isnan(explicitWidth()) ? explicitWidth() : width();
    if (!wraps || w <= 0)
        return -1;
    return std::max(1.0, w - TEXT_WIDTH_PADDING - m_leftMargin - m_rightMargin);
}

const QTextLayout& StyleableTextField::layout() const
{
    const double wrap = wrapWidth();
    // The pointer test is needed as well as the width test, because m_layoutWidth starts at -1,
    // which is also the value for unwrapped text.
    if (m_layout && wrap == m_layoutWidth)
        return *m_layout;
    // Line ends become line separators of the same length, so that character
    // indexes of the layout are those of the text.
    QString shown = m_text;
    if (m_multiline)
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    else
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_layout = std::make_unique<QTextLayout>(shown, font());
    QTextOption option;
    option.setWrapMode(wrap < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    double y = 0;
    // Each line needs its width before its height is known and before the next createLine(), which
    // continues where this line's text ended. y adds up the heights, so the lines stack from 0
    // without gutter or scroll.
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        if (wrap >= 0)
            line.setLineWidth(wrap);
        else
            line.setLineWidth(1e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    m_layoutWidth = wrap;
    return *m_layout;
}

QTextLine StyleableTextField::lineAt(int lineIndex) const
{
    const QTextLayout& l = layout();
    if (lineIndex < 0 || lineIndex >= l.lineCount())
        return {};
    return l.lineAt(lineIndex);
}

double StyleableTextField::textWidth() const
{
    const QTextLayout& l = layout();
    double widest = 0;
    for (int i = 0; i < l.lineCount(); ++i)
        widest = std::max(widest, l.lineAt(i).naturalTextWidth());
    return std::ceil(widest);
}

double StyleableTextField::textHeight() const
{
    const QTextLayout& l = layout();
    // An empty text still takes the height of one line, so the field does not collapse when it is
    // cleared.
    if (m_text.isEmpty())
        return std::ceil(fontLineHeight());
    double bottom = 0;
    for (int i = 0; i < l.lineCount(); ++i)
        bottom = std::max(bottom, l.lineAt(i).y() + l.lineAt(i).height());
    return std::ceil(bottom);
}

double StyleableTextField::fontLineHeight() const
{
    const QFontMetricsF metrics(font());
    return metrics.ascent() + metrics.descent();
}

int StyleableTextField::numLines() const
{
    return std::max(1, layout().lineCount());
}

StyleableTextField::LineMetrics StyleableTextField::getLineMetrics(int lineIndex) const
{
    const QTextLine line = lineAt(lineIndex);
    // An index outside the lines gives the font's own metrics with zero width rather than an
    // error, so callers get a usable line height even then.
    if (!line.isValid()) {
        const QFontMetricsF metrics(font());
        return {0, 0, metrics.ascent() + metrics.descent(), metrics.ascent(), metrics.descent()};
    }
    return {line.x(), line.naturalTextWidth(), line.height(), line.ascent(), line.descent()};
}

int StyleableTextField::getLineIndexAtPoint(double x, double y) const
{
    // Any point across the field's width (gutter and margins included) names the line at its height.
    const double ty = std::max(0.0, y - TEXT_HEIGHT_PADDING / 2);
    const QTextLayout& l = layout();
    if (x < 0 || y < 0 || (width() > 0 && x > width()))
        return -1;
    for (int i = 0; i < l.lineCount(); ++i) {
        const QTextLine line = l.lineAt(i);
        // The lower edge is excluded, so a point on the border between two lines belongs to the
        // lower one.
        if (ty >= line.y() && ty < line.y() + line.height())
            return i;
    }
    return -1;
}

int StyleableTextField::getLineIndexOfChar(int charIndex) const
{
    // The index equal to the text's size is accepted, as that is where a caret at the end stands;
    // anything beyond gives -1.
    if (charIndex < 0 || charIndex > m_text.size())
        return -1;
    const QTextLayout& l = layout();
    const QTextLine line = l.lineForTextPosition(charIndex);
    if (line.isValid())
        return line.lineNumber();
    return l.lineCount() > 0 ? l.lineCount() - 1 : 0;
}

std::optional<QRectF> StyleableTextField::getCharBoundaries(int charIndex) const
{
    if (charIndex < 0 || charIndex >= m_text.size())
        return std::nullopt;
    const QTextLine line = layout().lineForTextPosition(charIndex);
    if (!line.isValid())
        return std::nullopt;
    const double left = line.cursorToX(charIndex);
    // A line end has the width of nothing, at the end of its line.
    const double right = m_text.at(charIndex) == QLatin1Char('\n') ? left : line.cursorToX(charIndex + 1);
    // In right-to-left text the x of the next cursor position is smaller, hence the minimum for
    // the left edge and the absolute difference for the width.
    return QRectF(TEXT_WIDTH_PADDING / 2 + m_leftMargin + std::min(left, right), TEXT_HEIGHT_PADDING / 2 + line.y(),
                  std::abs(right - left), line.height());
}

std::optional<QRectF> StyleableTextField::getCaretBoundaries(int charIndex) const
{
    if (charIndex < 0 || charIndex > m_text.size())
        return std::nullopt;
    const QTextLayout& l = layout();
    QTextLine line = l.lineForTextPosition(charIndex);
    if (!line.isValid() && l.lineCount() > 0)
        line = l.lineAt(l.lineCount() - 1);
    // Without a line to stand on, the caret goes to the text's origin inside gutter and margin,
    // one font line high.
    if (!line.isValid())
        return QRectF(TEXT_WIDTH_PADDING / 2 + m_leftMargin, TEXT_HEIGHT_PADDING / 2, 0, fontLineHeight());
    return QRectF(TEXT_WIDTH_PADDING / 2 + m_leftMargin + line.cursorToX(charIndex), TEXT_HEIGHT_PADDING / 2 + line.y(),
                  0, line.height());
}

// Finds the first line from which everything down to the last line fits, counted from 1. Five
// lines of height 10 in a room of 30: the bottom is 50, and line index 2 at y = 20 is the first to
// leave 50 - 20 <= 30, so the result is 3. When not even the last line fits, that line is the
// limit. The 1e-6 absorbs rounding in the summed heights.
int StyleableTextField::maxScrollV() const
{
    const QTextLayout& l = layout();
    const int count = l.lineCount();
    if (count == 0)
        return 1;
    const double room = height() - TEXT_HEIGHT_PADDING;
    const double bottom = l.lineAt(count - 1).y() + l.lineAt(count - 1).height();
    for (int i = 0; i < count; ++i)
        if (bottom - l.lineAt(i).y() <= room + 1e-6)
            return i + 1;
    return count;
}

void StyleableTextField::setScrollV(int line)
{
    // Clamped before the comparison, so a request beyond the end while already at the end neither
    // repaints nor dispatches "scroll".
    const int clamped = std::clamp(line, 1, std::max(1, maxScrollV()));
    if (!assign(m_scrollV, clamped))
        return;
    invalidatePaint();
    if (hasEventListener(SCROLL))
        dispatchEvent(rt::makeEvent(SCROLL));
}

void StyleableTextField::setScrollH(double pixels)
{
    const double room = (!std::isnan(width()) ? width() : 0) - TEXT_WIDTH_PADDING - m_leftMargin - m_rightMargin;
    // The text moves only as far as its hidden part: width 100 without margins leaves a room of
    // 95, so a text 120 wide scrolls at most 25, and one that fits stays at 0.
    const double clamped = std::clamp(pixels, 0.0, std::max(0.0, textWidth() - room));
    if (!assign(m_scrollH, clamped))
        return;
    invalidatePaint();
    if (hasEventListener(SCROLL))
        dispatchEvent(rt::makeEvent(SCROLL));
}

void StyleableTextField::selectRange(int anchorIndex, int activeIndex)
{
    const int size = static_cast<int>(m_text.size());
    // Anchor and active end keep their order, so the anchor may be the larger index after a
    // backward selection; insertText() sorts the two itself.
    m_anchor = std::clamp(anchorIndex, 0, size);
    m_active = std::clamp(activeIndex, 0, size);
    invalidatePaint();
}

void StyleableTextField::insertText(const QString& text)
{
    if (!m_editable)
        return;
    QString typed = text;
    if (!m_multiline)
        typed.remove(QLatin1Char('\n'));
    const int from = std::min(m_anchor, m_active);
    const int to = std::max(m_anchor, m_active);
    // With the selection 2..5 and "ab" typed, three characters are replaced and both ends land on
    // 2 + 2 = 4. Empty `text` deletes the selection.
    m_text.replace(from, to - from, typed);
    m_anchor = m_active = from + static_cast<int>(typed.size());
    textChanged();
    if (hasEventListener(CHANGE))
        dispatchEvent(rt::makeEvent(CHANGE));
    // Runs after the "change" listeners and reads the members again, so a selection that a
    // listener has moved is the one brought into view.
    scrollToRange(m_anchor, m_active);
}

void StyleableTextField::setTypedText(const QString& text, int anchorIndex, int activeIndex)
{
    const bool changed = text != m_text;
    if (changed) {
        m_text = text;
        textChanged();
    }
    // The text is assigned first because selectRange() clamps against its size, and the selection
    // is set before "change" so that listeners see text and caret in step.
    selectRange(anchorIndex, activeIndex);
    if (changed && hasEventListener(CHANGE))
        dispatchEvent(rt::makeEvent(CHANGE));
}

void StyleableTextField::scrollToRange(int anchorIndex, int activeIndex)
{
    // A delegate takes over completely: once it has been called, the field's own scroll position
    // is not touched here.
    if (m_scrollToRange) {
        m_scrollToRange(anchorIndex, activeIndex);
        return;
    }
    // By itself the field brings the active end's line into view.
    const int line = getLineIndexOfChar(activeIndex);
    if (line < 0)
        return;
    // `line` counts from 0 and m_scrollV from 1, so this is true when the line lies above the
    // first one shown; it then becomes the first.
    if (line + 1 < m_scrollV) {
        setScrollV(line + 1);
        return;
    }
    const QTextLayout& l = layout();
    if (line >= l.lineCount())
        return;
    const double room = height() - TEXT_HEIGHT_PADDING;
    const double top = m_scrollV - 1 < l.lineCount() ? l.lineAt(m_scrollV - 1).y() : 0;
    const QTextLine target = l.lineAt(line);
    if (target.y() + target.height() - top > room + 1e-6) {
        int first = m_scrollV;
        while (first <= line && target.y() + target.height() - l.lineAt(first - 1).y() > room + 1e-6)
            ++first;
        setScrollV(first);
    }
}

bool StyleableTextField::requestSoftKeyboard(const QRectF& keyboardRect)
{
    if (m_keyboardUp)
        return true;
    const auto activating = rt::makeEvent<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING, true, true);
    if (!dispatchEvent(activating))
        return false;
    // Set before the stage and the listeners are called, so a further request made from one of
    // them returns at once instead of starting over.
    m_keyboardUp = true;
    if (stage())
        stage()->setSoftKeyboardRect(keyboardRect);
    dispatchEvent(rt::makeEvent<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, true, false));
    return true;
}

void StyleableTextField::dismissSoftKeyboard()
{
    if (!m_keyboardUp)
        return;
    // Cleared first for the same reason: a nested dismissal finds nothing left to do. The empty
    // rectangle withdraws the one given on activation.
    m_keyboardUp = false;
    if (stage())
        stage()->setSoftKeyboardRect(QRectF());
    dispatchEvent(rt::makeEvent<SoftKeyboardEvent>(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, true, false));
}

void StyleableTextField::measure()
{
    setMeasuredWidth(measuredTextWidth());
    setMeasuredHeight(measuredTextHeight());
    setMeasuredMinWidth(0);
    // The minimum height is one line of the font plus the gutter, however many lines the text has.
    setMeasuredMinHeight(std::ceil(fontLineHeight() + TEXT_HEIGHT_PADDING));
}

void StyleableTextField::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    // The width may wrap the text otherwise; the scroll stays within the lines.
    if (m_scrollV > maxScrollV())
        setScrollV(maxScrollV());
    invalidatePaint();
}

void StyleableTextField::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    const QTextLayout& l = layout();
    if (l.lineCount() == 0)
        return;
    const QColor color = rgbColor(textColor());
    const double top = m_scrollV - 1 < l.lineCount() ? l.lineAt(m_scrollV - 1).y() : 0;
    const double left = TEXT_WIDTH_PADDING / 2 + m_leftMargin - m_scrollH;
    const double bottom = height();
    canvas.save();
    // Horizontal scrolling moves text past the left edge, and the last line drawn may be cut by
    // the bottom, so both are clipped to the field.
    canvas.clipRect(QRectF(0, 0, width(), height()));
    for (int i = m_scrollV - 1; i < l.lineCount(); ++i) {
        const QTextLine line = l.lineAt(i);
        const double y = TEXT_HEIGHT_PADDING / 2 + line.y() - top;
        // Lines are stacked downwards, so nothing after the first one below the field can be
        // visible.
        if (y >= bottom)
            break;
        // The text comes from m_text by the layout's indexes, which works because the shown copy
        // has the same length. The line end counted in the line's length is then taken off.
        QString part = m_text.mid(line.textStart(), line.textLength());
        while (part.endsWith(QLatin1Char('\n')))
            part.chop(1);
        if (part.isEmpty())
            continue;
        QStaticText staticText(part);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font());
        canvas.drawText(QPointF(left + line.x(), y), staticText, font(), color);
    }
    canvas.restore();
}

} // namespace tk
