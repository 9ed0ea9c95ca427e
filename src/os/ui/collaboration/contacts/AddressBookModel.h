#pragma once

#include "os/ui/mvc/model/Model.h"
#include "os/ui/person/vo/TbPersonVO.h"

#include <QList>
#include <QPair>

#include <optional>

namespace os::ui::collaboration::contacts {

// What the chat knows of people: the user's contacts (sorted by `code`
// after setcontacts), the user's guests, the enterprise directory, the
// administrators, and a list for a sorted view of the contacts. Enterprise
// contacts that are also the user's contacts (not guests) carry
// `isAddedInUserContacts`.
//
// Lifetime: one instance, made by the first getInstance(), kept until the
// singletons are reset.
class AddressBookModel : public mvc::model::Model {
    RT_OBJECT
public:
    using Person = person::vo::TbPersonVOPtr;
    using Persons = QList<Person>;
    static inline const QString USER_CONTACTS = QStringLiteral("userContacts");

    AddressBookModel();
    ~AddressBookModel() override;

    static std::shared_ptr<AddressBookModel> getInstance();

    const Persons& enterpriseContacts() const { return m_enterpriseContacts; }
    void setEnterpriseContacts(const Persons& persons) { m_enterpriseContacts = persons; }
    const Persons& gestContacts() const { return m_gestContacts; }
    void setGestContacts(const Persons& persons) { m_gestContacts = persons; }
    const Persons& userContacts() const { return m_userContacts; }
    void setUserContacts(const Persons& persons) { m_userContacts = persons; }
    const Persons& userContactsSortDataprovider() const { return m_userContactsSortDataprovider; }
    void setUserContactsSortDataprovider(const Persons& persons) { m_userContactsSortDataprovider = persons; }
    const Persons& adminContacts() const { return m_adminContacts; }
    void setAdminContacts(const Persons& persons) { m_adminContacts = persons; }

    // Persons of `contactsType` "userContacts" go to the contacts ("1") or
    // the guests ("2"); the rest is passed over. Then the enterprise
    // contacts are marked and the contacts sorted by `code`.
    void setcontacts(const Persons& persons);
    // Marks the enterprise contacts found among the persons (default: the
    // user's contacts) as long as they are not guests; never clears a mark.
    void setEnterpriseContactsStates(const std::optional<Persons>& persons = std::nullopt);
    void addUserContacts(const Persons& persons);
    void addUserContact(const Person& person);
    void removeContact(const QString& id, const QString& contactsType);
    Person getUserContact(const QString& id) const;
    Person getEnterpriseContact(const QString& id) const;
    // For each field and value in order, the user's contacts whose field has that value.
    Persons getContactsInfo(const QList<QPair<QString, rt::Value>>& filter) const;
    // Contacts ("userContacts") or the directory whose name contains the
    // text, whose code contains it, or whose department contains it.
    Persons searchContacts(const QString& text, const QString& contactsType) const;
    // Empties all lists but the guests.
    void dispose();

    // The `id` of a person record as text; empty when it has none.
    static QString idOf(const Person& person);

private:
    Persons m_enterpriseContacts;
    Persons m_gestContacts;
    Persons m_userContacts;
    Persons m_userContactsSortDataprovider;
    Persons m_adminContacts;
};

using AddressBookModelPtr = std::shared_ptr<AddressBookModel>;

} // namespace os::ui::collaboration::contacts
