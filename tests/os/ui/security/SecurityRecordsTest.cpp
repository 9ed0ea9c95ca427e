/*
 * Checks how user, group and role records read themselves from XML and write themselves back.
 * setXML() keeps the element it is given and builds child records from the lists in it, announcing
 * each one. getXML() puts the record's own values on that kept element, so unknown attributes and
 * nested lists survive. Changes made to child records do not show in the parent's markup.
 */
#include "os/ui/UiTestSupport.h"
#include "os/ui/security/User.h"

namespace {

using os::ui::security::Group;
using os::ui::security::Role;
using os::ui::security::User;
using uitest::markup;
using uitest::xml;

using SecurityRecordsTest = uitest::UiTest;

TEST_F(SecurityRecordsTest, LabelFallsBackToTheNameAndIsWrittenAsRead)
{
    const auto user = rt::make<User>();
    user->setXML(xml(QStringLiteral("<user name=\"alice\" type=\"\" state=\"active\" extra=\"kept\"/>")));
    EXPECT_EQ(user->label(), "alice");
    // An empty attribute is read as null, and a null value is left out on writing, so type=""
    // disappears from the element.
    EXPECT_TRUE(user->type().isNull());
    EXPECT_EQ(user->state(), "active");
    // Classification and domain are both missing, and the slash stays in front of the name.
    EXPECT_EQ(user->uri(), "/alice");

    const rt::XmlPtr written = user->getXML();
    EXPECT_EQ(written->attribute(QStringLiteral("label")), "alice");
    EXPECT_FALSE(written->hasAttribute(QStringLiteral("type")));
    EXPECT_EQ(written->attribute(QStringLiteral("extra")), "kept");

    // The values are written when getXML() is called, so later changes show up. Setting the state
    // to null removes the attribute that was read.
    user->setLabel(QStringLiteral("Alice"));
    user->setState(QString());
    EXPECT_EQ(user->getXML()->attribute(QStringLiteral("label")), "Alice");
    EXPECT_FALSE(user->getXML()->hasAttribute(QStringLiteral("state")));
}

TEST_F(SecurityRecordsTest, ReadsListsInOrderAndAnnouncesEachItem)
{
    const rt::XmlPtr element = xml(QStringLiteral(
        "<user classification=\"user\" domain=\"qiv\" name=\"alice\" password=\"secret\">"
        "<roles><role name=\"a\"><permissions><permission type=\"navigation\" object=\"home\" action=\"open\"/>"
        "</permissions></role><role name=\"b\"/><role name=\"c\"/></roles>"
        "<groups><group name=\"g\"><roles><role name=\"r\"/><role name=\"s\"/></roles></group></groups>"
        "<permission type=\"navigation\" object=\"live\"/><application name=\"vesk\"/></user>"));
    const auto user = rt::make<User>();
    QStringList events;
    user->addEventListener(User::ROLES_CHANGE,
                           rt::Listener::function([&](const rt::EventPtr& e) { events << e->type(); }));
    user->addEventListener(User::GROUPS_CHANGE,
                           rt::Listener::function([&](const rt::EventPtr& e) { events << e->type(); }));
    user->setXML(element);

    // One event for each item, roles before groups. The two roles inside the group are not
    // announced on the user.
    EXPECT_EQ(events, QStringList({"rolesChange", "rolesChange", "rolesChange", "groupsChange"}));
    ASSERT_EQ(user->roleList().size(), 3u);
    EXPECT_EQ(user->roleList()[0]->name(), "a");
    EXPECT_EQ(user->roleList()[2]->name(), "c");
    ASSERT_EQ(user->roleList()[0]->permissionList().size(), 1u);
    EXPECT_EQ(user->roleList()[0]->permissionList()[0]->object(), "home");
    EXPECT_EQ(user->roleList()[0]->permissionList()[0]->action(), "open");
    ASSERT_EQ(user->groupList().size(), 1u);
    EXPECT_EQ(user->groupList()[0]->roleList().size(), 2u);
    EXPECT_EQ(user->uri(), "user:qiv/alice");
    // Unlike the uri, the id leaves the domain out.
    EXPECT_EQ(user->id(), "user:/alice");

    // The permissions directly under `user` are no part of any list.
    for (const auto& role : user->roleList())
        for (const auto& permission : role->permissionList())
            EXPECT_NE(permission->object(), "live");

    // No password in the record or the element it keeps, nor in what it writes.
    EXPECT_FALSE(element->hasAttribute(QStringLiteral("password")));
    EXPECT_FALSE(user->getXML()->hasAttribute(QStringLiteral("password")));
    EXPECT_FALSE(user->readProperty(QStringLiteral("password")).toBoolean());

    // Reading again makes new records; the lists are not written.
    const auto first = user->roleList()[0];
    user->setXML(xml(QStringLiteral("<user name=\"bob\"><roles><role name=\"x\"/></roles></user>")));
    ASSERT_EQ(user->roleList().size(), 1u);
    // Compares the pointers, with the first record still held, so the new one can't reuse its
    // address.
    EXPECT_NE(user->roleList()[0], first);
    EXPECT_TRUE(user->groupList().empty());
    user->roleList()[0]->setName(QStringLiteral("renamed"));
    // The child now called "renamed" is still written as "x", because the list comes from the kept
    // element.
    EXPECT_EQ(markup(user->getXML()), "<user name=\"bob\" label=\"bob\"><roles><role name=\"x\"/></roles></user>");
}

TEST_F(SecurityRecordsTest, ARoleWritesOnlyItsAttributes)
{
    const rt::XmlPtr element = xml(
        QStringLiteral("<role name=\"editor\" type=\"\"><permissions><permission object=\"a\"/></permissions></role>"));
    const auto role = rt::make<Role>();
    role->setXML(element);
    // Stays in the record: the markup below has no description. The type, in contrast, replaces
    // the empty attribute in its old place, ahead of the added label.
    role->setDescription(QStringLiteral("in memory"));
    role->setType(QStringLiteral("admin"));
    EXPECT_EQ(markup(role->getXML()),
              "<role name=\"editor\" type=\"admin\" label=\"editor\"><permissions><permission object=\"a\"/>"
              "</permissions></role>");

    const auto group = rt::make<Group>();
    int changes = 0;
    group->addEventListener(Group::ROLES_CHANGE, rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    group->setXML(xml(QStringLiteral("<group name=\"g\"/>")));
    // No roles were read, so there is no event at all, not even one for the empty list.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(group->roleList().empty());
}

} // namespace
