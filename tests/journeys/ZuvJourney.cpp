// Journey "zuv": signed in as the sample user, the chat channel's column, a
// post's page with its business and circles callouts, a special topic, the
// posts of a tag and of an author, and the cinema account's page; signed
// out, a collect from the page asks for sign-in.

#include "AppJourney.h"
#include "JourneySupport.h"

namespace {

using journeys::Journey;
using journeys::Target;
using Journeys = journeys::AppJourney;

// Written with a dot before the class name, as waitForColumn is given it, while the class targets
// below use "::".
const QString COLUMN = QStringLiteral("qiv.vesk.selfmedia.view.SelfMediaView");
const Target POST_PAGE = Target::ofClass(QStringLiteral("qiv.vesk.selfmedia.view::SelfMediaHtmlView"));
const Target SPECIAL = Target::ofClass(QStringLiteral("qiv.vesk.selfmedia.view::SelfMediaSpecialView"));
const Target RELATED = Target::ofClass(QStringLiteral("qiv.vesk.selfmedia.view::SelfMediaRelatedView"));
const Target CINEMA = Target::ofClass(QStringLiteral("qiv.vesk.ticket.view::CinemaOrganizationView"));
// These reasons are printed with each pending step and written into the journey's steps.txt.
const QString NOT_BUILT = QStringLiteral("the circle and comment screens the page opens are not built yet");
const QString TILTED = QStringLiteral(
    "the driver finds a row's chip or related-posts button in a row lying tilted under the next one, not the flat one");
const QString PAGE_CONTROLS =
    QStringLiteral("its control is a button of the post's server page, which the driver does not reach");

// Returns from a page to the column. It waits for the page to go and then for the column, so the
// caller can tap a row at once.
void backTo(Journey& j, const Target& from)
{
    j.tap(Target::id(QStringLiteral("btn")).inside(from));
    j.waitForGone(from);
    journeys::waitForColumn(j, COLUMN);
}

TEST_F(Journeys, Zuv)
{
    travel("zuv", [&](Journey& j) {
        j.between("signing in", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::SIGN_IN);
            journeys::fillSignInForm(j);
            j.tap(journeys::SIGN_IN);
            journeys::answerConsent(j, tk::Alert::YES_LABEL);
        });
        j.step(
            "column",
            [&] {
                // Searched inside the navigation list only, since the same short text could also
                // show elsewhere.
                j.tap(Target::text(QStringLiteral("zuv")).inside(Target::id(QStringLiteral("lstNavigation"))));
                journeys::waitForColumn(j, COLUMN);
            },
            Journey::Pin::Golden);
        j.step("post", [&] {
            j.tap(Target::text(QStringLiteral("频道第3期")));
            j.waitForShown(POST_PAGE);
            // The page alone is not enough: the foot bar's buttons must be there too, as the next
            // two steps tap into this page.
            j.waitForShown(Target::id(QStringLiteral("btnComment")).inside(POST_PAGE));
            j.waitForPictures();
        });
        // The circles first: the offers' callout covers the foot bar's buttons.
        j.step("circles", [&] {
            j.tap(Target::id(QStringLiteral("calloutBtn")).inside(POST_PAGE));
            j.waitForShown(Target::id(QStringLiteral("callout")));
            j.waitForPictures();
        });
        j.step("business", [&] {
            // The same button closes the callout that it opened in "circles". The callout must be
            // gone before the business button is tapped.
            j.tap(Target::id(QStringLiteral("calloutBtn")).inside(POST_PAGE));
            j.waitForGone(Target::id(QStringLiteral("callout")));
            j.tap(Target::id(QStringLiteral("business")).inside(POST_PAGE));
            j.waitForShown(Target::text(QStringLiteral("商务")));
            j.waitForPictures();
        });
        // These pending steps have no actions. Each still takes a number and a picture of the
        // unchanged stage, so the five of them repeat the business callout as 05 to 09 and
        // "special-topic" becomes 10.
        j.pending("circle-list", NOT_BUILT);
        j.pending("circle-chat", NOT_BUILT);
        j.pending("circle-owner", NOT_BUILT);
        j.pending("comments", NOT_BUILT);
        j.pending("comment-sent", NOT_BUILT);
        j.step(
            "special-topic",
            [&] {
                // The post page is still open from "business", because the pending steps between
                // did nothing.
                backTo(j, POST_PAGE);
                j.tap(Target::text(QStringLiteral("夏日观影专题")));
                j.waitForShown(SPECIAL);
                // Waits for an entry inside the topic, since the golden picture needs its content
                // and not just the empty page.
                j.waitForShown(Target::text(QStringLiteral("子专题3")).inside(SPECIAL));
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        // Both steps leave the special topic open, which is where "cinema" starts from.
        j.pending("related-tag", TILTED);
        j.pending("related-author", TILTED);
        j.step(
            "cinema",
            [&] {
                // Closes the topic first; the cinema's row is in the column behind it.
                backTo(j, SPECIAL);
                j.tap(Target::text(QStringLiteral("滨江影城")));
                j.waitForShown(CINEMA);
                j.waitForShown(Target::text(QStringLiteral("购票")).inside(CINEMA));
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        // Without actions it records the cinema page once more, with the user still signed in.
        j.pending("collect-guest", PAGE_CONTROLS);
    });
}

} // namespace
