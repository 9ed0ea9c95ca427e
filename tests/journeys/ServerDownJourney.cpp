// Journey "server-down": the development server stops while the user signs
// in; the app, started again, shows its fault question; once the server is
// back the sign-in screen shows the user name (the refused password is
// forgotten), and signing in works again.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "os/ui/security/SecurityManager.h"

namespace {

using journeys::Journey;
using journeys::PhoneApp;
using journeys::Target;
using os::ui::security::SecurityManager;
using Journeys = journeys::AppJourney;

const Target RECONNECT = Target::text(QStringLiteral("服务器连接失败，是否重连？"));

TEST_F(Journeys, ServerDown)
{
    travel("server-down", [&](Journey& j) {
        j.step("typed", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::SIGN_IN);
            journeys::fillSignInForm(j);
        });
        j.between("stopping the server", [&] { app->stopServer(); });
        j.step("sign-in-unanswered", [&] {
            int failures = 0;
            const auto security = SecurityManager::getInstance();
            const auto failed = rt::Listener::function([&](const rt::EventPtr&) { ++failures; });
            security->addEventListener(SecurityManager::LOGIN, failed);
            j.tap(journeys::SIGN_IN);
            j.waitFor("the sign-in to fail", [&] { return failures > 0; });
            security->removeEventListener(SecurityManager::LOGIN, failed);
            if (PhoneApp::signedIn() || security->authenticated())
                j.fail(QStringLiteral("signed in without a server"));
        });
        j.between("quitting", [&] { app->quitApp(); });
        j.step("fault", [&] {
            app->startApp();
            j.waitForShown(RECONNECT);
        });
        j.step("fault-again", [&] {
            const std::weak_ptr<rt::Object> first = j.find(RECONNECT).weak_from_this();
            j.tap(Target::text(tk::Alert::OK_LABEL));
            // The question goes and, the server still away, a new one comes.
            j.waitFor("the question to be asked again", [&] {
                return j.isShown(RECONNECT) && j.find(RECONNECT).weak_from_this().lock() != first.lock();
            });
        });
        j.between("restarting the server", [&] { app->restartServer(); });
        j.step("input-kept", [&] {
            j.tap(Target::text(tk::Alert::OK_LABEL));
            j.waitForGone(RECONNECT);
            j.waitForShown(journeys::LOGIN_AREA);
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::USERNAME);
            const auto text = [&](const Target& field) {
                const rt::Value shown = j.find(field).readProperty(QStringLiteral("text"));
                return shown.isNullish() ? QString() : shown.toString();
            };
            // The refused sign-in forgot the password; the name stays.
            if (text(journeys::USERNAME) != u"demo" || !text(journeys::PASSWORD).isEmpty())
                j.fail(QStringLiteral("the form shows \"%1\" / \"%2\", not the name alone")
                           .arg(text(journeys::USERNAME), text(journeys::PASSWORD)));
        });
        j.step("recovered", [&] {
            j.type(journeys::PASSWORD, QStringLiteral("demo"));
            j.tap(journeys::SIGN_IN);
            journeys::answerConsent(j, tk::Alert::NO_LABEL);
        });
    });
}

} // namespace
