/*
 * Changes two things in the drop-down list's look: the field is a text input, and the open button
 * shrinks to a strip ARROW_ROOM wide, the same width the input leaves free.
 */
#include "tk/skins/ComboBoxSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"

namespace tk {

RT_DEFINE_CLASS(ComboBoxSkin, "tk.skins::ComboBoxSkin", b)
{
    b.base<DropDownListSkin>().property("textInput", &ComboBoxSkin::textInput);
}

ComboBoxSkin::ComboBoxSkin() = default;

ComboBoxSkin::~ComboBoxSkin() = default;

void ComboBoxSkin::createChildren()
{
    DropDownListSkin::createChildren();
    // Takes away the left constraint, which would otherwise stretch the button across the text
    // input in spite of the width set next.
    openButton()->setLeft(rt::Value());
    openButton()->setWidth(ARROW_ROOM);
}

void ComboBoxSkin::createField()
{
    m_textInput = rt::make<TextInput>();
    m_textInput->setId(QStringLiteral("textInput"));
    m_textInput->setLeft(0);
    m_textInput->setRight(ARROW_ROOM);
    m_textInput->setTop(0);
    m_textInput->setBottom(0);
    addElement(m_textInput);
}

} // namespace tk
