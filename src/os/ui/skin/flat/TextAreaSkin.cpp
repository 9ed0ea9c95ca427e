/*
 * Shows multi-line text in a scroller, in two ways. In the mobile profile the skin measures, sizes
 * and places the field itself inside a clipping group; elsewhere the field fills its group and the
 * skin forwards styles to it. Most mobile event handlers just set flags and ask for a new layout,
 * and layoutContents then acts on the flags and clears them. On iOS the field is tall, with the
 * group scrolling it, until the soft keyboard comes; it then shrinks to the visible area and
 * scrolls its own lines until the keyboard goes.
 */
#include "os/ui/skin/flat/TextAreaSkin.h"

#include "os/ui/Surface.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/ILayoutElement.h"
#include "tk/display/StageRoot.h"
#include "tk/events/CaretBoundsChangeEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/layouts/LayoutBase.h"
#include "tk/lists/Scroller.h"
#include "tk/text/Label.h"
#include "tk/text/StyleableTextField.h"

#include <QFontMetricsF>

#include <algorithm>

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(TextAreaSkin, "os.ui.skin.flat::TextAreaSkin", b)
{
    b.base<control::text::BaseTextSkin>().property("scroller", &TextAreaSkin::scroller, &TextAreaSkin::setScroller);
}

namespace {
const QString VALUE_COMMIT = QStringLiteral("valueCommit");
const QString LINE_BREAK = QStringLiteral("lineBreak");
const QString VERTICAL_ALIGN = QStringLiteral("verticalAlign");

// The clipping group's layout keeps its scroll positions only: the skin
// places and sizes the field and sets the group's content size itself.
class TextDisplayGroupLayout : public tk::LayoutBase {
public:
    void measure() override {}
    void updateDisplayList(double /*width*/, double /*height*/) override {}
};

// The skin itself serves as the field's style name, so that the field takes its styles from the
// skin. A null field is passed on, and the callers then return no display.
std::shared_ptr<tk::StyleableTextField> newField(const TextAreaSkin& skin)
{
    auto field = TextAreaSkin::newTextField();
    if (field)
        field->setStyleName(skin.toValue());
    return field;
}
} // namespace

// Both densities are compared exactly: a runtime of 320 with an application of 160 takes the
// scaled margin, 320 with any other application density the plain 320 one, and every other runtime
// density, 240 for example, the 160 one.
double TextAreaSkin::iosRightMarginFor(double runtimeDpi, double applicationDpi)
{
    if (runtimeDpi == 320)
        return applicationDpi == 160 ? IOS_RIGHT_MARGIN_160_SCALED_TO_320 : IOS_RIGHT_MARGIN_320;
    return IOS_RIGHT_MARGIN_160;
}

TextAreaSkin::TextAreaSkin()
{
    setStates(textStates());
    // The scroller (holding the text) keeps its colours; the focus ring
    // takes the area's shape without the text.
    setColorizeExclusions({QStringLiteral("background"), QStringLiteral("scroller"), QStringLiteral("promptDisplay")});
    setFocusExclusions({QStringLiteral("textDisplay")});
}

TextAreaSkin::~TextAreaSkin() = default;

void TextAreaSkin::setScroller(const std::shared_ptr<tk::Scroller>& scroller)
{
    // Kept before assign overwrites it, because the change event carries both the old and the new
    // scroller.
    const auto old = m_scroller;
    if (assign(m_scroller, scroller))
        dispatchPropertyChange(QStringLiteral("scroller"), rt::toValue(old), rt::toValue(m_scroller));
}

rt::ObjectPtr TextAreaSkin::findPart(const QString& name) const
{
    if (name == QLatin1String("scroller") && m_scroller)
        return m_scroller;
    return control::text::BaseTextSkin::findPart(name);
}

// Null both while there is no text display and when the display is of another type, so callers
// that may run in either case test the result.
tk::StyleableTextField* TextAreaSkin::field() const
{
    return dynamic_cast<tk::StyleableTextField*>(m_textDisplay.get());
}

bool TextAreaSkin::explicitLineBreak() const
{
    return getStyle(LINE_BREAK).toString() == QLatin1String("explicit");
}

