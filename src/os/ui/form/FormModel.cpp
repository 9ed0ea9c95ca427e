/*
 * Keeps a form's descriptive fields, filters and data type, and carries them to and from XML. The
 * text setters go through Changes::propertyChange under the property's name, while the data type
 * has no field of its own and lives in the inherited metadata. Reading lets the base class go
 * first, feeds the attributes through the setters, and only then looks at whether the metadata
 * holds an object type.
 */
#include "os/ui/form/FormModel.h"

#include "os/kernel/lang/ObjectType.h"
#include "os/kernel/lang/Properties.h"
#include "os/kernel/util/XmlUtils.h"
#include "os/ui/mvc/model/CollectionMetamodel.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::form {

using util::Changes;

RT_DEFINE_CLASS(FormModel, "os.ui.form::FormModel", b)
{
    b.base<category::ClassifiableCategorizableCollectionModel>()
        .property("label", &FormModel::label, &FormModel::setLabel)
        .property("description", &FormModel::description, &FormModel::setDescription)
        .property("type", &FormModel::type, &FormModel::setType)
        .property("state", &FormModel::state, &FormModel::setState)
        .property("beginTime", &FormModel::beginTime, &FormModel::setBeginTime)
        .property("endTime", &FormModel::endTime, &FormModel::setEndTime)
        .property("dataType", &FormModel::dataType, &FormModel::setDataType)
        .property("includeProperties", &FormModel::includeProperties, &FormModel::setIncludeProperties)
        .property("excludeProperties", &FormModel::excludeProperties, &FormModel::setExcludeProperties);
}

namespace {
// These names serve both as the property named in a change and as the XML attribute, so altering
// one also alters what stored forms must contain.
const QString TYPE = QStringLiteral("type");
const QString LABEL = QStringLiteral("label");
const QString DESCRIPTION = QStringLiteral("description");
const QString STATE = QStringLiteral("state");
const QString BEGIN_TIME = QStringLiteral("beginTime");
const QString END_TIME = QStringLiteral("endTime");
} // namespace

FormModel::FormModel()
{
    setClassification(FORM);
}

FormModel::~FormModel() = default;

rt::Value FormModel::createDefaultMetamodel() const
{
    const auto metamodel = rt::make<mvc::model::CollectionMetamodel>();
    metamodel->setClassifier(FORM);
    metamodel->setLabel(QStringLiteral("表单"));
    metamodel->setPercentWidth(100);
    return rt::toValue(metamodel);
}

void FormModel::setLabel(const QString& label)
{
    // Works on the raw field and not on label(), so the fallback to the name plays no part in the
    // change.
    Changes::propertyChange(*this, m_label, label, LABEL);
}

void FormModel::setDescription(const QString& description)
{
    Changes::propertyChange(*this, m_description, description, DESCRIPTION);
}

void FormModel::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, TYPE);
}

void FormModel::setState(const QString& state)
{
    Changes::propertyChange(*this, m_state, state, STATE);
}

void FormModel::setBeginTime(const QString& time)
{
    Changes::propertyChange(*this, m_beginTime, time, BEGIN_TIME);
}

void FormModel::setEndTime(const QString& time)
{
    Changes::propertyChange(*this, m_endTime, time, END_TIME);
}

kernel::lang::IObjectTypePtr FormModel::dataType() const
{
    // Null when the metadata is missing or is no object type; unmarshal() uses that as its test.
    return metadata().as<kernel::lang::IObjectType>();
}

void FormModel::setDataType(const kernel::lang::IObjectTypePtr& type)
{
    setMetadata(rt::toValue(type));
}

void FormModel::setIncludeProperties(const rt::ArrayPtr& names)
{
    // Stored whatever the data provider is. The cast gives null for a missing provider or another
    // kind of list, and then the model alone holds the names.
    m_includeProperties = names;
    if (const auto list = std::dynamic_pointer_cast<kernel::lang::Properties>(dataProvider()))
        list->setIncludeProperties(names);
}

void FormModel::setExcludeProperties(const rt::ArrayPtr& names)
{
    m_excludeProperties = names;
    if (const auto list = std::dynamic_pointer_cast<kernel::lang::Properties>(dataProvider()))
        list->setExcludeProperties(names);
}

void FormModel::marshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizableCollectionModel::marshal(xml);
    if (!xml)
        return;
    // The label is taken through label(): with m_label empty and the name "order", the attribute
    // becomes "order", and reading it back stores it as a label in its own right.
    kernel::util::XmlUtils::setAttributes(xml, {{TYPE, m_type},
                                                {LABEL, label()},
                                                {DESCRIPTION, m_description},
                                                {STATE, m_state},
                                                {BEGIN_TIME, m_beginTime},
                                                {END_TIME, m_endTime}});
}

void FormModel::unmarshal(const rt::XmlPtr& xml)
{
    // Has to come first, because the dataType() check below judges the metadata as the base class
    // left it.
    ClassifiableCategorizableCollectionModel::unmarshal(xml);
    if (!xml)
        return;
    kernel::util::XmlUtils::readAttributes(xml, *this,
                                           {{TYPE, &FormModel::setType},
                                            {LABEL, &FormModel::setLabel},
                                            {DESCRIPTION, &FormModel::setDescription},
                                            {STATE, &FormModel::setState},
                                            {BEGIN_TIME, &FormModel::setBeginTime},
                                            {END_TIME, &FormModel::setEndTime}});
    // The metadata factory may make no object type: the fields are read into
    // a new one rather than lost.
    if (dataType())
        return;
    // A missing meta element and one without child elements end the same way, with the data type
    // left null.
    const rt::XmlPtr meta = xml->firstChild(metadataClassification());
    const rt::XmlListPtr children = meta ? meta->elements() : nullptr;
    if (!children || children->items().empty())
        return;
    const auto type = rt::make<kernel::lang::ObjectType>();
    // Only the first child element is read. The type is filled before it is set, so the metadata
    // does not receive an empty one.
    type->setXML(children->items().front());
    setDataType(type);
}

} // namespace os::ui::form
