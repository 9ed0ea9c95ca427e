/*
 * Lets a text field treat its skin's display the same way whether it is a Label or a
 * StyleableTextField, by trying one cast after the other. Style flows from the display to the
 * native editor: font and colour are read first, then applied, and the scale that comes back turns
 * the field's margins into editor pixels. The skin state is worked out apart from that, from the
 * field's own properties, focus and skin.
 */
#include "tk/controls/TextDisplays.h"

#include "tk/display/StageRoot.h"
#include "tk/native/NativeTextStyle.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/text/Label.h"
#include "tk/text/StyleableTextField.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

namespace tk {

namespace {
// The space QLineEdit keeps between its edge and the text.
constexpr int LINE_EDIT_MARGIN = 2;
} // namespace

void setDisplayText(const rt::ObjectPtr& display, const QString& text)
{
    if (auto* label = dynamic_cast<Label*>(display.get()))
        label->setText(text);
    else if (auto* field = dynamic_cast<StyleableTextField*>(display.get()))
        field->setText(text);
}

// On false, `font` and `color` are left as they came, so check the result before using them.
bool displayTextStyle(const rt::ObjectPtr& display, QFont& font, std::uint32_t& color)
{
    if (auto* label = dynamic_cast<Label*>(display.get())) {
        font = label->font();
        color = label->textColor();
        return true;
    }
    if (auto* field = dynamic_cast<StyleableTextField*>(display.get())) {
        font = field->font();
        color = field->textColor();
        return true;
    }
    return false;
}

void applyDisplayStyle(QWidget& editor, const rt::ObjectPtr& display, const StageRoot* stage)
{
    QFont font;
    std::uint32_t color = 0;
    if (!displayTextStyle(display, font, color))
        return;
    const double scale = applyNativeTextStyle(editor, font, color, stage);
    // The editor stands where the text is painted: its text starts where the painted text does.
    double left = 0;
    double right = 0;
    double top = 0;
    if (auto* field = dynamic_cast<StyleableTextField*>(display.get())) {
        left = StyleableTextField::TEXT_WIDTH_PADDING / 2 + field->leftMargin();
        right = StyleableTextField::TEXT_WIDTH_PADDING / 2 + field->rightMargin();
        top = StyleableTextField::TEXT_HEIGHT_PADDING / 2;
    }
    const auto px = [scale](double v) { return static_cast<int>(std::lround(v * scale)); };
    // The line editor's own 2 pixels come off the margin: a left of 10 at scale 1.5 gives 15, so
    // 13 is set. Over a Label, left is 0 and the -2 cancels the editor's gap.
    if (auto* line = qobject_cast<QLineEdit*>(&editor))
        line->setTextMargins(px(left) - LINE_EDIT_MARGIN, 0, px(right) - LINE_EDIT_MARGIN, 0);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(&editor))
        area->setContentsMargins(px(left), px(top), px(right), 0);
}

QString textFieldSkinState(const SkinnableComponent& field, bool empty, bool hasPrompt)
{
    const QString base = field.enabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
    if (!empty || !hasPrompt)
        return base;
    const bool focused = field.stage() && field.stage()->focus() == &field;
    const rt::Value show = field.getStyle(QStringLiteral("showPromptWhenFocused"));
    // A boolean false or the text "false" hides the prompt on focus; any other value leaves it
    // showing.
    const bool hideWhenFocused = show.isBoolean() ? !show.toBoolean() : show.toString() == QLatin1String("false");
    if (focused && hideWhenFocused)
        return base;
    const QString withPrompt = base + QStringLiteral("WithPrompt");
    const auto& skin = field.skin();
    return skin && skin->hasState(withPrompt) ? withPrompt : base;
}

} // namespace tk
