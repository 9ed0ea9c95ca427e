/*
 * Keeps a form row's caption and error text in step with the skin's labels and picks the skin
 * state from the enabled, required and error flags. Setters store the value first and then push it
 * to the part if it is there; partAdded() pushes the stored text again, so text set before the
 * skin exists still appears.
 */
#include "tk/controls/FormItem.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(FormItem, "tk.controls::FormItem", b)
{
    b.base<SkinnableContainer>()
        .property("label", &FormItem::label, &FormItem::setLabel)
        .property("required", &FormItem::required, &FormItem::setRequired)
        .property("errorText", &FormItem::errorText, &FormItem::setErrorText);
}

namespace {
const QString LABEL_DISPLAY = QStringLiteral("labelDisplay");
const QString ERROR_TEXT_DISPLAY = QStringLiteral("errorTextDisplay");
} // namespace

FormItem::FormItem()
{
    declareSkinPart(LABEL_DISPLAY);
    declareSkinPart(QStringLiteral("sequenceLabelDisplay"));
    declareSkinPart(ERROR_TEXT_DISPLAY);
    declareSkinPart(QStringLiteral("helpContentGroup"));
}

FormItem::~FormItem() = default;

void FormItem::setLabel(const QString& label)
{
    if (assign(m_label, label))
        showLabel();
}

void FormItem::setRequired(bool required)
{
    if (assign(m_required, required))
        invalidateSkinState();
}

void FormItem::setErrorText(const QString& text)
{
    if (!assign(m_errorText, text))
        return;
    showErrorText();
    // An error that appears or clears can switch the state between "normal" and "error", so new
    // text alone is not enough.
    invalidateSkinState();
}

// Builds the wanted state name in two steps, then checks it against the skin. An enabled, required
// row with an error goes from "error" to "requiredAndError"; if the skin lacks that state, the
// result is "normal", with no try at "error" or "required". Being disabled outranks an error.
QString FormItem::getCurrentSkinState() const
{
    const auto has = [this](const QString& state) { return skin() && skin()->hasState(state); };
    QString state = !enabled()               ? QStringLiteral("disabled")
                    : !m_errorText.isEmpty() ? QStringLiteral("error")
                                             : QStringLiteral("normal");
    if (m_required)
        state = state == QLatin1String("normal")  ? QStringLiteral("required")
                : state == QLatin1String("error") ? QStringLiteral("requiredAndError")
                                                  : QStringLiteral("requiredAndDisabled");
    if (has(state))
        return state;
    return enabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void FormItem::showErrorText() const
{
    if (const auto display = partAs<Label>(ERROR_TEXT_DISPLAY))
        display->setText(m_errorText);
}

void FormItem::showLabel() const
{
    if (const auto display = partAs<Label>(LABEL_DISPLAY))
        display->setText(m_label);
}

void FormItem::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableContainer::partAdded(partName, instance);
    if (partName == LABEL_DISPLAY)
        showLabel();
    else if (partName == ERROR_TEXT_DISPLAY)
        showErrorText();
}

} // namespace tk