std::shared_ptr<tk::UIComponent> TextAreaSkin::createTextDisplay()
{
    auto field = newField(*this);
    if (!field)
        return nullptr;
    if (isMobileProfile()) {
        field->setMultiline(true);
        field->setEditable(true);
        // The group around the field does the scrolling, so the field passes its requests to show
        // a range on to the skin.
        field->setScrollToRangeDelegate([this](int anchor, int active) { scrollToRange(anchor, active); });
        return field;
    }
    field->setId(QStringLiteral("textDisplay"));
    field->setMultiline(true);
    field->setMinHeight(24);
    // Ten characters wide.
    field->setWidth(
        std::ceil(10 * QFontMetricsF(field->font()).averageCharWidth() + tk::StyleableTextField::TEXT_WIDTH_PADDING));
    field->setStyle(VERTICAL_ALIGN, rt::Value(QStringLiteral("middle")));
    return field;
}

// Needs the display that createTextDisplay made, as the listeners and the group are attached to
// it. The group is made here, so until this has run m_textDisplayGroup is not ready for
// scrollToRange.
void TextAreaSkin::addTextDisplay()
{
    const bool mobile = isMobileProfile();
    if (mobile) {
        if (Surface::isIos())
            field()->setRightMargin(iosRightMarginFor(util::DpiUtil::runtimeDPI(), util::DpiUtil::applicationDPI()));
        else
            m_textDisplay->addEventListener(tk::KeyboardEvent::KEY_DOWN,
                                            rt::Listener(this, &TextAreaSkin::keyDownHandler));
        m_textDisplay->addEventListener(tk::StyleableTextField::CHANGE,
                                        rt::Listener(this, &TextAreaSkin::textChangeHandler));
        m_textDisplay->addEventListener(VALUE_COMMIT, rt::Listener(this, &TextAreaSkin::textChangeHandler));
        m_textDisplay->addEventListener(tk::StyleableTextField::SCROLL,
                                        rt::Listener(this, &TextAreaSkin::textScrollHandler));
        // Text set by the program raises no event, and the field's minimum
        // size hides its new height from its group: after each validation of
        // the field, a text height other than the one measured measures again.
        m_textDisplay->addEventListener(QStringLiteral("updateComplete"),
                                        rt::Listener(this, &TextAreaSkin::textUpdateCompleteHandler));
        // After the ordinary listeners, which may prevent the editing.
        m_textDisplay->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                                        rt::Listener(this, &TextAreaSkin::softKeyboardActivatingHandler), false,
                                        DEFAULT_HANDLER_PRIORITY);
        m_textDisplay->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                                        rt::Listener(this, &TextAreaSkin::softKeyboardActivateHandler));
        m_textDisplay->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                                        rt::Listener(this, &TextAreaSkin::softKeyboardDeactivateHandler));
    }

    // A scroller set beforehand is used as it is and is not added again here.
    if (!m_scroller) {
        auto scroller = rt::make<tk::Scroller>();
        scroller->setMeasuredSizeIncludesScrollBars(false);
        scroller->setStyle(QStringLiteral("minViewportInset"), rt::Value(mobile ? 0 : 1));
        // The skin keeps the caret in view itself. (The toolkit's scroller
        // has no focusable children to switch off elsewhere.)
        if (mobile)
            scroller->setEnsureElementIsVisibleForSoftKeyboard(false);
        setScroller(scroller);
        addElement(m_scroller);
    }

    // The scroller takes groups only: elsewhere too the field sits in a group,
    // which follows the field's own size.
    m_textDisplayGroup = rt::make<tk::Group>();
    m_textDisplayGroup->setClipAndEnableScrolling(true);
    if (mobile)
        m_textDisplayGroup->setLayout(rt::make<TextDisplayGroupLayout>());
    else {
        // Here the group's own layout sizes the field, which is why layoutContents has nothing to
        // do for it outside the mobile profile.
        m_textDisplay->setPercentWidth(100);
        m_textDisplay->setPercentHeight(100);
    }
    m_textDisplayGroup->addElement(m_textDisplay);
    if (!m_scroller->viewport())
        m_scroller->setViewport(m_textDisplayGroup);
}

std::shared_ptr<tk::UIComponent> TextAreaSkin::createPromptDisplay()
{
    if (isMobileProfile()) {
        auto prompt = newField(*this);
        if (!prompt)
            return nullptr;
        // Unlike the text input's, editable; it wraps its words.
        prompt->setEditable(true);
        prompt->setMultiline(true);
        // Lets a press on the prompt reach the text field beneath it.
        prompt->setMouseEnabled(false);
        // The skin places it itself.
        prompt->setIncludeInLayout(false);
        return prompt;
    }
    return newPromptLabel();
}

