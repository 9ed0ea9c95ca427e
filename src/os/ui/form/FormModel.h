#pragma once

#include "os/kernel/lang/IObjectType.h"
#include "os/ui/category/ClassifiableCategorizableCollectionModel.h"
#include "rt/core/Array.h"

namespace os::ui::form {

// A form defined on the application server: one data object shown as a list
// of its properties, described by the form's data type (the model's
// metadata seen as an object type) and filtered by the include and exclude
// lists. Element `form`: the addressable list model's content, then type,
// label, description, state, beginTime and endTime, each written and read
// when non-empty; the data type travels in the metadata element `meta`.
//
// A form whose `meta` element has a child while the model holds no data
// type object gets a new ObjectType read from that child, so its fields are
// not lost.
class FormModel : public category::ClassifiableCategorizableCollectionModel {
    RT_OBJECT
public:
    static inline const QString FORM = QStringLiteral("form");

    FormModel();
    ~FormModel() override;

    QString classType() const override { return FORM; }

    // The name while unset.
    QString label() const { return m_label.isEmpty() ? name() : m_label; }
    void setLabel(const QString& label);
    QString description() const { return m_description; }
    void setDescription(const QString& description);
    QString type() const { return m_type; }
    void setType(const QString& type);
    QString state() const { return m_state; }
    void setState(const QString& state);
    QString beginTime() const { return m_beginTime; }
    void setBeginTime(const QString& time);
    QString endTime() const { return m_endTime; }
    void setEndTime(const QString& time);

    // The metadata as an object type; setting it sets the metadata.
    kernel::lang::IObjectTypePtr dataType() const;
    void setDataType(const kernel::lang::IObjectTypePtr& type);

    // Stored and, when the data provider is a property list, passed on to it
    // at once.
    rt::ArrayPtr includeProperties() const { return m_includeProperties; }
    void setIncludeProperties(const rt::ArrayPtr& names);
    rt::ArrayPtr excludeProperties() const { return m_excludeProperties; }
    void setExcludeProperties(const rt::ArrayPtr& names);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // A collection metamodel "form", "表单", 100% wide.
    rt::Value createDefaultMetamodel() const override;

private:
    QString m_label;
    QString m_description;
    QString m_type;
    QString m_state;
    QString m_beginTime;
    QString m_endTime;
    rt::ArrayPtr m_includeProperties;
    rt::ArrayPtr m_excludeProperties;
};

using FormModelPtr = std::shared_ptr<FormModel>;

} // namespace os::ui::form
