/*
 * Keeps an editable field and the list's selection in step. commitProperties carries a selection
 * to the field when it differs from the one last shown; typing comes back through typedHandler,
 * which clears the selection. Both paths update m_shownIndex.
 */
#include "tk/controls/ComboBox.h"

#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"

namespace tk {

RT_DEFINE_CLASS(ComboBox, "tk.controls::ComboBox", b)
{
    b.base<DropDownListBase>().property("textInput", &ComboBox::textInput);
}

namespace {
const QString TEXT_INPUT = QStringLiteral("textInput");
} // namespace

ComboBox::ComboBox()
{
    declareSkinPart(TEXT_INPUT);
}

ComboBox::~ComboBox() = default;

std::shared_ptr<TextInput> ComboBox::textInput() const
{
    return partAs<TextInput>(TEXT_INPUT);
}

void ComboBox::commitProperties()
{
    DropDownListBase::commitProperties();
    const auto field = textInput();
    if (!field)
        return;
    // A new selection shows its label; no selection leaves the field's text (the user's own).
    const int index = selectedIndex();
    const rt::Value item = selectedItem();
    // Comparing the item too catches a different item at an unchanged index.
    if (index >= 0 && (index != m_shownIndex || !item.strictEquals(m_shownItem)))
        field->setText(itemToLabel(item));
    m_shownIndex = index;
    m_shownItem = item;
}

void ComboBox::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    DropDownListBase::partAdded(partName, instance);
    if (partName != TEXT_INPUT)
        return;
    if (auto* field = dynamic_cast<TextInput*>(instance.get()))
        field->addEventListener(rt::Event::CHANGE, rt::Listener(this, &ComboBox::typedHandler));
    // -2 matches no index, so the next commit fills the new field from the current selection.
    m_shownIndex = -2;
    invalidateProperties();
}

void ComboBox::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    DropDownListBase::partRemoved(partName, instance);
    if (partName == TEXT_INPUT)
        if (auto* field = dynamic_cast<TextInput*>(instance.get()))
            field->removeEventListener(rt::Event::CHANGE, rt::Listener(this, &ComboBox::typedHandler));
}

void ComboBox::typedHandler(const rt::EventPtr& /*event*/)
{
    setSelectedIndex(-1);
    // Needed when the same item is picked before the next commit: index 2 then differs from -1,
    // and its label replaces the typed text.
    m_shownIndex = -1;
}

} // namespace tk
