/*
 * Holds a person's record as an event dispatcher whose registered properties can be read and
 * written by name. Setters here report changes through PropertyNotifier, so listeners can follow
 * them. Two values are derived: icon() is built from the owner and the running application's name,
 * and setState() also updates the presence label. getXML() and setXML() convert part of the record
 * to and from a person element, both driven by XML_FIELDS and access by property name.
 */
#include "os/ui/person/vo/TbPersonVO.h"

#include "os/ui/Surface.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

namespace os::ui::person::vo {

namespace {

// The running application's name: the root metamodel's `name`.
QString applicationName()
{
    // Each step may find nothing: no controller, no metamodel, or a metamodel that is not an
    // rt::Object, the type needed to read a property by name. These cases and a null name all end
    // in an empty string.
    const auto app = Surface::applicationController();
    const auto metamodel = app ? app->applicationMetamodel() : nullptr;
    const auto* object = metamodel ? dynamic_cast<rt::Object*>(metamodel.get()) : nullptr;
    const rt::Value name = object ? object->readProperty(QStringLiteral("name")) : rt::Value::null();
    return name.isNullish() ? QString() : name.toString();
}

QString presenceLabel(const QString& state)
{
    // The table is built once, on the first call. An unknown state yields an empty string, which
    // setState() takes to mean that there is no label.
    static const QHash<QString, QString> labels = {
        {QStringLiteral("online"), QStringLiteral("在线")},
        {QStringLiteral("busy"), QStringLiteral("忙碌")},
        {QStringLiteral("leave"), QStringLiteral("离开")},
        {QStringLiteral("offline"), QStringLiteral("离线")},
    };
    return labels.value(state);
}

} // namespace

RT_DEFINE_CLASS(TbPersonVO, "os.ui.person.vo::TbPersonVO", b)
{
    b.base<rt::EventDispatcher>()
        .implements<person::IPerson>()
        .dynamic()
        .property("groupName", &TbPersonVO::groupName, &TbPersonVO::setGroupName)
        .property("alias", &TbPersonVO::alias, &TbPersonVO::setAlias)
        .property("createTime", &TbPersonVO::createTime, &TbPersonVO::setCreateTime)
        .property("deleted", &TbPersonVO::deleted, &TbPersonVO::setDeleted)
        .property("description", &TbPersonVO::description, &TbPersonVO::setDescription)
        .property("email", &TbPersonVO::email, &TbPersonVO::setEmail)
        .property("employeeid", &TbPersonVO::employeeid, &TbPersonVO::setEmployeeid)
        .property("id", &TbPersonVO::id, &TbPersonVO::setId)
        .property("mobile", &TbPersonVO::mobile, &TbPersonVO::setMobile)
        .property("mode", &TbPersonVO::mode, &TbPersonVO::setMode)
        .property("name", &TbPersonVO::name, &TbPersonVO::setName)
        .property("owner", &TbPersonVO::owner, &TbPersonVO::setOwner)
        .property("phone", &TbPersonVO::phone, &TbPersonVO::setPhone)
        .property("state", &TbPersonVO::state, &TbPersonVO::setState)
        .property("type", &TbPersonVO::type, &TbPersonVO::setType)
        .property("updateTime", &TbPersonVO::updateTime, &TbPersonVO::setUpdateTime)
        .property("usertype", &TbPersonVO::usertype, &TbPersonVO::setUsertype)
        .property("department", &TbPersonVO::department, &TbPersonVO::setDepartment)
        .property("icon", &TbPersonVO::icon, &TbPersonVO::setIcon)
        .property("sex", &TbPersonVO::sex, &TbPersonVO::setSex)
        .property("selected", &TbPersonVO::selected, &TbPersonVO::setSelected)
        .property("sipId", &TbPersonVO::sipId, &TbPersonVO::setSipId)
        .property("friendInviteAgreement", &TbPersonVO::friendInviteAgreement, &TbPersonVO::setFriendInviteAgreement)
        .property("groupInviteAgreement", &TbPersonVO::groupInviteAgreement, &TbPersonVO::setGroupInviteAgreement)
        .property("contactsType", &TbPersonVO::contactsType, &TbPersonVO::setContactsType)
        .property("contactsState", &TbPersonVO::contactsState, &TbPersonVO::setContactsState)
        .property("code", &TbPersonVO::code, &TbPersonVO::setCode)
        .property("stateLabel", &TbPersonVO::stateLabel, &TbPersonVO::setStateLabel)
        .property("isAddedInUserContacts", &TbPersonVO::isAddedInUserContacts, &TbPersonVO::setIsAddedInUserContacts)
        .method("getXML", &TbPersonVO::getXML)
        .method("setXML", &TbPersonVO::setXML);
}

// This order is the order of the child elements in getXML() and of the writes in setXML(). Each
// entry serves as both element name and property name, so a name added here must match a
// registered property. Values such as stateLabel and icon are not carried.
const QStringList TbPersonVO::XML_FIELDS = {
    QStringLiteral("id"),         QStringLiteral("name"),        QStringLiteral("type"),  QStringLiteral("state"),
    QStringLiteral("employeeid"), QStringLiteral("mobile"),      QStringLiteral("phone"), QStringLiteral("alias"),
    QStringLiteral("department"), QStringLiteral("description"), QStringLiteral("email"), QStringLiteral("owner"),
    QStringLiteral("mode"),       QStringLiteral("sex")};

TbPersonVO::TbPersonVO() = default;
TbPersonVO::~TbPersonVO() = default;

// The notifier receives the field itself together with the new value, so callers must not assign
// the field beforehand, or the old value would be lost.
void TbPersonVO::change(rt::Value& field, const rt::Value& value, const char* name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, QString::fromLatin1(name));
}

