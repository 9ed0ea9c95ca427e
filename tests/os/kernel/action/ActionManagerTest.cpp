/*
 * Checks how actions are made from a type name or an XML element, and how the manager keeps them
 * by id. The manager gets its factory from the context object "actionFactory", whose `types` map
 * type names to classes, so the cases about types load the context before they ask for the
 * manager. A type that cannot be turned into an action gives null, not an error.
 */
#include "os/kernel/action/ActionManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/action/Action.h"
#include "os/kernel/action/ActionFactory.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/Xml.h"

#include <gtest/gtest.h>

namespace kerneltest::actions {

// Adds nothing to Action; its own class lets the cases tell a mapped type from the default one.
class OpenAction : public os::kernel::action::Action {
    RT_OBJECT
};

RT_DEFINE_CLASS(OpenAction, "kerneltest.actions::OpenAction", b)
{
    b.base<os::kernel::action::Action>();
}

} // namespace kerneltest::actions

namespace {

using namespace os::kernel;
using action::Action;
using action::ActionFactory;
using action::ActionManager;

// Two types: "open" names an action class, "plain" a command class that is no action.
const QString kActionFactory = QStringLiteral(R"(
  <object id="actionFactory" class="os.kernel.action.ActionFactory">
    <property name="types">
      <dictionary>
        <entry key="open" value="kerneltest.actions.OpenAction"/>
        <entry key="plain" value="os.kernel.command.Command"/>
      </dictionary>
    </property>
  </object>)");

struct ActionManagerTest : kerneltest::KernelTest {
    void SetUp() override
    {
        KernelTest::SetUp();
        // kActionFactory names this class, so it has to be registered before a case loads that
        // definition.
        rt::registerClasses<kerneltest::actions::OpenAction>();
    }
};

TEST_F(ActionManagerTest, TypesOfTheContextFactoryMakeActions)
{
    loadContext(kActionFactory);
    const auto manager = Kernel::actionManager();
    EXPECT_EQ(manager, ActionManager::getInstance());
    const auto owner = rt::PlainObject::create();
    const auto open = manager->createAction("open", "o", rt::Value(owner));
    ASSERT_TRUE(std::dynamic_pointer_cast<kerneltest::actions::OpenAction>(open));
    EXPECT_EQ(open->name(), "o");
    // Compares addresses: the action refers to the very object passed in, not to a copy.
    EXPECT_EQ(open->owner().objectPtr(), owner.get());
    EXPECT_EQ(manager->createAction("plain"), nullptr); // its class makes no action
    EXPECT_EQ(manager->createAction("unknown"), nullptr);
    EXPECT_FALSE(manager->actionTypes().isNullish());
}

TEST_F(ActionManagerTest, ElementsBecomeActionsOfTheirType)
{
    loadContext(kActionFactory);
    const auto manager = Kernel::actionManager();
    const auto plain = manager->createActionXML(rt::Xml::parse(R"(<action name="n" label="L" id="i" uri="s.o"/>)"));
    ASSERT_TRUE(plain);
    // Without a `type` the result is exactly an Action. The class objects are compared because a
    // cast would accept a derived class as well.
    EXPECT_EQ(&std::dynamic_pointer_cast<Action>(plain)->getClass(), &Action::staticClass());
    EXPECT_EQ(plain->name(), "n");
    EXPECT_EQ(plain->label(), "L");
    EXPECT_EQ(plain->id(), "i");
    EXPECT_EQ(plain->uri(), "s.o");
    EXPECT_TRUE(std::dynamic_pointer_cast<kerneltest::actions::OpenAction>(
        manager->createActionXML(rt::Xml::parse(R"(<action type="open"/>)"))));
    EXPECT_EQ(manager->createActionXML(rt::Xml::parse(R"(<action type="unknown"/>)")), nullptr);
}

TEST_F(ActionManagerTest, AContextObjectThatIsNoActionFactoryLeavesTheManagerWithout)
{
    // Replaces the definition of the same id with a general Factory. The object exists but is no
    // ActionFactory, so the manager has none and each way of creating gives null, even the empty
    // type.
    loadContext(R"(<object id="actionFactory" class="os.kernel.lang.Factory"/>)");
    const auto manager = Kernel::actionManager();
    EXPECT_EQ(manager->actionFactory(), nullptr);
    EXPECT_EQ(manager->createAction(""), nullptr);
    EXPECT_EQ(manager->createActionXML(rt::Xml::parse("<action/>")), nullptr);
}

TEST_F(ActionManagerTest, FactoryCreateDecidesByItsFirstArgument)
{
    auto factory = rt::make<ActionFactory>();
    // A text is taken as the type, and the empty one means a plain Action without name or owner.
    // An element is read as XML; a number or no argument at all gives null.
    const auto plain = factory->create({""}).as<Action>();
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->name().isEmpty());
    EXPECT_TRUE(plain->owner().isNullish());
    EXPECT_TRUE(factory->create({5}).isNull());
    EXPECT_TRUE(factory->create({}).isNull());
    EXPECT_EQ(factory->create({rt::Value(rt::Xml::parse(R"(<action name="x"/>)"))}).as<Action>()->name(), "x");
}

TEST_F(ActionManagerTest, ActionsAreKeptById)
{
    // No context is loaded here: keeping actions by id does not need a factory.
    const auto manager = ActionManager::getInstance();
    const auto action = rt::make<Action>();
    manager->setAction("a", action);
    EXPECT_EQ(manager->getAction("a"), action);
    EXPECT_EQ(manager->getAction("never"), nullptr);
    // Setting null removes the entry, after which the id answers like one that was never set.
    manager->setAction("a", nullptr);
    EXPECT_EQ(manager->getAction("a"), nullptr);
}

} // namespace
