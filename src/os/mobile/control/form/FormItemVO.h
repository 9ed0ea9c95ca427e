#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"
#include "rt/xml/Xml.h"

namespace os::mobile::control::form {

// The item of one row of a Form: what the row shows and its editor edits.
// A plain observable record: every field announces a real change as
// "propertyChange" (the form redraws the row then). Made by code, an item
// is not editable, not required and "readAndWrite"; the form fills every
// field from its metadata. `value` is any value (text, date, list, number),
// `selection` the list of choices (texts), `editView` the name of the view
// that edits the item (null: none), `context` the record the value came from.
class FormItemVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString READ_AND_WRITE = QStringLiteral("readAndWrite");

    FormItemVO();
    ~FormItemVO() override;

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QString type() const { return m_type; }
    void setType(const QString& type);
    rt::Value value() const { return m_value; }
    void setValue(const rt::Value& value);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString input() const { return m_input; }
    void setInput(const QString& input);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    bool decorator() const { return m_decorator; }
    void setDecorator(bool decorator);
    bool displayPassword() const { return m_displayPassword; }
    void setDisplayPassword(bool displayPassword);
    rt::Value selection() const { return m_selection; }
    void setSelection(const rt::Value& selection);
    rt::Value editView() const { return m_editView; }
    void setEditView(const rt::Value& editView);
    rt::Value context() const { return m_context; }
    void setContext(const rt::Value& context);
    bool required() const { return m_required; }
    void setRequired(bool required);
    QString maxChar() const { return m_maxChar; }
    void setMaxChar(const QString& maxChar);
    QString access() const { return m_access; }
    void setAccess(const QString& access);
    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);

    // A new `formItem` element with the attributes label, value, name, type,
    // input, prompt, access and icon, in this order, each the text of the
    // field ("" for a field without value). It carries the value: it is
    // the user's data, never a log line.
    rt::XmlPtr getXML() const;
    // Sets label, name, value and icon from the attributes of those names.
    void setXML(const rt::XmlPtr& xml);

private:
    QString m_label = QString();
    QString m_type = QString();
    rt::Value m_value = rt::Value::null();
    QString m_name = QString();
    QString m_input = QString();
    QString m_prompt = QString();
    bool m_editable = false;
    bool m_decorator = false;
    bool m_displayPassword = false;
    rt::Value m_selection = rt::Value::null();
    rt::Value m_editView = rt::Value::null();
    rt::Value m_context = rt::Value::null();
    bool m_required = false;
    QString m_maxChar = QString();
    QString m_access = QStringLiteral("readAndWrite");
    QString m_icon = QString();
};

using FormItemVOPtr = std::shared_ptr<FormItemVO>;

} // namespace os::mobile::control::form