void TbPersonVO::change(QString& field, const QString& value, const char* name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, QString::fromLatin1(name));
}

// Built on each call, so it follows a change of owner with no stored copy to update. With the
// application "demo" and the owner "u7", if pathComponent() leaves that unchanged, the path is
// "/demo/u7/icon/u7.png".
QString TbPersonVO::icon() const
{
    const QString owner = rt::ApplicationStorage::pathComponent(m_owner);
    return u'/' + applicationName() + u'/' + owner + QStringLiteral("/icon/") + owner + QStringLiteral(".png");
}

// Ignores its argument because the path is derived; IPerson still requires the setter, and the
// "icon" property is registered with it.
void TbPersonVO::setIcon(const QString&) {}

void TbPersonVO::setState(const QString& state)
{
    if (state == m_state)
        return;
    // The state changes before its label, so code that reacts to the "state" change can still read
    // the former label.
    change(m_state, state, "state");
    const QString label = presenceLabel(state);
    // Only the four known states replace the label. Going from "online" to "busy" changes both
    // values; going on to an unknown "x" changes the state and keeps the label of "busy".
    if (!label.isEmpty())
        change(m_stateLabel, rt::Value(label), "stateLabel");
}

void TbPersonVO::setSelected(bool value)
{
    rt::PropertyNotifier::propertyChange(*this, m_selected, value, QStringLiteral("selected"));
}

void TbPersonVO::setIsAddedInUserContacts(bool value)
{
    rt::PropertyNotifier::propertyChange(*this, m_isAddedInUserContacts, value,
                                         QStringLiteral("isAddedInUserContacts"));
}

rt::Value TbPersonVO::xmlField(const QString& name) const
{
    return readProperty(name);
}

QString TbPersonVO::getXML() const
{
    const rt::XmlPtr person = rt::Xml::createElement(QStringLiteral("person"));
    for (const QString& field : XML_FIELDS) {
        const rt::XmlPtr child = rt::Xml::createElement(field);
        const rt::Value value = xmlField(field);
        // A null value leaves the child without text, but the child is still appended, so the
        // result has all 14 elements.
        if (!value.isNullish())
            child->setText(value.toString());
        person->appendChild(child);
    }
    return person->toXMLString();
}

void TbPersonVO::setXML(const rt::Value& xml)
{
    // Takes an Xml object as it is and parses the text of other values. Null is parsed as an empty
    // string, and when parsing yields no element the record stays unchanged.
    rt::XmlPtr person = xml.as<rt::Xml>();
    if (!person)
        person = rt::Xml::parse(xml.isNullish() ? QString() : xml.toString());
    if (!person)
        return;
    for (const QString& field : XML_FIELDS) {
        const rt::XmlListPtr children = person->child(field);
        const rt::XmlPtr child = children ? children->first() : nullptr;
        // An absent element writes a null QString instead of being skipped, so the XML replaces
        // the whole set of fields: with only id and name present, the other twelve are written as
        // null strings.
        setXmlField(field, child ? child->text() : QString());
    }
}

void TbPersonVO::setXmlField(const QString& name, const QString& text)
{
    // Writing by property name lets one loop serve all the fields, and it takes "state" through
    // setState(), which also refreshes the label.
    writeProperty(name, rt::Value(text));
}

} // namespace os::ui::person::vo
