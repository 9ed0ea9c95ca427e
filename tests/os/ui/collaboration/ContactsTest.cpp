// The address book, the group model and the records they hold.
#include "os/ui/UiTestSupport.h"
#include "os/ui/collaboration/contacts/AddressBookModel.h"
#include "os/ui/collaboration/contacts/GroupModel.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "rt/core/Array.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using os::ui::collaboration::contacts::AddressBookModel;
using os::ui::collaboration::contacts::GroupModel;
using os::ui::collaboration::contacts::vo::SocialGroupVO;
using os::ui::collaboration::contacts::vo::SocialGroupVOPtr;
using os::ui::collaboration::message::MessageController;
using os::ui::collaboration::message::vo::TbMessageVO;
using os::ui::person::vo::TbPersonVO;
using os::ui::person::vo::TbPersonVOPtr;

// Makes a person named "p" plus the id. A null state leaves the contact type and state unset,
// which gives a plain directory person; a given state makes a filed contact. A null code stays
// absent, so searches and sorting also meet persons without one.
TbPersonVOPtr person(const QString& id, const QString& state = QString(), const QString& code = QString())
{
    auto p = rt::make<TbPersonVO>();
    p->setId(rt::Value(id));
    p->setName(QStringLiteral("p") + id);
    if (!state.isNull()) {
        p->setContactsType(rt::Value(AddressBookModel::USER_CONTACTS));
        p->setContactsState(rt::Value(state));
    }
    if (!code.isNull())
        p->setCode(rt::Value(code));
    return p;
}

// Reduces persons to their ids in list order, so that filing and sorting can be compared at a
// glance.
QStringList ids(const QList<TbPersonVOPtr>& persons)
{
    QStringList out;
    for (const auto& p : persons)
        out << AddressBookModel::idOf(p);
    return out;
}

// Builds a group whose members are held as values in an array. They are fresh person objects, so a
// lookup by members has to compare ids, not objects.
SocialGroupVOPtr group(const QString& id, const QStringList& members, const QString& type = QStringLiteral("circle"))
{
    auto g = rt::make<SocialGroupVO>();
    g->setId(id);
    g->setType(type);
    rt::ValueList children;
    for (const QString& member : members)
        children.push_back(person(member)->toValue());
    g->setChildren(rt::Value(rt::Array::create(std::move(children))));
    return g;
}

// Settings in a folder of their own: an inbox load saves its stamp.
struct ContactsTest : uitest::UiTest {
    // A new temporary folder for each test, so saved settings do not pass from one test to the
    // next.
    QTemporaryDir storage;
    void SetUp() override
    {
        UiTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
    }
    void TearDown() override
    {
        UiTest::TearDown();
        rt::ApplicationStorage::reset();
    }
};

// Filing goes by contact state: "1" joins the user's contacts, "2" the guests, while "3" or no
// state joins neither. A directory person is marked as added when the same id enters the user's
// contacts.
TEST_F(ContactsTest, FilingContactsSortsThemAndMarksTheDirectoryButNotForGuests)
{
    const auto book = AddressBookModel::getInstance();
    const auto staffA = person(QStringLiteral("1"));
    const auto staffB = person(QStringLiteral("2"));
    const auto staffC = person(QStringLiteral("3"));
    // The directory is set first, so that filing the contacts has persons to mark.
    book->setEnterpriseContacts({staffA, staffB, staffC});
    book->setcontacts(
        {person(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("zz")),
         person(QStringLiteral("2"), QStringLiteral("2")), person(QStringLiteral("3"), QStringLiteral("3")),
         person(QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("aa")), person(QStringLiteral("5"))});
    // The order follows the codes and not the input: person 4 with "aa" comes before person 1 with
    // "zz".
    EXPECT_EQ(ids(book->userContacts()), (QStringList{"4", "1"}));
    EXPECT_EQ(ids(book->gestContacts()), QStringList{"2"});
    EXPECT_TRUE(staffA->isAddedInUserContacts());
    EXPECT_FALSE(staffB->isAddedInUserContacts()); // a guest only
    EXPECT_FALSE(staffC->isAddedInUserContacts());

    // A contact added singly marks the directory as well, and person 3 goes to the end of the
    // list, as the later comparison shows.
    book->addUserContact(person(QStringLiteral("3"), QStringLiteral("1")));
    EXPECT_TRUE(staffC->isAddedInUserContacts());
    EXPECT_EQ(book->getUserContact(QStringLiteral("3"))->name(), "p3");
    // An unknown id gives null, so callers must test the result before using it.
    EXPECT_EQ(book->getUserContact(QStringLiteral("9")), nullptr);

    // Removing from the contacts clears the mark, even for one never there.
    book->removeContact(QStringLiteral("2"), AddressBookModel::USER_CONTACTS);
    book->removeContact(QStringLiteral("1"), AddressBookModel::USER_CONTACTS);
    // Removing a contact undoes the mark on the directory person but leaves that person in the
    // directory.
    EXPECT_FALSE(staffA->isAddedInUserContacts());
    EXPECT_EQ(ids(book->userContacts()), (QStringList{"4", "3"}));
    // Removal touches just the named list: person 3 leaves the directory but remains a user
    // contact, and the query below still finds it.
    book->removeContact(QStringLiteral("3"), QStringLiteral("enterpriseContacts"));
    EXPECT_EQ(ids(book->enterpriseContacts()), (QStringList{"1", "2"}));

    // Each criterion adds its own matches in turn, and duplicates are kept. The id gives 4, the
    // state "1" gives 4 and 3, so the result is 4, 4, 3 and not the persons that meet both.
    EXPECT_EQ(ids(book->getContactsInfo({{QStringLiteral("id"), rt::Value(QStringLiteral("4"))},
                                         {QStringLiteral("contactsState"), rt::Value(QStringLiteral("1"))}})),
              (QStringList{"4", "4", "3"}));

    book->dispose();
    EXPECT_TRUE(book->userContacts().isEmpty());
    EXPECT_TRUE(book->enterpriseContacts().isEmpty());
    // Disposing empties the contacts and the directory but leaves the guest list as it was.
    EXPECT_EQ(ids(book->gestContacts()), QStringList{"2"});
}

