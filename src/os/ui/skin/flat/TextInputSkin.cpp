/*
 * Builds and lays out a single-line text input. On mobile profiles both the text and the prompt
 * come from one field factory, and this code measures and positions them itself; elsewhere the
 * field is configured once on creation and mobile layout is skipped. Listeners on the text field
 * invalidate the display list, and the next layout pass reads the inherited _isEditing flag to
 * choose the field's height. The text display has to exist before listeners are attached to it.
 */
#include "os/ui/skin/flat/TextInputSkin.h"

#include "os/ui/Surface.h"
#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/text/Label.h"
#include "tk/text/StyleableTextField.h"

#include <QFontMetricsF>

#include <cmath>

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(TextInputSkin, "os.ui.skin.flat::TextInputSkin", b)
{
    b.base<control::text::BaseTextSkin>();
}

namespace {
const QString VALUE_COMMIT = QStringLiteral("valueCommit");

// Half away from zero: the halves of a centring land on the lower pixel.
double roundHalfUp(double value)
{
    // A half goes up for negative values too: 2.5 gives 3, while -2.5 gives -2, where std::round
    // would give -3.
    return std::floor(value + 0.5);
}
} // namespace

TextInputSkin::TextInputSkin()
{
    setStates(textStates());
}

TextInputSkin::~TextInputSkin() = default;

// Gives null when no field could be made, and both create methods hand that null on to their
// caller.
std::shared_ptr<tk::StyleableTextField> TextInputSkin::mobileField(bool editable) const
{
    auto field = newTextField();
    if (!field)
        return nullptr;
    field->setStyleName(toValue());
    field->setEditable(editable);
    // The skin places it itself.
    field->setIncludeInLayout(false);
    return field;
}

std::shared_ptr<tk::UIComponent> TextInputSkin::createTextDisplay()
{
    if (isMobileProfile())
        return mobileField(true);
    auto field = newTextField();
    if (!field)
        return nullptr;
    field->setId(QStringLiteral("textDisplay"));
    // layoutContents returns at once off mobile, so the minimum height, the width and the vertical
    // alignment are set here.
    field->setMinHeight(24);
    // Ten characters wide.
    field->setWidth(
        std::ceil(10 * QFontMetricsF(field->font()).averageCharWidth() + tk::StyleableTextField::TEXT_WIDTH_PADDING));
    field->setStyle(QStringLiteral("verticalAlign"), rt::Value(QStringLiteral("middle")));
    return field;
}

void TextInputSkin::addTextDisplay()
{
    // m_textDisplay is dereferenced here, so it must be set before this runs on a mobile profile.
    if (isMobileProfile()) {
        m_textDisplay->addEventListener(tk::StyleableTextField::EDITABLE_CHANGED,
                                        rt::Listener(this, &TextInputSkin::editableChangedHandler));
        m_textDisplay->addEventListener(VALUE_COMMIT, rt::Listener(this, &TextInputSkin::valueCommitHandler));
        if (Surface::isIos()) {
            // After the ordinary listeners, which may prevent the editing.
            m_textDisplay->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                                            rt::Listener(this, &TextInputSkin::softKeyboardActivatingHandler), false,
                                            DEFAULT_HANDLER_PRIORITY);
            m_textDisplay->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
                                            rt::Listener(this, &TextInputSkin::softKeyboardDeactivateHandler));
        }
    }
    control::text::BaseTextSkin::addTextDisplay();
}

std::shared_ptr<tk::UIComponent> TextInputSkin::createPromptDisplay()
{
    if (isMobileProfile()) {
        auto prompt = mobileField(false);
        // Without this the prompt would take the taps meant for the input it covers.
        if (prompt)
            prompt->setMouseEnabled(false);
        return prompt;
    }
    return newPromptLabel();
}

