// Journey "listening": signed out, the programme schedule with its ticker,
// a programme's topics unfolded, the live room of the programme on air with
// its bar playing on the playback double; then signed in, the same room.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "qiv/vesk/live/LiveItemRenderer.h"
#include "qiv/vesk/live/LiveRoomView.h"
#include "qiv/vesk/live/LiveView.h"
#include "rt/collections/ArrayCollection.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Label.h"

namespace {

using journeys::Journey;
using journeys::Target;
using Journeys = journeys::AppJourney;
using qiv::vesk::live::LiveRoomView;
using qiv::vesk::live::LiveView;

const Target SCHEDULE = Target::ofClass(LiveView::staticClass().qualifiedName());
const Target ROOM = Target::ofClass(LiveRoomView::staticClass().qualifiedName());
const Target SCENE_PAGE = Target::ofClass(QStringLiteral("qiv.vesk.scene::SceneMediaDetailView"));
const Target LIVE_TAB = Target::text(QStringLiteral("直播")).inside(Target::id(QStringLiteral("lstNavigation")));

// The ticker moves a character a second: for a picture it is paused under
// the pointer and its line shown from the start.
void holdTicker(Journey& j)
{
    auto& view = dynamic_cast<LiveView&>(j.find(SCHEDULE));
    view.group()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::ROLL_OVER));
    view.lbl()->setText(view.lblText());
    j.waitForPictures();
}

// The room of the programme on air, its bar playing, its topic and reports in.
void waitForRoom(Journey& j)
{
    j.waitForShown(ROOM);
    j.waitFor(QStringLiteral("the room playing its programme with its topic and reports"), [&] {
        auto& room = dynamic_cast<LiveRoomView&>(j.find(ROOM));
        return room.audioPlayerDisplay()->playStatus() == os::ui::control::audio::view::AudioPlayerDisplay::PLAYING &&
               room.currentTopic().isObject() && room.reportList()->length() > 0;
    });
    j.waitForPictures();
}

TEST_F(Journeys, Listening)
{
    travel("listening", [&](Journey& j) {
        j.between("starting", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
        });
        j.step(
            "schedule",
            [&] {
                j.tap(LIVE_TAB);
                journeys::waitForSchedule(j);
                j.waitForShown(Target::text(QStringLiteral("早安城市")));
                holdTicker(j);
            },
            Journey::Pin::Golden);
        j.step(
            "unfolded",
            [&] {
                j.tap(Target::id(qiv::vesk::live::LiveItemRenderer::FOLDING_BTN));
                j.waitForShown(Target::text(QStringLiteral("老街改造听听你的意见")));
                holdTicker(j);
            },
            Journey::Pin::Golden);
        j.step("ticker-topic", [&] {
            // The line's last item is a topic: a tap opens its scene page.
            j.tap(Target::id(QStringLiteral("group")).inside(SCHEDULE));
            j.waitForShown(SCENE_PAGE);
            j.waitForShown(Target::text(QStringLiteral("老街改造听听你的意见")).inside(SCENE_PAGE));
            j.waitForPictures();
        });
        j.between("back to the schedule", [&] {
            j.tap(Target::id(QStringLiteral("btn")).inside(SCENE_PAGE));
            j.waitForGone(SCENE_PAGE);
            journeys::waitForSchedule(j);
        });
        j.step(
            "live-room",
            [&] {
                j.tap(Target::text(QStringLiteral("交通早高峰")));
                waitForRoom(j);
                j.waitForShown(Target::id(QStringLiteral("loginBtn")).inside(ROOM));
            },
            Journey::Pin::Golden);
        j.between("signing in", [&] {
            j.tap(Target::id(QStringLiteral("btn")).inside(ROOM));
            j.waitForGone(ROOM);
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::SIGN_IN);
            journeys::fillSignInForm(j);
            j.tap(journeys::SIGN_IN);
            journeys::answerConsent(j, tk::Alert::YES_LABEL);
            j.tap(LIVE_TAB);
            journeys::waitForSchedule(j);
        });
        j.step(
            "live-room-signed-in",
            [&] {
                j.tap(Target::text(QStringLiteral("交通早高峰")));
                waitForRoom(j);
                j.waitForGone(Target::id(QStringLiteral("loginBtn")).inside(ROOM));
            },
            Journey::Pin::Golden);
    });
}

} // namespace
