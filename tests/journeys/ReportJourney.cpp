// Journey "report": a signed-in listener opens the report composer, types a
// report, opens and closes the voice recorder, and sends the report; the
// server keeps it and the composer closes.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "qiv/vesk/broadcast/controller/BroadcastController.h"

namespace {

using journeys::Journey;
using journeys::Target;
using qiv::vesk::broadcast::controller::BroadcastController;
using Journeys = journeys::AppJourney;

const Target COMPOSER_TEXT = Target::id(QStringLiteral("txtComment"));
const Target SEND = Target::id(QStringLiteral("btnSend"));

TEST_F(Journeys, Report)
{
    travel("report", [&](Journey& j) {
        j.between("signing in", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::SIGN_IN);
            journeys::fillSignInForm(j);
            j.tap(journeys::SIGN_IN);
            journeys::answerConsent(j, tk::Alert::YES_LABEL);
        });
        j.pending("composer",
                  QStringLiteral("no screen offers the report shortcut yet (the personal centre's comes later): "
                                 "opened as that shortcut does"),
                  [&] {
                      BroadcastController::getInstance()->broadcast();
                      j.waitForShown(COMPOSER_TEXT);
                  });
        j.step("typed", [&] { j.type(COMPOSER_TEXT, QStringLiteral("早高峰，解放路口堵车")); });
        j.step("recorder", [&] {
            j.tap(Target::id(QStringLiteral("vioce")));
            j.waitForShown(Target::text(QStringLiteral("按住说话")));
        });
        j.step("recorder-closed", [&] {
            // Letting go of the record button ends in a tap, which closes
            // the recorder; a tap is too short a recording: its toast, and
            // no clip.
            j.tap(Target::id(QStringLiteral("recordBtn")));
            j.waitForGone(Target::text(QStringLiteral("按住说话")));
            j.waitForShown(Target::text(QStringLiteral("录音时间太短")));
        });
        j.step("sent", [&] {
            j.tap(SEND);
            j.waitForShown(Target::text(BroadcastController::SAVED));
            j.waitForGone(COMPOSER_TEXT);
            const auto& reports = app->server().broadcasts().reports();
            if (reports.size() != 1 || !reports.front()
                                            .get(QStringLiteral("content"))
                                            .toString()
                                            .endsWith(QStringLiteral("早高峰，解放路口堵车")))
                j.fail(QStringLiteral("the server did not keep the report as typed"));
        });
    });
}

} // namespace
