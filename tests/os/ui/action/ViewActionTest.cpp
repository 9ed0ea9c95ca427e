// Declarative actions without a server: the kinds the action factory makes,
// and what a view action resolves its view to and keeps for its owner.

#include "os/ui/action/ViewAction.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/action/ActionFactory.h"
#include "os/kernel/action/IActionManager.h"
#include "os/kernel/lang/Variant.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/action/DataAction.h"
#include "os/ui/action/ServiceAction.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"

#include <cmath>

namespace {

using os::ui::action::DataAction;
using os::ui::action::ServiceAction;
using os::ui::action::ViewAction;

using ViewActionTest = uitest::UiTest;

TEST_F(ViewActionTest, TheContextsActionFactoryMakesTheDeclarativeKinds)
{
    loadContext();
    const auto factory = os::kernel::Kernel::actionManager()->actionFactory();
    ASSERT_TRUE(factory);
    // Both "service" and "object" lead to the service action; the other two types have a class of
    // their own. The class is held by reference because it is compared by address.
    const struct {
        const char* type;
        const rt::Class& made;
    } rows[] = {
        {"data", DataAction::staticClass()},
        {"view", ViewAction::staticClass()},
        {"service", ServiceAction::staticClass()},
        {"object", ServiceAction::staticClass()},
    };
    for (const auto& row : rows) {
        const auto action = factory->createAction(QString::fromLatin1(row.type), rt::Value(QStringLiteral("a")));
        ASSERT_TRUE(action) << row.type;
        // Comparing the addresses of the class objects asks for the exact class, so a subclass
        // would fail. The cast leaves the interface that the factory returns to reach getClass().
        EXPECT_EQ(&dynamic_cast<rt::Object&>(*action).getClass(), &row.made) << row.type;
        EXPECT_EQ(action->name(), "a") << row.type;
    }
}

// Walks up the order of precedence in one action: the name "go" counts until a navigatable view
// with the uid V-1 is set, and a uid written to the action itself beats both.
TEST_F(ViewActionTest, UidIsItsOwnElseANavigatableViewsElseTheName)
{
    const auto action = rt::make<ViewAction>();
    action->setName(QStringLiteral("go"));
    EXPECT_EQ(action->uid(), "go");
    action->setView(rt::toValue(rt::make<tk::Group>()));
    EXPECT_EQ(action->uid(), "go") << "a view that is not navigatable";
    const auto view = rt::make<os::ui::mvc::view::View>();
    view->setUid(QStringLiteral("V-1"));
    action->setView(rt::toValue(view));
    EXPECT_EQ(action->uid(), "V-1");
    action->writeProperty(QStringLiteral("uid"), rt::Value(QStringLiteral("own")));
    EXPECT_EQ(action->uid(), "own");

    // The sizes are kept, unset until written, under the names a layout writes.
    for (const char* size : {"width", "height", "percentWidth", "percentHeight"}) {
        const QString name = QString::fromLatin1(size);
        // An unset size is NaN, which equals nothing, itself included, so it has to be tested with
        // isnan.
        EXPECT_TRUE(std::isnan(action->readProperty(name).toNumber())) << size;
        action->writeProperty(name, rt::Value(50));
        EXPECT_EQ(action->readProperty(name).toNumber(), 50) << size;
    }
}

TEST_F(ViewActionTest, AVariantOrANameWithVariablesOpensWhatTheControllersContextNames)
{
    const auto controller = rt::make<os::ui::mvc::ApplicationController>(
        rt::Value::null(), rt::toValue(rt::make<os::ui::application::ApplicationModel>()));
    // The view action is not given a controller, so the test first makes sure that the one made
    // here is the one getInstance() answers.
    ASSERT_EQ(os::ui::mvc::ApplicationController::getInstance(), controller);
    const auto byKey = rt::make<os::kernel::lang::Variant>(rt::Value(), QStringLiteral("${key}"),
                                                           rt::Value(rt::PlainObject::create({{"key", "b"}})));
    // The variant's value holds a variable itself, so two steps are needed: the variant gives
    // "tk.containers.${kind}", then kind gives tk.containers.Group.
    byKey->setValue(rt::Value(QStringLiteral("tk.containers.${kind}")));
    const struct {
        const char* name;
        rt::Value view;
        const rt::Class& opened;
    } cases[] = {
        {"a variable", rt::Value(QStringLiteral("tk.containers.${kind}")), tk::Group::staticClass()},
        {"a dotted path", rt::Value(QStringLiteral("tk.containers.${screen.name}")), tk::VGroup::staticClass()},
        {"a missing value is empty", rt::Value(QStringLiteral("tk.containers.${none}Group")), tk::Group::staticClass()},
        {"a variant, then its variables", rt::toValue(byKey), tk::Group::staticClass()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case because the second half of the previous round replaced it.
        controller->setContext(rt::Value(rt::PlainObject::create(
            {{"kind", "Group"}, {"screen", rt::Value(rt::PlainObject::create({{"name", "VGroup"}}))}})));
        const auto container = rt::make<tk::Group>();
        const auto action = rt::make<ViewAction>(c.view, rt::toValue(container));
        action->execute();
        ASSERT_EQ(container->numElements(), 1);
        EXPECT_EQ(&action->result().toObject()->getClass(), &c.opened);
        EXPECT_EQ(container->getElementAt(0), action->result().as<tk::UIComponent>());
        // What was resolved stays: another context does not change the view,
        // which replaces the first in the container.
        const rt::Value first = action->result();
        // Resolved anew, the first case would open an HGroup, the third a VGroup, and the dotted
        // path would find no screen. The class expected below is still the one from the first run.
        controller->setContext(rt::Value(rt::PlainObject::create({{"kind", "HGroup"}, {"none", "V"}})));
        action->execute();
        ASSERT_EQ(container->numElements(), 1);
        // The resolved name is kept but the view is not: each execution makes a new object of the
        // same class.
        EXPECT_NE(action->result().objectPtr(), first.objectPtr());
        EXPECT_EQ(&action->result().toObject()->getClass(), &c.opened);
    }
}

} // namespace
