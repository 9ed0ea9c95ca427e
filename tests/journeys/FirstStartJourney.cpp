// Journey "first-start": fresh settings, the launch cover and its pages, the
// home screen signed out and each of its tabs, then a second start.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "qiv/vesk/Vesk.h"

namespace {

using journeys::Journey;
using journeys::Target;
using Journeys = journeys::AppJourney;

// Each step starts from the screen the one before it left, so their order is fixed: the pager is
// swiped to its last page, skipped from there, and the tabs are visited on the home screen that
// follows. The installation's id and the server's registration count, taken just before the app
// quits, are the baseline that the second start is measured against.
TEST_F(Journeys, FirstStart)
{
    travel("first-start", [&](Journey& j) {
        j.step(
            "cover",
            [&] {
                app->startApp();
                // coverPages gives -1 while the cover is hidden or has no list, so waiting for 3
                // also waits for the cover itself.
                j.waitFor("the launch cover with its three pages", [&] { return journeys::coverPages(*app) == 3; });
                j.waitForShown(Target::text(qiv::vesk::Vesk::SKIP_LABEL));
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        j.step(
            "cover-page-2",
            [&] {
                j.swipe(Journey::Direction::Left);
                // Pages count from 0, so 1 is the second page and 2 the last; -1 means the pager
                // has no skin yet.
                j.waitFor("the cover's second page", [&] { return journeys::coverPage(*app) == 1; });
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        j.step("cover-page-3", [&] {
            j.swipe(Journey::Direction::Left);
            j.waitFor("the cover's last page", [&] { return journeys::coverPage(*app) == 2; });
            j.waitForShown(Target::text(qiv::vesk::Vesk::SKIP_LABEL));
            j.waitForPictures();
        });
        j.step(
            "home",
            [&] {
                j.tap(Target::text(qiv::vesk::Vesk::SKIP_LABEL));
                j.waitForGone(Target::text(qiv::vesk::Vesk::SKIP_LABEL));
                j.waitForShown(Target::id(QStringLiteral("loginGroup")));
                // The column is looked up in the class registry by this dotted name; an
                // unregistered name fails the journey.
                journeys::waitForColumn(j, QStringLiteral("qiv.vesk.rivudezo.RivudezoInformationView"));
            },
            Journey::Pin::Golden);
        // The topic column's picture is kept: its first row is the pinned form.
        for (const journeys::Tab& tab : journeys::homeTabs(j))
            journeys::visitTab(j, tab, tab.name == u"topic" ? Journey::Pin::Golden : Journey::Pin::Artifact);

        // The installation registers itself once; a second start reads its record.
        const auto installation = [] {
            // Read afresh on each call, so after the restart it shows what the settings hold then;
            // without a record the id is empty.
            const rt::Value client = journeys::PhoneApp::settingValue(QStringLiteral("client"));
            return client.isObject() ? client.get(QStringLiteral("clientId")).toString() : QString();
        };
        // Declared outside the steps because "quitting" fills both and "second-start" compares
        // with them.
        QString registered;
        int registrations = 0;
        j.between("quitting", [&] {
            j.waitFor("the installation's record", [&] { return !installation().isEmpty(); });
            registered = installation();
            // Both sides must agree before the app quits: the server knows the id, and the app's
            // own record says it is registered.
            j.waitFor("the server's registration of the installation", [&] {
                return app->server().clients().client(registered).isObject() &&
                       journeys::PhoneApp::settingValue(QStringLiteral("client"))
                           .get(QStringLiteral("registered"))
                           .toBoolean();
            });
            // Counted only after that wait; an earlier count could miss the first start's own
            // registration and blame it on the second.
            registrations = app->server().clients().registrations();
            app->quitApp();
        });
        j.step("second-start", [&] {
            app->startApp();
            j.waitFor("the launch cover of the second start", [&] { return journeys::coverPages(*app) == 3; });
            j.waitForPictures();
            if (installation() != registered)
                j.fail(QStringLiteral("the second start is installation \"%1\", the first was \"%2\"")
                           .arg(installation(), registered));
            // Any change counts: with 1 before quitting, a 2 here means the second start
            // registered anew.
            if (app->server().clients().registrations() != registrations)
                j.fail(QStringLiteral("a registered installation registered again"));
        });
    });
}

} // namespace