void TextAreaSkin::addPromptDisplay()
{
    // A child of the skin and not of the clipping group, so the prompt does not scroll with the
    // text.
    addElement(m_promptDisplay);
}

void TextAreaSkin::forwardToDisplays(const QString& name)
{
    forwardStyle(m_textDisplay.get(), name);
    forwardStyle(m_promptDisplay.get(), name);
}

// Forwards the two styles that styleChanged has marked. Clearing each flag afterwards means that
// several changes before one commit are forwarded together. The mobile profile needs none of this,
// as styleChanged calls its field directly.
void TextAreaSkin::commitProperties()
{
    control::text::BaseTextSkin::commitProperties();
    if (isMobileProfile())
        return;
    if (lineBreakChanged) {
        forwardToDisplays(LINE_BREAK);
        lineBreakChanged = false;
    }
    if (verticalAlignChanged) {
        forwardToDisplays(VERTICAL_ALIGN);
        verticalAlignChanged = false;
    }
}

void TextAreaSkin::styleChanged(const QString& styleProp)
{
    control::text::BaseTextSkin::styleChanged(styleProp);
    // An empty name or "styleName" stands for a change of any number of styles, so everything is
    // then treated as changed.
    const bool all = styleProp.isEmpty() || styleProp == QLatin1String("styleName");
    if (isMobileProfile()) {
        // The paddings place the field in its group at each layout.
        if (tk::StyleableTextField* text = field())
            text->styleChanged(styleProp);
        if (all || styleProp.contains(QLatin1String("padding")))
            invalidateDisplayList();
        return;
    }
    if (all || styleProp.startsWith(LINE_BREAK)) {
        lineBreakChanged = true;
        invalidateProperties();
    }
    if (all || styleProp.startsWith(VERTICAL_ALIGN)) {
        verticalAlignChanged = true;
        invalidateProperties();
    }
}

// Finds the mobile height by wrapping the text at the width of the last layout. With a last width
// of 300 and side paddings of 10 each, the text wraps at 280; if it is then 95 high, with 8 above
// and below, the measured height is 111.
void TextAreaSkin::measure()
{
    control::text::BaseTextSkin::measure();
    tk::StyleableTextField* text = field();
    if (!isMobileProfile() || !text)
        return;
    const double top = padding(QStringLiteral("paddingTop"));
    const double bottom = padding(QStringLiteral("paddingBottom"));
    const double left = padding(QStringLiteral("paddingLeft"));
    const double right = padding(QStringLiteral("paddingRight"));
    setMeasuredWidth(measuredDefaultWidth);
    // NaN means that no width is imposed, since explicit breaks do not wrap. It needs its own test
    // below, because NaN compares as different from every width.
    const double textWidth = explicitLineBreak() ? NaN : oldUnscaledWidth - left - right;
    // Pending styles come first, as a new font would change the height read below.
    text->commitStyles();
    // The height the text takes at that width, whatever the field's minimum:
    // the layout keeps its minimum size (clearing it here and setting it
    // there would ask for a new measure at every layout).
    if (!std::isnan(textWidth) && text->width() != textWidth)
        mvc::view::Skinnable::setElementSize(text, textWidth, text->height());
    // Remembered so that layoutContents and textUpdateCompleteHandler can tell when the text has
    // outgrown or undershot this measure.
    m_measuredTextHeight = text->measuredTextHeight();
    setMeasuredHeight(m_measuredTextHeight + top + bottom);
}