// The search text may stand anywhere in a field: "17" finds the code A17, and the first two
// characters of the department find person 2. The type picks the list that is searched.
TEST_F(ContactsTest, ASearchMatchesNameCodeOrDepartmentAndSkipsAbsentFields)
{
    const auto book = AddressBookModel::getInstance();
    auto coded = person(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A17"));
    auto staff = person(QStringLiteral("2"), QStringLiteral("1"));
    staff->setDepartment(rt::Value(QStringLiteral("新闻部")));
    // This person has an id and nothing else. A search must pass over the missing name, code and
    // department, so "p" finds persons 1 and 2 but not this one.
    auto bare = rt::make<TbPersonVO>();
    bare->setId(rt::Value(QStringLiteral("3")));
    book->setUserContacts({coded, staff, bare});
    book->setEnterpriseContacts({staff});
    // "p1" is the name of person 1, who is not in the directory, so that case finds nobody there;
    // the same department text works in both lists because person 2 is in both.
    const struct {
        const char* text;
        const char* type;
        QStringList found;
    } cases[] = {
        {"A17", "userContacts", {"1"}},    {"17", "userContacts", {"1"}},    {"新闻", "userContacts", {"2"}},
        {"p", "userContacts", {"1", "2"}}, {"p1", "enterpriseContacts", {}}, {"新闻", "enterpriseContacts", {"2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(book->searchContacts(QString::fromUtf8(c.text), QString::fromUtf8(c.type))), c.found) << c.text;
}

// A lookup names the members other than the signed-in person, so a group fits if it has one member
// more than the list and contains each one listed. The tests below also cover groups that arrive
// after their inbox entry.
TEST_F(ContactsTest, GroupsAreFoundByMembersBesidesTheSignedInPersonAndTheFirstAddWins)
{
    const auto groups = GroupModel::getInstance();
    const auto onlyA = group(QStringLiteral("g1"), {"A", "C"});
    const auto aNotB = group(QStringLiteral("g0"), {"A", "D", "C"});
    const auto ab = group(QStringLiteral("g2"), {"A", "B", "C"}, QStringLiteral("chat"));
    // The order matters: g0 stands before g2 and has the same three-member size. It is the missing
    // B that must rule it out, not its place in the list.
    groups->setGroups({onlyA, aNotB, ab});
    // No signed-in person here: C plays the third member.
    const rt::ValueList a{person(QStringLiteral("A"))->toValue()};
    const rt::ValueList abList{person(QStringLiteral("A"))->toValue(), person(QStringLiteral("B"))->toValue()};
    const rt::ValueList aa{person(QStringLiteral("A"))->toValue(), person(QStringLiteral("A"))->toValue()};
    EXPECT_EQ(groups->getGroupByChildren(abList), ab);
    // A is in all three groups, but one name plus the signed-in person makes two, so just g1 fits.
    EXPECT_EQ(groups->getGroupByChildren(a), onlyA);
    // Two entries ask for a group of three, and g0 and g2 both contain A. The repeated A must not
    // pass for a second member, so the answer is null, as it is for an empty list.
    EXPECT_EQ(groups->getGroupByChildren(aa), nullptr);
    EXPECT_EQ(groups->getGroupByChildren({}), nullptr);
    EXPECT_EQ(groups->getGroups(QStringLiteral("chat")), QList<SocialGroupVOPtr>{ab});

    // A group learnt later becomes its inbox entry's record; one already held changes nothing.
    auto entry = rt::make<TbMessageVO>();
    entry->setType(QStringLiteral("groupChat"));
    entry->setDestination(QStringLiteral("g3"));
    // The entry has to be in the inbox before the group is added, because the group model reaches
    // it through the message controller.
    MessageController::getInstance()->setMessages({entry});
    // Reading the record now gives the entry a plain one, as g3 is not yet known. Adding the group
    // later must replace it.
    const rt::Value plain = entry->objInfo();
    EXPECT_FALSE(plain.as<SocialGroupVO>());
    // The id g1 is already held, so this version without members is ignored and the count stays at
    // 3.
    groups->addGroup(group(QStringLiteral("g1"), {}));
    EXPECT_EQ(groups->groups().size(), 3);
    const auto learnt = group(QStringLiteral("g3"), {"A", "C"});
    groups->addGroup(learnt);
    // A newly learnt group goes to the front of the list, ahead of those loaded earlier.
    EXPECT_EQ(groups->groups().first(), learnt);
    EXPECT_EQ(entry->objInfo().as<SocialGroupVO>(), learnt);
    groups->removeGroup(QStringLiteral("g3"));
    EXPECT_EQ(groups->getGroupById(QStringLiteral("g3")), nullptr);

    // A new entry of a held group starts with that group as its record.
    auto next = rt::make<TbMessageVO>();
    next->setType(QStringLiteral("groupChat"));
    next->setDestination(QStringLiteral("g2"));
    // This entry was never in the inbox, so it finds the group by its destination when the record
    // is read.
    EXPECT_EQ(next->objInfo().as<SocialGroupVO>(), ab);
}

// Person 9 is in both lists as two separate objects, and the one from the contacts must win.
// Person 10 is found in the directory because no contact has that id. Comparing pointers shows
// which list the record came from.
TEST_F(ContactsTest, APersonalEntrysRecordIsTheContactThenTheDirectoryPerson)
{
    const auto book = AddressBookModel::getInstance();
    const auto contact = person(QStringLiteral("9"), QStringLiteral("1"));
    const auto staff = person(QStringLiteral("10"));
    book->setUserContacts({contact});
    book->setEnterpriseContacts({person(QStringLiteral("9")), staff});
    for (const auto& [destination, expected] :
         {std::pair{QStringLiteral("9"), contact}, std::pair{QStringLiteral("10"), staff}}) {
        TbMessageVO entry;
        entry.setType(QStringLiteral("personalChat"));
        entry.setDestination(destination);
        EXPECT_EQ(entry.objInfo().as<TbPersonVO>(), expected) << destination.toStdString();
    }
}

// The name has no value of its own but is read from the label, directly as well as through a
// lookup by property name. A change therefore announces "label" and never "name".
TEST_F(ContactsTest, AGroupsNameFollowsItsLabelAndOnlyRealChangesAreAnnounced)
{
    SocialGroupVO g;
    QStringList heard;
    g.addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                           heard << std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString();
                       }));
    EXPECT_TRUE(g.name().isEmpty());
    for (const QString& label : {QStringLiteral("听友群"), QStringLiteral("影迷会")}) {
        g.setLabel(label);
        EXPECT_EQ(g.name(), label);
        EXPECT_EQ(g.readProperty(QStringLiteral("name")).toString(), label);
    }
    // Setting the same label again, like the second setId below, must stay silent. Seven setter
    // calls would otherwise be heard, where the list expects four... the two labels, one id and
    // the member count.
    g.setLabel(QStringLiteral("影迷会"));
    g.setId(QStringLiteral("g1"));
    g.setId(QStringLiteral("g1"));
    g.setPersonSum(3);
    EXPECT_EQ(heard, (QStringList{"label", "label", "id", "personSum"}));
}

TEST_F(ContactsTest, TheChatsUploadItemWritesItsFileElementAndCountsBeyondFourGigabytes)
{
    os::ui::collaboration::file::vo::UploadFileVO item;
    EXPECT_EQ(item.uploadState(), "0");
    EXPECT_EQ(item.getClass().qualifiedName(), "os.ui.collaboration.file.vo::UploadFileVO");
    item.setName(QStringLiteral("节目.mp4"));
    item.setLabel(QStringLiteral("视频"));
    // Larger than a 32-bit count can hold (4294967295). The size is a double, which represents
    // this number exactly, and it must be written as plain digits without an exponent or a decimal
    // point.
    item.setSize(5000000000.0);
    item.setUrl(QStringLiteral("/up/节目.mp4"));
    // The element carries name, label, size and url in this order and leaves out the upload state,
    // which stays with the item.
    EXPECT_EQ(uitest::markup(item.getXML()),
              QStringLiteral("<file name=\"节目.mp4\" label=\"视频\" size=\"5000000000\" url=\"/up/节目.mp4\"/>"));
}

} // namespace
