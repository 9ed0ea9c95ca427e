/*
 * Writes the selected item's label, or the prompt, into the skin's label. showSelection does the
 * writing and runs after each commit, on a new prompt and when the label part arrives. It works
 * from the current state each time, so it can be called at any of these moments.
 */
#include "tk/controls/DropDownList.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(DropDownList, "tk.controls::DropDownList", b)
{
    b.base<DropDownListBase>().property("prompt", &DropDownList::prompt, &DropDownList::setPrompt);
}

namespace {
const QString LABEL_DISPLAY = QStringLiteral("labelDisplay");
} // namespace

DropDownList::DropDownList()
{
    declareSkinPart(LABEL_DISPLAY);
}

DropDownList::~DropDownList() = default;

void DropDownList::setPrompt(const QString& prompt)
{
    if (assign(m_prompt, prompt))
        showSelection();
}

void DropDownList::showSelection()
{
    if (const auto label = partAs<Label>(LABEL_DISPLAY))
        label->setText(selectedIndex() < 0 ? m_prompt : itemToLabel(selectedItem()));
}

void DropDownList::commitProperties()
{
    DropDownListBase::commitProperties();
    showSelection();
}

void DropDownList::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    DropDownListBase::partAdded(partName, instance);
    // A label that arrives late would otherwise wait for the next commit to get its text.
    if (partName == LABEL_DISPLAY)
        showSelection();
}

} // namespace tk