// Works in a fixed order on mobile: the field gets its width, a pending shrink or grow notes the
// line in view, the final sizes are set, the noted line is scrolled back into view, and last the
// caret and the scroll limits are seen to. Each step reads what the earlier ones have set.
void TextAreaSkin::layoutContents(double width, double height)
{
    skinnable()->updateContent({m_scroller.get()});
    tk::StyleableTextField* text = field();
    if (!isMobileProfile() || !text)
        return;
    tk::Group& group = *m_textDisplayGroup;
    // Replaces the place the helper has just given: on mobile the scroller covers the whole skin,
    // and the paddings are applied inside the group.
    mvc::view::Skinnable::setElementSize(m_scroller.get(), width, height);
    mvc::view::Skinnable::setElementPosition(m_scroller.get(), 0, 0);

    const bool explicitBreaks = explicitLineBreak();
    const double left = padding(QStringLiteral("paddingLeft"));
    const double right = padding(QStringLiteral("paddingRight"));
    const double top = padding(QStringLiteral("paddingTop"));
    const double bottom = padding(QStringLiteral("paddingBottom"));
    const double innerWidth = width - left - right;
    const double innerHeight = height - top - bottom;
    const double textWidth = explicitBreaks ? text->measuredTextWidth() : innerWidth;

    text->commitStyles();
    // The width alone is set first, so that the line positions and text heights read below belong
    // to the new wrapping.
    mvc::view::Skinnable::setElementSize(text, textWidth, NaN);

    const bool ios = Surface::isIos();
    if (ios && shrinkTextDisplay) {
        const double scrolled = group.verticalScrollPosition();
        const tk::StyleableTextField::LineMetrics first = text->getLineMetrics(0);
        const double lineHeight = first.ascent + first.descent;
        m_firstLineAfterShrink = text->getLineIndexAtPoint(2, scrolled + lineHeight / 2) + 1;
        group.setVerticalScrollPosition(0);
        isTextDisplayTall = false;
    } else if (ios && growTextDisplay) {
        const int firstLine = text->scrollV();
        // Where the first character of that line starts; the top when it has none.
        const auto lineStart = [&]() -> std::optional<QRectF> {
            for (int i = 0; i <= static_cast<int>(text->text().size()); ++i)
                if (text->getLineIndexOfChar(i) == firstLine - 1)
                    return text->getCharBoundaries(i);
            return std::nullopt;
        }();
        m_growBounds = lineStart.value_or(QRectF());
        // A tall field shows all its lines, so its own scrolling goes back to the first line and
        // the group takes over at the position noted above.
        text->setScrollV(1);
        isTextDisplayTall = true;
    }

    // A tall field is never lower than the visible area: with 300 visible, a text of 500 gives 500
    // and one of 100 gives 300. A shrunken field stays at 300 and scrolls itself.
    const double textHeight = isTextDisplayTall ? std::max(text->measuredTextHeight(), innerHeight) : innerHeight;

    // The text's own height, which the field's minimum height set below does
    // not hide: a new width that wraps the text anew measures again.
    if (text->measuredTextHeight() != m_measuredTextHeight)
        invalidateSize();

    if (m_promptDisplay) {
        if (auto* prompt = dynamic_cast<tk::StyleableTextField*>(m_promptDisplay.get()))
            prompt->commitStyles();
        mvc::view::Skinnable::setElementSize(m_promptDisplay.get(), innerWidth, textHeight);
        mvc::view::Skinnable::setElementPosition(m_promptDisplay.get(), left, top);
        // With a prompt present the layout ends here: the field's final size, the scrolling and
        // the caret steps wait, with their flags still set, for a layout without one.
        return;
    }

    // The width at which the next measure wraps the text.
    oldUnscaledWidth = width;
    mvc::view::Skinnable::setElementSize(text, textWidth, textHeight);
    mvc::view::Skinnable::setElementPosition(text, left, top);
    text->setMinWidth(textWidth);
    text->setMinHeight(textHeight);
    // The group scrolls over the whole padded text.
    group.setContentSize(std::ceil(left + textWidth + right), std::ceil(top + textHeight + bottom));

    if (ios && shrinkTextDisplay) {
        // The new sizes must take effect before a scroll position is set against them.
        m_scroller->validateNow();
        text->setScrollV(m_firstLineAfterShrink);
    } else if (ios && growTextDisplay) {
        m_scroller->validateNow();
        group.setVerticalScrollPosition(m_growBounds.y());
    }
    // Cleared this late because the steps before and after the resizing both test these flags.
    shrinkTextDisplay = false;
    growTextDisplay = false;

    // While the field is shrunken it scrolls its own lines, so the request is kept until a layout
    // in which it is tall.
    if (invalidateCaretPosition && isTextDisplayTall) {
        bringCaretIntoView(height, textHeight, innerHeight);
        invalidateCaretPosition = false;
    }
    if (isTextDisplayTall)
        clampScrollPosition();
}

