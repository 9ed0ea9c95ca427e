/*
 * Holds the chat's person lists in memory and keeps the directory's mark for "already a contact"
 * in step with them. A bulk load splits the persons by state, then marks the directory and sorts;
 * the add methods append and mark from the new persons alone, and removing a user contact clears
 * the mark again. Ids, codes and states are compared as text, with an absent value read as a null
 * string. Assigning a list through its setter marks nothing, so after a new directory is set
 * setEnterpriseContactsStates has to run.
 */
#include "os/ui/collaboration/contacts/AddressBookModel.h"

#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

#include <algorithm>

namespace os::ui::collaboration::contacts {

namespace {

std::shared_ptr<AddressBookModel> s_instance;

// A field's text; null when the field is absent.
QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

bool contains(const QString& field, const QString& text)
{
    // In Qt a null string contains the empty string, so without the null test an empty search text
    // would also match persons who lack the field.
    return !field.isNull() && field.contains(text);
}

} // namespace

RT_DEFINE_CLASS(AddressBookModel, "os.ui.collaboration.contacts::AddressBookModel", b)
{
    b.base<mvc::model::Model>().method("dispose", &AddressBookModel::dispose);
}

AddressBookModel::AddressBookModel() = default;
AddressBookModel::~AddressBookModel() = default;

std::shared_ptr<AddressBookModel> AddressBookModel::getInstance()
{
    if (!s_instance) {
        s_instance = rt::make<AddressBookModel>();
        // The reset is registered once per created instance; after it has run, the next call makes
        // a new model and registers again.
        rt::Singletons::onCreated([] { s_instance.reset(); });
    }
    return s_instance;
}

QString AddressBookModel::idOf(const Person& person)
{
    return person ? text(person->id()) : QString();
}

void AddressBookModel::setcontacts(const Persons& persons)
{
    for (const Person& person : persons) {
        if (!person || text(person->contactsType()) != USER_CONTACTS)
            continue;
        const QString state = text(person->contactsState());
        if (state == QStringLiteral("1"))
            m_userContacts.append(person);
        else if (state == QStringLiteral("2"))
            m_gestContacts.append(person);
    }
    // Guests went to their own list above, so this default call looks at the regular contacts
    // only.
    setEnterpriseContactsStates();
    // Codes compare as text, so "10" comes before "9"; the stable sort leaves persons with equal
    // codes in their existing order.
    std::stable_sort(m_userContacts.begin(), m_userContacts.end(),
                     [](const Person& a, const Person& b) { return text(a->code()) < text(b->code()); });
}

void AddressBookModel::setEnterpriseContactsStates(const std::optional<Persons>& persons)
{
    // Only a missing argument falls back to the user's contacts; an empty list that is passed in
    // marks nothing.
    const Persons& among = persons ? *persons : m_userContacts;
    for (const Person& contact : std::as_const(m_enterpriseContacts)) {
        const QString id = idOf(contact);
        for (const Person& person : among)
            if (person && idOf(person) == id && text(person->contactsState()) != QStringLiteral("2")) {
                contact->setIsAddedInUserContacts(true);
                break;
            }
    }
}

void AddressBookModel::addUserContacts(const Persons& persons)
{
    m_userContacts.append(persons);
    // Passing just the new persons is enough, since marks set earlier stay.
    setEnterpriseContactsStates(persons);
}

void AddressBookModel::addUserContact(const Person& person)
{
    m_userContacts.append(person);
    setEnterpriseContactsStates(Persons{person});
}

void AddressBookModel::removeContact(const QString& id, const QString& contactsType)
{
    // A null person has an empty id, so an empty `id` matches null entries and persons without an
    // id.
    const auto same = [&id](const Person& person) { return idOf(person) == id; };
    if (contactsType == USER_CONTACTS) {
        // The directory entry stays and loses only its mark. Any type other than USER_CONTACTS
        // takes the person out of the directory instead; the guests are not touched in either
        // case.
        if (const Person contact = getEnterpriseContact(id))
            contact->setIsAddedInUserContacts(false);
        m_userContacts.removeIf(same);
    } else {
        m_enterpriseContacts.removeIf(same);
    }
}

AddressBookModel::Person AddressBookModel::getUserContact(const QString& id) const
{
    for (const Person& person : m_userContacts)
        if (idOf(person) == id)
            return person;
    return nullptr;
}

AddressBookModel::Person AddressBookModel::getEnterpriseContact(const QString& id) const
{
    for (const Person& person : m_enterpriseContacts)
        if (idOf(person) == id)
            return person;
    return nullptr;
}

AddressBookModel::Persons AddressBookModel::getContactsInfo(const QList<QPair<QString, rt::Value>>& filter) const
{
    Persons found;
    // The pairs are alternatives, not joint conditions: a person who matches two of them is listed
    // twice, once in each pair's run of results.
    for (const auto& [field, value] : filter)
        for (const Person& person : m_userContacts)
            if (person && person->readProperty(field).looseEquals(value))
                found.append(person);
    return found;
}

AddressBookModel::Persons AddressBookModel::searchContacts(const QString& text, const QString& contactsType) const
{
    Persons found;
    // The parameter `text` hides the helper of the same name, hence the qualified contacts::text
    // below. Matching is case-sensitive.
    for (const Person& person : contactsType == USER_CONTACTS ? m_userContacts : m_enterpriseContacts)
        if (person && (contains(person->name(), text) || contains(contacts::text(person->code()), text) ||
                       contains(contacts::text(person->department()), text)))
            found.append(person);
    return found;
}

void AddressBookModel::dispose()
{
    m_userContacts = {};
    m_enterpriseContacts = {};
    m_userContactsSortDataprovider = {};
    m_adminContacts = {};
}

} // namespace os::ui::collaboration::contacts