void TextInputSkin::measure()
{
    control::text::BaseTextSkin::measure();
    if (!isMobileProfile())
        return;
    const double left = padding(QStringLiteral("paddingLeft"));
    const double right = padding(QStringLiteral("paddingRight"));
    const double top = padding(QStringLiteral("paddingTop"));
    const double bottom = padding(QStringLiteral("paddingBottom"));
    const rt::Value size = getStyle(QStringLiteral("fontSize"));
    // A missing, non-numeric or NaN font size counts as 0, which keeps NaN out of the measured
    // size.
    double fontSize = size.isNumber() ? size.toNumber() : 0;
    if (std::isnan(fontSize))
        fontSize = 0;
    double textHeight = fontSize;
    if (auto* field = dynamic_cast<tk::StyleableTextField*>(m_textDisplay.get())) {
        // The height of a line of the font, from its metrics: the user's text stays as it is.
        field->commitStyles();
        // Read after commitStyles, so that style changes still pending are in the metrics. Without
        // a styleable field the bare font size stands in.
        textHeight = std::ceil(field->fontLineHeight()) + tk::StyleableTextField::TEXT_HEIGHT_PADDING;
    }
    const auto* host = dynamic_cast<const tk::TextInput*>(hostComponent());
    // A limit of 0 means no limit. At font size 16 and 10 characters the text part is floor(14) *
    // 10 = 140, to which the paddings are added; tiny fonts still count 1 per character.
    const int maxChars = host ? host->maxChars() : 0;
    if (maxChars != 0)
        setMeasuredWidth(std::floor(std::max(1.0, fontSize - 2)) * maxChars + left + right +
                         tk::StyleableTextField::TEXT_WIDTH_PADDING);
    else
        setMeasuredWidth(measuredDefaultWidth);
    setMeasuredHeight(top + textHeight + bottom);
}

void TextInputSkin::layoutContents(double width, double height)
{
    if (!isMobileProfile())
        return;
    const double left = padding(QStringLiteral("paddingLeft"));
    const double right = padding(QStringLiteral("paddingRight"));
    const double top = padding(QStringLiteral("paddingTop"));
    const double bottom = padding(QStringLiteral("paddingBottom"));
    const double innerWidth = width - left - right;
    const double innerHeight = height - top - bottom;
    const double textHeight = mvc::view::Skinnable::getElementPreferredHeight(m_textDisplay.get());
    // With a height of 40, paddings of 5 and a text height of 23, this is 3.5 rounded to 4, plus
    // 5, so 9. Text taller than the inner height gives a negative half and moves up past the top
    // padding.
    const double textTop = roundHalfUp(0.5 * (innerHeight - textHeight)) + top;
    // Continuing with 23 and a bottom padding of 5: the field is 28 high at rest and 23 while
    // editing.
    const double displayHeight = _isEditing ? textHeight : textHeight + bottom;
    if (auto* field = dynamic_cast<tk::StyleableTextField*>(m_textDisplay.get())) {
        // Compared before the setters overwrite the old margins. styleChanged then runs ahead of
        // commitStyles, so new margins take effect in this same pass, and unchanged ones cost
        // nothing.
        const bool changed = field->leftMargin() != left || field->rightMargin() != right;
        field->setLeftMargin(left);
        field->setRightMargin(right);
        if (changed)
            field->styleChanged(QString());
        field->commitStyles();
        mvc::view::Skinnable::setElementSize(field, width, displayHeight);
        mvc::view::Skinnable::setElementPosition(field, 0, textTop);
    }
    if (m_promptDisplay) {
        const double promptHeight = mvc::view::Skinnable::getElementPreferredHeight(m_promptDisplay.get());
        // Centres the prompt on the field rather than on the inner area: 28 against a prompt of 23
        // gives 2.5, rounded to 3.
        const double offset = roundHalfUp(0.5 * (displayHeight - promptHeight));
        if (auto* prompt = dynamic_cast<tk::StyleableTextField*>(m_promptDisplay.get()))
            prompt->commitStyles();
        // Unlike the text field, the prompt gets no margins here, so the side paddings go into its
        // width and position.
        mvc::view::Skinnable::setElementSize(m_promptDisplay.get(), innerWidth, displayHeight);
        mvc::view::Skinnable::setElementPosition(m_promptDisplay.get(), left, textTop + offset);
    }
}

void TextInputSkin::editableChangedHandler(const rt::EventPtr& /*event*/)
{
    invalidateDisplayList();
}

void TextInputSkin::valueCommitHandler(const rt::EventPtr& /*event*/)
{
    // An editable field's commits need no new layout from here; a read-only one is laid out again.
    if (auto* field = dynamic_cast<tk::StyleableTextField*>(m_textDisplay.get()); field && !field->editable())
        invalidateDisplayList();
}

void TextInputSkin::softKeyboardActivatingHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& event)
{
    // If an earlier listener cancelled the keyboard, the flag and the layout stay as they were.
    if (event->isDefaultPrevented())
        return;
    _isEditing = true;
    invalidateDisplayList();
}

void TextInputSkin::softKeyboardDeactivateHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& /*event*/)
{
    // Gives the field its bottom padding back at the next layout.
    _isEditing = false;
    invalidateDisplayList();
}

} // namespace os::ui::skin::flat