std::optional<QRectF> TextAreaSkin::caretBounds(int* line) const
{
    tk::StyleableTextField* text = field();
    if (!text)
        return std::nullopt;
    // With a selection this is its start, whichever way the user dragged.
    const int caret = std::min(text->selectionAnchorPosition(), text->selectionActivePosition());
    // Past the last character (the text's end) no character has bounds: the
    // caret's place comes from the layout, the text stays as the user left it.
    std::optional<QRectF> bounds = text->getCharBoundaries(caret);
    if (!bounds)
        bounds = text->getCaretBoundaries(caret);
    if (line)
        *line = text->getLineIndexOfChar(caret);
    return bounds;
}

// Scrolls the group by the least amount that shows the caret's line, then reports the caret's new
// place. With the view scrolled to 100, a height of 220 and paddings of 10, the view ends at 300:
// a caret bottom of 330 moves the scroll to 130, and a caret top of 80 moves it to 80.
void TextAreaSkin::bringCaretIntoView(double height, double textHeight, double innerHeight)
{
    tk::StyleableTextField* text = field();
    tk::Group& group = *m_textDisplayGroup;
    int line = 0;
    const std::optional<QRectF> bounds = caretBounds(&line);
    if (!bounds)
        return;
    const double top = padding(QStringLiteral("paddingTop"));
    const double bottom = padding(QStringLiteral("paddingBottom"));
    if (textHeight > innerHeight) {
        const int caret = std::min(text->selectionAnchorPosition(), text->selectionActivePosition());
        if (caret == static_cast<int>(text->text().size())) {
            // Clamped to the end below.
            group.validateNow();
            group.setVerticalScrollPosition(textHeight);
        } else {
            // On the first line the view goes right to the top, so that the padding above it shows
            // too.
            const double caretTop = bounds->y() < 0 || line == 0 ? 0 : bounds->y();
            const double caretBottom = bounds->y() + bounds->height();
            const double viewTop = group.verticalScrollPosition();
            const double viewBottom = viewTop + height - top - bottom;
            if (caretBottom > viewBottom) {
                // On the last line the view goes to the end of the padded content: a text of 500
                // with paddings of 10 in a group 220 high gives 300.
                if (line + 1 == text->numLines())
                    group.setVerticalScrollPosition(textHeight + top + bottom - group.height());
                else
                    group.setVerticalScrollPosition(viewTop + (caretBottom - viewBottom));
            } else if (caretTop < viewTop) {
                group.setVerticalScrollPosition(caretTop);
            }
        }
        // The conversion to the skin's coordinates below depends on the new scroll position, so it
        // has to be in effect first.
        m_scroller->validateNow();
    }
    const QRectF inSkin(globalToLocal(text->localToGlobal(bounds->topLeft())), bounds->size());
    // Only the vertical place counts: a caret moving along its line raises no event.
    if (!oldCaretBounds || oldCaretBounds->top() != inSkin.top() || oldCaretBounds->bottom() != inSkin.bottom()) {
        dispatchEvent(rt::makeEvent<tk::CaretBoundsChangeEvent>(tk::CaretBoundsChangeEvent::CARET_BOUNDS_CHANGE, true,
                                                                true, oldCaretBounds, inSkin));
        oldCaretBounds = inSkin;
    }
}

void TextAreaSkin::clampScrollPosition()
{
    tk::Group& group = *m_textDisplayGroup;
    // Content smaller than the group would give a negative limit; raising it to 0 keeps the bounds
    // in the order std::clamp requires. Content 520 high in a group of 220 can scroll to 300 at
    // most.
    const double maxH = std::max(0.0, group.contentWidth() - group.width());
    const double maxV = std::max(0.0, group.contentHeight() - group.height());
    group.setHorizontalScrollPosition(std::clamp(group.horizontalScrollPosition(), 0.0, maxH));
    group.setVerticalScrollPosition(std::clamp(group.verticalScrollPosition(), 0.0, maxV));
}

// Leaves the view alone while the start of the range is visible, and otherwise brings it to the
// top. Scrolled to 100 with a height of 220 and paddings of 10, the view spans 90 to 300 in the
// field's coordinates; a character from 310 to 330 lies outside, so the scroll becomes 320 before
// clamping.
void TextAreaSkin::scrollToRange(int anchorIndex, int activeIndex)
{
    tk::StyleableTextField* text = field();
    if (!text || !m_textDisplayGroup)
        return;
    const std::optional<QRectF> bounds = text->getCharBoundaries(std::min(anchorIndex, activeIndex));
    const double top = padding(QStringLiteral("paddingTop"));
    const double bottom = padding(QStringLiteral("paddingBottom"));
    const double viewTop = std::trunc(m_textDisplayGroup->verticalScrollPosition());
    if (bounds && (bounds->top() < viewTop - top || bounds->bottom() > viewTop + height() - top - bottom)) {
        m_textDisplayGroup->setVerticalScrollPosition(bounds->top() + top);
        clampScrollPosition();
    }
}

