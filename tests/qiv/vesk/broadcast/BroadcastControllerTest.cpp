#include "qiv/vesk/broadcast/BroadcastController.h"

#include "devserver/PersonDestination.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "tk/core/Application.h"

namespace {

using qiv::vesk::broadcast::BroadcastController;
using qiv::vesk::controller::VeskApplicationController;

struct BroadcastControllerTest : veskest::VeskTest {
    // What the application shows.
    rt::Object* shown() const { return dynamic_cast<rt::Object*>(application->getElementAt(0).get()); }
};

TEST_F(BroadcastControllerTest, TheComposerWaitsForTheSignInOrOpensAtOnce)
{
    const auto app = VeskApplicationController::getInstance();
    const rt::Value first = BroadcastController::getInstance()->broadcast();
    EXPECT_EQ(first.get("label").toString(), BroadcastController::LABEL);
    EXPECT_EQ(first.get("path").toString(), BroadcastController::PATH);
    EXPECT_EQ(app->securityController()->viewAfterLogin().objectPtr(), first.objectPtr());
    EXPECT_EQ(shown(), app->securityController()->loginView().objectPtr());

    app->setUserPerson(
        devserver::PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value("1")));
    const rt::Value second = BroadcastController::getInstance()->broadcast();
    ASSERT_EQ(application->numElements(), 1);
    EXPECT_EQ(shown(), second.objectPtr());
}

} // namespace
