/*
 * Checks when an update check raises its question and what the answer opens. The tests publish an
 * `application` element through the model, run checkForUpdate with 4.0.3 as the running version,
 * and then count the alerts that carry the question or read the addresses the browser was asked
 * for. The updater is never handed the model: it has to find it through the application controller
 * that the fixture builds, so an element must be published before the check it is meant to affect.
 */
#include "os/ui/update/ApplicationUpdater.h"

#include "os/ui/application/ApplicationModel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/window/Alert.h"
#include "os/ui/window/WindowTestSupport.h"
#include "support/RecordingUrlOpener.h"

namespace {

using os::ui::update::ApplicationUpdater;
using os::ui::window::Alert;

// An iOS phone whose application model publishes the given `application` element.
struct ApplicationUpdaterTest : uitest::PopUpTest {
    // The controller is built on this object and publish() writes into it, so a second publish
    // within a test reaches the updater without a new controller.
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    // Records each request as method, address and window in `opened`, which lets a test compare
    // what would have been opened.
    testsupport::RecordingUrlOpener::Installed browser;

    void SetUp() override
    {
        PopUpTest::SetUp();
        // The system name set here decides which `update` entries apply: those with os="ios".
        capabilities.emplace(kerneltest::platform("ios"));
        model = rt::make<os::ui::application::ApplicationModel>();
        controller = rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
    }
    void TearDown() override
    {
        controller.reset();
        PopUpTest::TearDown();
    }
    void publish(const QString& application)
    {
        model->setXML(uitest::xml(QStringLiteral("<model><view>") + application + QStringLiteral("</view></model>")));
    }
    // Counts the open alerts whose message is the update question. Each comparison adds 0 or 1, so
    // an alert with another message leaves the count alone.
    static int questions()
    {
        int asked = 0;
        for (const auto& alert : alerts())
            asked += alert->message() == ApplicationUpdater::QUESTION;
        return asked;
    }
};

TEST_F(ApplicationUpdaterTest, AsksOnlyForAReleasedNewerVersionAndOnlyAtTheFirstCheck)
{
    const struct {
        const char* what;
        const char* application;
        bool asks;
    } cases[] = {
        {"released newer", R"(<application version="4.0.4" release="1"/>)", true},
        {"newer by number", R"(<application version="4.0.10" release="1"/>)", true},
        {"not released", R"(<application version="4.0.4" release="0"/>)", false},
        {"no release", R"(<application version="4.0.4"/>)", false},
        {"equal", R"(<application version="4.0.3" release="1"/>)", false},
        {"equal as numbers", R"(<application version="4.0.3.0" release="1"/>)", false},
        {"older", R"(<application version="4.0.2" release="1"/>)", false},
    };
    for (const auto& c : cases) {
        publish(QString::fromLatin1(c.application));
        // Whether the question was already asked is remembered by the updater object. The shared
        // instance would have spent its question in the first row, so each row makes its own.
        const auto updater = rt::make<ApplicationUpdater>();
        updater->checkForUpdate(QStringLiteral("4.0.3"));
        EXPECT_EQ(updater->versionChanged(), c.asks) << c.what;
        EXPECT_EQ(questions(), c.asks ? 1 : 0) << c.what;
        // A sign-in applies the model again: the flag follows, the question is not asked again.
        updater->checkForUpdate(QStringLiteral("4.0.3"));
        EXPECT_EQ(questions(), c.asks ? 1 : 0) << c.what;
        // An alert left open by this row would be counted by questions() in the next one.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
    }
}

TEST_F(ApplicationUpdaterTest, AFirstCheckWithoutADifferenceSpendsTheQuestion)
{
    publish(R"(<application version="4.0.3" release="1"/>)");
    const auto updater = ApplicationUpdater::getInstance();
    // Equal versions raise nothing, yet this check uses up the one question. The second check
    // finds 4.0.4 and sets the flag without asking.
    updater->checkForUpdate(QStringLiteral("4.0.3"));
    publish(R"(<application version="4.0.4" release="1"/>)");
    updater->checkForUpdate(QStringLiteral("4.0.3"));
    EXPECT_TRUE(updater->versionChanged());
    EXPECT_EQ(questions(), 0);
}

TEST_F(ApplicationUpdaterTest, ACheckWithoutTheElementLeavesTheQuestionForALaterCheck)
{
    // No application model yet: nothing to read.
    controller.reset();
    // With the shared instance gone too, the first check finds no model. It must not count as the
    // first check, unlike one that read an equal version.
    os::ui::mvc::ApplicationController::resetInstance();
    const auto updater = ApplicationUpdater::getInstance();
    updater->checkForUpdate(QStringLiteral("4.0.3"));
    // The new controller takes the fixture's existing model, so publish() keeps working. The
    // updater is still the one that made the empty check.
    controller = rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
    publish(R"(<application version="4.0.4" release="1"/>)");
    updater->checkForUpdate(QStringLiteral("4.0.3"));
    EXPECT_EQ(questions(), 1);
}

TEST_F(ApplicationUpdaterTest, YesOpensTheFirstAddressOfTheRunningSystem)
{
    // The android entry stands first to show that entries of other systems are passed over, and
    // the two ios entries show that the earlier one wins.
    publish(R"(<application version="4.0.4" release="1"><upgrade>)"
            R"(<update os="android" url="https://example.org/a.apk"/>)"
            R"(<update os="ios" url="https://example.org/first"/>)"
            R"(<update os="ios" url="https://example.org/second"/></upgrade></application>)");
    ApplicationUpdater::getInstance()->checkForUpdate(QStringLiteral("4.0.3"));
    // Stops the test here when no alert is open, since front() on an empty list is undefined.
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts().front()->title(), ApplicationUpdater::TITLE);
    press(*alerts().front(), Alert::YES_LABEL);
    EXPECT_EQ(browser->opened, QStringList{"GET https://example.org/first _blank"});
}

TEST_F(ApplicationUpdaterTest, NoOrNoEntryForTheSystemOpensNothing)
{
    publish(R"(<application version="4.0.4" release="1"><upgrade>)"
            R"(<update os="android" url="https://example.org/a.apk"/></upgrade></application>)");
    const auto updater = ApplicationUpdater::getInstance();
    updater->checkForUpdate(QStringLiteral("4.0.3"));
    press(*alerts().front(), Alert::NO_LABEL);
    // Pressing No would open nothing even with a matching entry. The direct call covers the other
    // half: the only entry is for android, so there is no address for ios.
    updater->update();
    EXPECT_TRUE(browser->opened.isEmpty());
}

} // namespace