void TextAreaSkin::textChangeHandler(const rt::EventPtr& /*event*/)
{
    tk::StyleableTextField* text = field();
    const double textHeight = text->textHeight();
    const double textWidth = text->textWidth();
    // Typing that leaves the height as it was asks for no layout. The width matters with explicit
    // breaks alone, where it decides how far the group can scroll sideways.
    if (textHeight != lastTextHeight || (explicitLineBreak() && textWidth != lastTextWidth)) {
        invalidateSize();
        invalidateDisplayList();
        invalidateCaretPosition = true;
    }
    lastTextHeight = textHeight;
    lastTextWidth = textWidth;
}

void TextAreaSkin::textUpdateCompleteHandler(const rt::EventPtr& /*event*/)
{
    // Once measure has taken over the new height the two values agree, which ends the round of
    // measuring and validation.
    if (tk::StyleableTextField* text = field(); text && text->measuredTextHeight() != m_measuredTextHeight) {
        invalidateSize();
        invalidateDisplayList();
    }
}

void TextAreaSkin::textScrollHandler(const rt::EventPtr& /*event*/)
{
    // On iOS the shrunken field scrolls its own lines, so its position must be left standing.
    if (Surface::isIos())
        return;
    // The group does the scrolling: the field never stays scrolled by itself.
    tk::StyleableTextField* text = field();
    if (text->scrollV() > 1)
        text->setScrollV(1);
    if (text->scrollH() > 0)
        text->setScrollH(0);
}

void TextAreaSkin::keyDownHandler(const std::shared_ptr<tk::KeyboardEvent>& event)
{
    const std::uint32_t key = event->keyCode;
    if (key == tk::Keyboard::UP || key == tk::Keyboard::DOWN || key == tk::Keyboard::LEFT ||
        key == tk::Keyboard::RIGHT) {
        // Arrow keys move the caret without changing the text, so textChangeHandler would not
        // notice; the layout must run for the caret to be followed.
        invalidateDisplayList();
        invalidateCaretPosition = true;
    } else if (key == tk::Keyboard::BACKSPACE) {
        invalidateSize();
    }
}

void TextAreaSkin::softKeyboardActivatingHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& event)
{
    // A listener that has prevented the editing also prevents the shrinking.
    if (event->isDefaultPrevented())
        return;
    if (Surface::isIos() && isTextDisplayTall) {
        shrinkTextDisplay = true;
        invalidateDisplayList();
        // The shrinking is carried out before this handler returns, so that the field already has
        // its small size when the keyboard opens.
        validateNow();
    }
}

// Reports the caret once the keyboard covers a real area of the stage. Unlike in
// bringCaretIntoView, an unmoved caret is reported too, since the room around it has changed;
// nothing is sent just when there was no place before and there is none now.
void TextAreaSkin::softKeyboardActivateHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& /*event*/)
{
    const tk::StageRoot* root = stage();
    if (!root || root->softKeyboardRect().width() <= 0 || root->softKeyboardRect().height() <= 0)
        return;
    tk::StyleableTextField* text = field();
    std::optional<QRectF> inSkin;
    if (const std::optional<QRectF> bounds = caretBounds())
        inSkin = QRectF(globalToLocal(text->localToGlobal(bounds->topLeft())), bounds->size());
    if (oldCaretBounds || inSkin)
        dispatchEvent(rt::makeEvent<tk::CaretBoundsChangeEvent>(tk::CaretBoundsChangeEvent::CARET_BOUNDS_CHANGE, true,
                                                                true, oldCaretBounds, inSkin));
    oldCaretBounds = inSkin;
}

void TextAreaSkin::softKeyboardDeactivateHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& /*event*/)
{
    // Grows back only a field that was shrunken; unlike the shrinking, this can wait for the next
    // regular layout.
    if (Surface::isIos() && !isTextDisplayTall) {
        growTextDisplay = true;
        invalidateDisplayList();
    }
}

} // namespace os::ui::skin::flat
