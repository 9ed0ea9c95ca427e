/*
 * Keeps the fields of a form item and routes each write through Changes::propertyChange, which
 * gets the field itself, the new value and the name to announce. Listeners therefore hear of a
 * change only when a setter is used, never by writing a member directly. The XML pair carries part
 * of the record: getXML writes eight fields as text, while setXML reads four of them back through
 * the setters, so reading also raises the events.
 */
#include "os/mobile/control/form/FormItemVO.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::mobile::control::form {

using ui::util::Changes;

// The names here are the ones the setters announce. A listener that reads the property named in an
// event depends on both spellings staying the same, so a rename has to be made in both places.
RT_DEFINE_CLASS(FormItemVO, "os.mobile.control.form::FormItemVO", b)
{
    b.base<rt::EventDispatcher>()
        .property("label", &FormItemVO::label, &FormItemVO::setLabel)
        .property("type", &FormItemVO::type, &FormItemVO::setType)
        .property("value", &FormItemVO::value, &FormItemVO::setValue)
        .property("name", &FormItemVO::name, &FormItemVO::setName)
        .property("input", &FormItemVO::input, &FormItemVO::setInput)
        .property("prompt", &FormItemVO::prompt, &FormItemVO::setPrompt)
        .property("editable", &FormItemVO::editable, &FormItemVO::setEditable)
        .property("decorator", &FormItemVO::decorator, &FormItemVO::setDecorator)
        .property("displayPassword", &FormItemVO::displayPassword, &FormItemVO::setDisplayPassword)
        .property("selection", &FormItemVO::selection, &FormItemVO::setSelection)
        .property("editView", &FormItemVO::editView, &FormItemVO::setEditView)
        .property("context", &FormItemVO::context, &FormItemVO::setContext)
        .property("required", &FormItemVO::required, &FormItemVO::setRequired)
        .property("maxChar", &FormItemVO::maxChar, &FormItemVO::setMaxChar)
        .property("access", &FormItemVO::access, &FormItemVO::setAccess)
        .property("icon", &FormItemVO::icon, &FormItemVO::setIcon)
        .method("getXML", &FormItemVO::getXML)
        .method("setXML", &FormItemVO::setXML);
}

FormItemVO::FormItemVO() = default;
FormItemVO::~FormItemVO() = default;

void FormItemVO::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void FormItemVO::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

// A list changed in place does not come through here. A row showing a "collection" item listens to
// the list itself for that.
void FormItemVO::setValue(const rt::Value& value)
{
    Changes::propertyChange(*this, m_value, value, QStringLiteral("value"));
}

void FormItemVO::setName(const QString& name)
{
    Changes::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

void FormItemVO::setInput(const QString& input)
{
    Changes::propertyChange(*this, m_input, input, QStringLiteral("input"));
}

void FormItemVO::setPrompt(const QString& prompt)
{
    Changes::propertyChange(*this, m_prompt, prompt, QStringLiteral("prompt"));
}

void FormItemVO::setEditable(bool editable)
{
    Changes::propertyChange(*this, m_editable, editable, QStringLiteral("editable"));
}

void FormItemVO::setDecorator(bool decorator)
{
    Changes::propertyChange(*this, m_decorator, decorator, QStringLiteral("decorator"));
}

void FormItemVO::setDisplayPassword(bool displayPassword)
{
    Changes::propertyChange(*this, m_displayPassword, displayPassword, QStringLiteral("displayPassword"));
}

void FormItemVO::setSelection(const rt::Value& selection)
{
    Changes::propertyChange(*this, m_selection, selection, QStringLiteral("selection"));
}

void FormItemVO::setEditView(const rt::Value& editView)
{
    Changes::propertyChange(*this, m_editView, editView, QStringLiteral("editView"));
}

void FormItemVO::setContext(const rt::Value& context)
{
    Changes::propertyChange(*this, m_context, context, QStringLiteral("context"));
}

void FormItemVO::setRequired(bool required)
{
    Changes::propertyChange(*this, m_required, required, QStringLiteral("required"));
}

// Kept as text, unlike the flags, so an unset limit is the empty text and not a number.
void FormItemVO::setMaxChar(const QString& maxChar)
{
    Changes::propertyChange(*this, m_maxChar, maxChar, QStringLiteral("maxChar"));
}

void FormItemVO::setAccess(const QString& access)
{
    Changes::propertyChange(*this, m_access, access, QStringLiteral("access"));
}

void FormItemVO::setIcon(const QString& icon)
{
    Changes::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

namespace {
// Nullish values become an empty text, so the attribute never holds a word such as "null".
QString textOf(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}
} // namespace

// The flags, the choices, the edit view, the context and `maxChar` are left out, so the element is
// not a full copy of the item. The value is flattened to text: the number 5 is written as "5".
rt::XmlPtr FormItemVO::getXML() const
{
    auto xml = rt::Xml::createElement(QStringLiteral("formItem"));
    xml->setAttribute(QStringLiteral("label"), m_label);
    xml->setAttribute(QStringLiteral("value"), textOf(m_value));
    xml->setAttribute(QStringLiteral("name"), m_name);
    xml->setAttribute(QStringLiteral("type"), m_type);
    xml->setAttribute(QStringLiteral("input"), m_input);
    xml->setAttribute(QStringLiteral("prompt"), m_prompt);
    xml->setAttribute(QStringLiteral("access"), m_access);
    xml->setAttribute(QStringLiteral("icon"), m_icon);
    return xml;
}

void FormItemVO::setXML(const rt::XmlPtr& xml)
{
    // Without an element the item stays as it was and nothing is announced.
    if (!xml)
        return;
    // The fields are set one after the other, each with its own event. A listener that hears the
    // new label still finds the old name, value and icon.
    setLabel(xml->attribute(QStringLiteral("label")));
    setName(xml->attribute(QStringLiteral("name")));
    // The value comes back as text whatever it was before: a 5 written by getXML returns as "5",
    // and a null returns as an empty text. The type is not read, so the item keeps the one it has.
    setValue(rt::Value(xml->attribute(QStringLiteral("value"))));
    setIcon(xml->attribute(QStringLiteral("icon")));
}

} // namespace os::mobile::control::form
