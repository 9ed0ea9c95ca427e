// Journey "sign-in": the sample user signs in through the sign-in screen the
// home screen's sign-in area opens, answers the push question, starts the app
// again, a wrong password is refused, and the right one signs in again and
// the user signs out through the settings.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "os/ui/security/SecurityManager.h"
#include "qiv/vesk/usercenter/view/QuitLoginView.h"
#include "qiv/vesk/usercenter/view/UserLoginView.h"

namespace {

using journeys::Journey;
using journeys::PhoneApp;
using journeys::Target;
using qiv::vesk::controller::VeskApplicationController;
using Journeys = journeys::AppJourney;

// The steps share one app and build on each other: "typed" fills the form that "login-screen"
// opened, and "refused" needs a signed-out home screen whose form still knows the user name. A
// step cannot be moved or dropped without checking what the next one expects to find on the stage.
TEST_F(Journeys, SignIn)
{
    travel("sign-in", [&](Journey& j) {
        j.between("starting", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
        });
        j.step(
            "login-screen",
            [&] {
                j.tap(journeys::LOGIN_AREA);
                j.waitForShown(journeys::SIGN_IN);
            },
            Journey::Pin::Golden);
        j.step("typed", [&] { journeys::fillSignInForm(j); });
        j.step("consent", [&] {
            j.tap(journeys::SIGN_IN);
            j.waitForShown(Target::text(VeskApplicationController::CONSENT_QUESTION));
        });
        j.step(
            "home-signed-in",
            [&] {
                // The server must hold exactly one notice. A missing answer, a second one or
                // another value makes the lists differ and fails the step.
                journeys::answerConsent(j, tk::Alert::YES_LABEL);
                if (app->server().persons().notifies() != QStringList{QStringLiteral("7:1")})
                    j.fail(QStringLiteral("the consent did not reach the server as \"7:1\""));
                // The golden picture is taken right after these actions, so they end only when the
                // home column is up.
                journeys::waitForColumn(j, QStringLiteral("qiv.vesk.rivudezo.RivudezoInformationView"));
            },
            Journey::Pin::Golden);

        // Declared outside the lambdas because "quitting" sets it and the branches below choose by
        // it.
        bool remembersSignIn = false;
        j.between("quitting", [&] {
            // Only the exact text "true" counts as remembered.
            remembersSignIn = PhoneApp::setting(QStringLiteral("autoLogin")) == QLatin1String("true");
            app->quitApp();
        });
        // Used only by the pending branch below. A pending step still runs its actions, and
        // "refused" needs a running app after the quit above.
        const auto restart = [&] {
            app->startApp();
            journeys::skipCover(j, *app);
        };
        // Both branches record one step under the same name, so the later numbers do not depend on
        // the setting: "restart-signed-in" is 05 and "refused" is 06 either way.
        if (remembersSignIn)
            j.step("restart-signed-in", [&] {
                // The sign-in's waiting overlay covers the launch cover until it is answered.
                app->startApp();
                j.waitFor("the automatic sign-in", [&] { return PhoneApp::signedIn(); });
                journeys::skipCover(j, *app);
                // Signed in after the home showed: its sign-in area goes.
                j.waitForGone(journeys::LOGIN_AREA);
            });
        else
            j.pending("restart-signed-in",
                      QStringLiteral("the landed sign-in form stores no \"autoLogin\" (the account screens' sign-in "
                                     "will), so the home screen does not sign in by itself"),
                      restart);

        // Needed only when the restart signed the user in, as "refused" starts from the sign-in
        // area. As a between it takes no number and no picture.
        if (remembersSignIn)
            j.between("signing out, which no control offers yet", [&] {
                VeskApplicationController::getInstance()->logout();
                const auto security = os::ui::security::SecurityManager::getInstance();
                // Two states must clear, the security manager's and the app's own. Waiting for one
                // alone could let the journey go on halfway through the sign-out.
                j.waitFor("the sign-out", [&] { return !security->authenticated() && !PhoneApp::signedIn(); });
                // One second of test time gives an automatic sign-in the chance to strike again.
                // Without it the check below would look too early to catch one.
                j.run(1000);
                j.waitForShown(journeys::LOGIN_AREA);
                if (PhoneApp::signedIn())
                    j.fail(QStringLiteral("signed in again by itself after the sign-out"));
            });
        j.step("refused", [&] {
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::USERNAME);
            // The name is never typed in this step, so "demo" can only come from the earlier
            // sign-in. Without it the refusal below would not be about the password.
            if (j.find(journeys::USERNAME).readProperty(QStringLiteral("text")).toString() != u"demo")
                j.fail(QStringLiteral("the form does not show the remembered user name"));
            // type() adds to what the field holds and checks only the end of the text, so a
            // leftover "demo" would become "demowrong" unnoticed.
            j.clear(journeys::PASSWORD);
            j.type(journeys::PASSWORD, QStringLiteral("wrong"));
            int refusals = 0;
            const auto security = os::ui::security::SecurityManager::getInstance();
            // A LOGIN event that comes while the security manager is not authenticated counts as a
            // refusal. The listener is kept in a variable because the same one must be handed to
            // the removal.
            const auto refused = rt::Listener::function([&](const rt::EventPtr&) {
                if (!security->authenticated())
                    ++refusals;
            });
            // Registered before the tap, so that an answer that comes quickly is still counted.
            security->addEventListener(os::ui::security::SecurityManager::LOGIN, refused);
            j.tap(journeys::SIGN_IN);
            j.waitFor("the server's refusal", [&] { return refusals > 0; });
            security->removeEventListener(os::ui::security::SecurityManager::LOGIN, refused);
            if (PhoneApp::signedIn())
                j.fail(QStringLiteral("a wrong password signed the user in"));
            j.waitForShown(Target::text(qiv::vesk::usercenter::view::UserLoginView::BAD_CREDENTIALS));
        });
        j.step("refused-closed", [&] {
            // The message has to go first: tap() fails when something else covers its target, and
            // the form lies behind the message.
            j.tap(Target::text(tk::Alert::OK_LABEL));
            j.waitForShown(journeys::SIGN_IN);
            if (j.find(journeys::PASSWORD).readProperty(QStringLiteral("text")).toString() != u"wrong")
                j.fail(QStringLiteral("the refused sign-in did not keep what was typed"));
        });
        j.step("sign-out", [&] {
            // The field still holds "wrong" from the refused try; typing on top would send
            // "wrongdemo".
            j.clear(journeys::PASSWORD);
            j.type(journeys::PASSWORD, QStringLiteral("demo"));
            j.tap(journeys::SIGN_IN);
            j.waitFor("the sign-in", [&] { return PhoneApp::signedIn(); });
            j.waitForGone(journeys::LOGIN_AREA);
            // No home control leads to the personal centre: opened as the sign-in gate opens it.
            VeskApplicationController::getInstance()->login(rt::Value::null());
            j.waitForShown(Target::ofClass(QStringLiteral("os.zarn.person.view::PersonIcon")));
            j.tap(Target::ofClass(QStringLiteral("os.zarn.person.view::PersonIcon")));
            j.waitForShown(Target::id(QStringLiteral("quitBtn")));
            j.tap(Target::id(QStringLiteral("quitBtn")));
            const Target question = Target::ofClass(QStringLiteral("qiv.vesk.usercenter.view::QuitLoginView"));
            j.waitForShown(question);
            // Looked for inside the question only, so that the same label elsewhere on the stage
            // cannot be tapped instead.
            j.tap(Target::text(qiv::vesk::usercenter::view::QuitLoginView::QUIT_LABEL).inside(question));
            const auto security = os::ui::security::SecurityManager::getInstance();
            // As with the direct sign-out above, both the security manager and the app must have
            // let go of the user before the home screen is checked.
            j.waitFor("the sign-out", [&] { return !security->authenticated() && !PhoneApp::signedIn(); });
            j.waitForShown(journeys::LOGIN_AREA);
        });
    });
}

} // namespace
