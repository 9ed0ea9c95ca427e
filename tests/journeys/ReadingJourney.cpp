// Journey "reading": signed in as the sample user, an article of the Brevant
// column and its page, a special project's list, the topic column and a
// topic's page, then the scene column and a scene topic's native page: its
// reports, a report's picture full screen, its comments and the font panel.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "qiv/vesk/scene/SceneMediaDetailView.h"
#include "rt/collections/IList.h"

namespace {

using journeys::Journey;
using journeys::Target;
using Journeys = journeys::AppJourney;

// Column names are dotted throughout, the form waitForColumn looks up in the class registry. The
// page targets below put "::" before the class name, as they go straight to Target::ofClass.
const QString BREVANT = QStringLiteral("qiv.vesk.rivudezo.RivudezoInformationView");
const QString TOPICS = QStringLiteral("qiv.vesk.topic.TopicView");
const Target ARTICLE_PAGE = Target::ofClass(QStringLiteral("qiv.vesk.rivudezo::RivudezoInformationDetailView"));
const Target PROJECT_LIST = Target::ofClass(QStringLiteral("qiv.vesk.rivudezo::ProjectInformationView"));
const Target TOPIC_PAGE = Target::ofClass(QStringLiteral("qiv.vesk.topic::TopicDetailView"));
const QString SCENES = QStringLiteral("qiv.vesk.scene.SceneMediaView");
const Target SCENE_PAGE = Target::ofClass(QStringLiteral("qiv.vesk.scene::SceneMediaDetailView"));
// Kept as one constant because the text typed into the article's comment field is later compared
// with what the server stored.
const QString COMMENT = QStringLiteral("早高峰真堵");
const QString PAGE_CONTROLS = QStringLiteral(
    "its control is a button of the article's server page, which the driver does not reach inside the web view");

// The steps form one unbroken walk: a page opened in one step is usually closed at the start of a
// later one, so removing or reordering a step leaves the next without the screen it taps on.
// Waiting for the old page to go before touching the column keeps taps from landing on a page
// still on the stage.
TEST_F(Journeys, Reading)
{
    travel("reading", [&](Journey& j) {
        j.between("signing in", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::SIGN_IN);
            journeys::fillSignInForm(j);
            j.tap(journeys::SIGN_IN);
            // Returns only after the toast and the login area have gone, so the next step starts
            // on the signed-in home screen.
            journeys::answerConsent(j, tk::Alert::YES_LABEL);
        });
        // No tab is tapped: this column is already in view after sign-in. Its rows must be there
        // before an article can be tapped by its title.
        j.step("information", [&] { journeys::waitForColumn(j, BREVANT); });
        j.step("article", [&] {
            j.tap(Target::text(QStringLiteral("城市快讯第1期")));
            j.waitForShown(ARTICLE_PAGE);
            j.waitForPictures();
        });
        j.step("comment-bar", [&] {
            j.tap(Target::id(QStringLiteral("inputModeBtn")).inside(ARTICLE_PAGE));
            // The hold-to-talk prompt shows that the bar has switched from typing to voice.
            j.waitForShown(Target::text(QStringLiteral("按住说话")).inside(ARTICLE_PAGE));
        });
        j.step("comment-media", [&] {
            j.tap(Target::id(QStringLiteral("showBtn")).inside(ARTICLE_PAGE));
            // Opening the media list replaces the voice prompt, so the prompt's going is awaited
            // before the list.
            j.waitForGone(Target::text(QStringLiteral("按住说话")));
            j.waitForShown(Target::id(QStringLiteral("mediaList")).inside(ARTICLE_PAGE));
        });
        j.step("comment-sent", [&] {
            j.type(Target::id(QStringLiteral("messageInput")).inside(ARTICLE_PAGE), COMMENT);
            j.tap(Target::id(QStringLiteral("sendBtn")).inside(ARTICLE_PAGE));
            j.waitForGone(Target::id(QStringLiteral("mediaList")));
            // Asks the server's own store rather than the screen, so the step passes only once the
            // comment has arrived there.
            j.waitFor(QStringLiteral("the server to keep the comment"), [&] {
                const auto kept = app->server().informations().comments(QStringLiteral("1"));
                // The empty check comes first because front() needs an element; until the comment
                // arrives the wait simply goes on.
                return !kept.isEmpty() && kept.front().get(QStringLiteral("content")).toString() == COMMENT;
            });
        });
        // These three pending steps carry a reason but no action, so the article page stays open
        // for the next step to close.
        j.pending("font-panel", PAGE_CONTROLS);
        j.pending("share-sheet", PAGE_CONTROLS);
        j.pending("comments", PAGE_CONTROLS);
        j.step(
            "project-list",
            [&] {
                // The id "btn" is used on several pages, so each tap on it is confined to the page
                // being closed.
                j.tap(Target::id(QStringLiteral("btn")).inside(ARTICLE_PAGE));
                j.waitForGone(ARTICLE_PAGE);
                journeys::waitForColumn(j, BREVANT);
                j.tap(Target::text(QStringLiteral("城市快讯第3期")));
                // This row opens a project's list instead of an article page, hence the different
                // target.
                j.waitForShown(PROJECT_LIST);
                j.waitForShown(Target::text(QStringLiteral("城市快讯第5期")));
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        j.step("topic", [&] {
            j.tap(Target::id(QStringLiteral("btn")).inside(PROJECT_LIST));
            j.waitForGone(PROJECT_LIST);
            // Confined to the tab bar, so the same words elsewhere on the screen cannot be hit.
            j.tap(Target::text(QStringLiteral("热话题")).inside(Target::id(QStringLiteral("lstNavigation"))));
            journeys::waitForColumn(j, TOPICS);
        });
        j.step("topic-page", [&] {
            j.tap(Target::text(QStringLiteral("早高峰该不该错峰出行")));
            j.waitForShown(TOPIC_PAGE);
            j.waitForPictures();
        });
        j.step(
            "scene",
            [&] {
                j.tap(Target::id(QStringLiteral("btn")).inside(TOPIC_PAGE));
                j.waitForGone(TOPIC_PAGE);
                j.tap(Target::text(QStringLiteral("闻现场")).inside(Target::id(QStringLiteral("lstNavigation"))));
                journeys::waitForColumn(j, SCENES);
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        j.step(
            "scene-reports",
            [&] {
                j.tap(Target::text(QStringLiteral("晚高峰东三环积水现场")));
                j.waitForShown(SCENE_PAGE);
                j.waitFor(QStringLiteral("the topic's three reports"), [&] {
                    // A failed cast gives null and counts as not ready yet, so the wait continues
                    // instead of crashing.
                    auto* page = dynamic_cast<qiv::vesk::scene::SceneMediaDetailView*>(&j.find(SCENE_PAGE));
                    // Exactly three: with two reports loaded the wait goes on, and a fourth in the
                    // sample data would keep it from ever ending well.
                    return page && page->reportList()->length() == 3;
                });
                // The reports follow the topic's body: the user scrolls down to them.
                j.swipe(Journey::Direction::Up, Target::id(QStringLiteral("bigImg")));
                // Gives the scrolling time to play out before the report's author is looked for.
                j.run(1500);
                j.waitForShown(Target::text(QStringLiteral("出租车李师傅")).inside(SCENE_PAGE));
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        j.step("report-picture", [&] {
            j.tap(Target::ofClass(QStringLiteral("os.ui.control::ImageContentDisplay")).inside(SCENE_PAGE));
            // Looked for on the whole stage, not inside the scene page, as the picture opens full
            // screen.
            j.waitForShown(Target::ofClass(QStringLiteral("os.ui.control::ImageView")));
            j.waitForPictures();
        });
        j.step(
            "scene-comments",
            [&] {
                // A tap on the full-screen picture closes it.
                j.tap(Target::ofClass(QStringLiteral("os.ui.control::ImageView")));
                // The picture covers the page, so it must be gone before the comment bar can be
                // tapped.
                j.waitForGone(Target::ofClass(QStringLiteral("os.ui.control::ImageView")));
                j.tap(Target::text(QStringLiteral("评论")).inside(Target::id(QStringLiteral("commentBar"))));
                // The step expects a topic without comments; the comment sent earlier belongs to
                // an article and does not show here.
                j.waitForShown(Target::id(QStringLiteral("emptyCommentPrompt")).inside(SCENE_PAGE));
            },
            Journey::Pin::Golden);
        j.step("scene-font-panel", [&] {
            // On this native page the font button is within the driver's reach, unlike the
            // article's, which is left pending above.
            j.tap(Target::id(QStringLiteral("fontBtn")));
            j.waitForShown(Target::ofClass(QStringLiteral("qiv.vesk.core.view::FontSettingView")));
        });
    });
}

} // namespace
