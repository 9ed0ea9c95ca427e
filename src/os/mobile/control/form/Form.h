#pragma once

#include "rt/collections/ArrayList.h"
#include "rt/xml/Xml.h"
#include "tk/lists/List.h"

namespace os::mobile::control::form {

class FormItemVO;

// One record shown as a vertical list, a row (FormItemRenderer) per
// `formItem` element of the description `metadata` (an XML element; its
// own name and attributes are not read), the values read from the record
// `data`. The rows are built at the first commit after a new `metadata`;
// assigning `data` alone does not rebuild them. Null metadata or data, or a
// dotted path that meets a missing step, give no rows or no value.
//
// A tap on a row (the form raises "itemClick" with the item) opens, while
// the form and the item are editable, the view the item's `editView` names,
// else a new `editorClass` instance (FormItemEditView), into the
// application's root navigator with the item as its data. When that editor
// raises "formDataChange" the form stops listening to it and, one update
// later, raises a copy of that event itself.
//
// Edited values stay in the items until getFormData() writes every writable
// row into the record. getFormXML() writes the rows out with their values:
// it is the user's data, never a log line.
//
// Lifetime: the list holds the items; the form listens to each item's
// "propertyChange" (weakly) to redraw its row, and to an editor only until
// its "formDataChange".
class Form : public tk::List {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static inline const QString FORM_DATA_CHANGE = QStringLiteral("formDataChange");

    Form();
    ~Form() override;

    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    const rt::Value& metadata() const { return m_metadata; }
    void setMetadata(const rt::Value& metadata);
    const rt::Value& editorClass() const { return m_editorClass; }
    void setEditorClass(const rt::Value& editorClass);

    // The rows' items, in order.
    std::vector<std::shared_ptr<FormItemVO>> items() const;

    rt::Value getFormData();
    bool validate() const;
    rt::XmlPtr getFormXML() const;

    // Builds the rows from the metadata and the record (the commit does, after a new metadata).
    void setListDataprovider();

protected:
    void commitProperties() override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void itemClickHandler(const rt::EventPtr& event);
    void editorDataChangeHandler(const rt::EventPtr& event);
    void itemChangeHandler(const rt::EventPtr& event);

    bool m_editable = true;
    rt::Value m_data = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    rt::Value m_editorClass;
    bool m_metadataChanged = false;
};

} // namespace os::mobile::control::form
