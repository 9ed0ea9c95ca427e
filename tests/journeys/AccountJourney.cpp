// Journey "account": from the sign-in screen a listener registers (the terms
// read on the way), asks for a new password by text message, and signs in by
// the e-ticket number.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "devserver/PersonDestination.h"
#include "os/ui/mvc/ViewManager.h"
#include "tk/navigators/View.h"
#include "tk/styles/StyleManager.h"

namespace {

using journeys::Journey;
using journeys::PhoneApp;
using journeys::Target;
using Journeys = journeys::AppJourney;

// The screens are found by class and also serve as scopes: the ids "regBtn" and "username" are
// each looked up within a particular screen, because more than one screen is on the stage during
// the journey.
const Target LOGIN_SCREEN = Target::ofClass(QStringLiteral("qiv.vesk.usercenter.view::UserLoginView"));
const Target REGISTER = Target::ofClass(QStringLiteral("qiv.vesk.usercenter.view::RegisterView"));
const Target TERMS = Target::ofClass(QStringLiteral("qiv.vesk.usercenter.view::ServicetreatyView"));
const Target RECOVERY = Target::ofClass(QStringLiteral("qiv.vesk.usercenter.view::RetrievePasswordView"));
const Target TICKET = Target::ofClass(QStringLiteral("qiv.vesk.usercenter.view::TicketLoginView"));

// Counts the "close" events a screen hears, while it lives.
struct Closes {
    // Weak, so that watching doesn't keep a closed screen alive; locking it later tells whether
    // the screen still exists.
    std::weak_ptr<tk::View> view;
    int heard = 0;
    // Counting starts here, so earlier closes aren't included. The listener keeps a pointer to
    // this object, which must therefore stay in place while the screen can still send the event.
    void watch(tk::DisplayObject& screen)
    {
        const auto shown = std::dynamic_pointer_cast<tk::View>(screen.self<tk::DisplayObject>());
        ASSERT_TRUE(shown);
        view = shown;
        shown->addEventListener(os::ui::mvc::ViewManager::CLOSE,
                                rt::Listener::function([this](const rt::EventPtr&) { ++heard; }));
    }
};

TEST_F(Journeys, Account)
{
    Closes loginClosed;
    Closes ticketClosed;
    // The steps depend on each other: each starts on the screen that the one before it left. A
    // driver failure leaves the whole body, so the steps after it don't run.
    travel("account", [&](Journey& j) {
        j.between("starting", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
        });
        j.step("login-screen", [&] {
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::SIGN_IN);
        });
        const Target regBtn = Target::id(QStringLiteral("regBtn")).inside(REGISTER);
        // Finds the button again and reads its style on each call, so a wait that repeats the call
        // sees the current colour. The cast to a reference throws if the target isn't a component.
        const auto buttonColour = [&] {
            return tk::StyleManager::getColorName(
                dynamic_cast<tk::UIComponent&>(j.find(regBtn)).getStyle(QStringLiteral("backgroundColor")));
        };
        j.step(
            "register",
            [&] {
                j.tap(Target::id(QStringLiteral("regBtn")).inside(LOGIN_SCREEN));
                j.waitForShown(regBtn);
                if (buttonColour() != 0x727272u)
                    j.fail(QStringLiteral("the button is not grey before the terms are ticked"));
            },
            Journey::Pin::Golden);
        j.step(
            "register-ticked",
            [&] {
                j.type(Target::id(QStringLiteral("username")).inside(REGISTER), QStringLiteral("newbie1"));
                j.type(Target::id(QStringLiteral("alias")).inside(REGISTER), QStringLiteral("新听众"));
                j.type(Target::id(QStringLiteral("password")).inside(REGISTER), QStringLiteral("secret1"));
                j.tap(Target::id(QStringLiteral("cb")));
                // Waits for the colour instead of checking it once, so the step doesn't end, and
                // its picture isn't compared, before the button has changed.
                j.waitFor(QStringLiteral("the button to turn blue"), [&] { return buttonColour() == 0x3399FEu; });
            },
            Journey::Pin::Golden);
        j.step(
            "terms",
            [&] {
                // The terms are opened after the form is filled in and ticked. The next step
                // registers without typing again, so the entries must survive the visit.
                j.tap(Target::id(QStringLiteral("termsBtn")));
                j.waitForShown(TERMS);
            },
            Journey::Pin::Golden);
        j.step("registered", [&] {
            j.tap(Target::id(QStringLiteral("btn")).inside(TERMS));
            // The terms must be gone before the next tap, since the driver refuses to tap a button
            // that something covers.
            j.waitForGone(TERMS);
            j.tap(regBtn);
            j.waitForGone(REGISTER);
            j.waitForShown(Target::text(QStringLiteral("注册成功")));
            // The message on the screen shows only what the app believes; this asks the server
            // itself whether the account was made.
            if (app->server().persons().person(QStringLiteral("newbie1")).isNullish())
                j.fail(QStringLiteral("the server has no account \"newbie1\""));
        });
        j.step(
            "recovery",
            [&] {
                // The message of the step before must have gone, or it could appear in this step's
                // golden picture.
                j.waitForGone(Target::text(QStringLiteral("注册成功")));
                j.tap(Target::id(QStringLiteral("btnForgot")));
                j.waitForShown(RECOVERY);
            },
            Journey::Pin::Golden);
        j.step("recovery-sent", [&] {
            j.type(Target::id(QStringLiteral("phone")), devserver::PersonDestination::TICKET_NUMBER);
            j.tap(Target::id(QStringLiteral("submitBtn")));
            j.waitForGone(RECOVERY);
            j.waitForShown(Target::text(devserver::SmsDestination::SENT));
        });
        j.step(
            "e-ticket",
            [&] {
                j.waitForGone(Target::text(devserver::SmsDestination::SENT));
                j.tap(Target::id(QStringLiteral("ticketBtn")));
                j.waitForShown(TICKET);
                // Both screens exist at this point, the login screen beneath the e-ticket screen,
                // so both can be found and watched before the sign-in closes anything.
                loginClosed.watch(j.find(LOGIN_SCREEN));
                ticketClosed.watch(j.find(TICKET));
            },
            Journey::Pin::Golden);
        j.step("e-ticket-signed-in", [&] {
            j.type(Target::id(QStringLiteral("username")).inside(TICKET), devserver::PersonDestination::TICKET_NUMBER);
            j.tap(Target::id(QStringLiteral("loginBtn")).inside(TICKET));
            j.waitForShown(Target::text(qiv::vesk::controller::VeskApplicationController::CONSENT_QUESTION));
            // Declining the consent question doesn't stop the sign-in: the holder is expected to
            // be signed in all the same.
            j.tap(Target::text(tk::Alert::NO_LABEL));
            j.waitFor(QStringLiteral("the holder to be signed in"), [&] { return PhoneApp::signedIn(); });
            // The close events are counted only after the login screen has left the stage, so the
            // count isn't read too early.
            j.waitForGone(LOGIN_SCREEN);
            // Only the login screen closes: the e-ticket screen stays open in
            // the stack, under the home screen that the sign-in opens.
            EXPECT_EQ(loginClosed.heard, 1);
            EXPECT_EQ(ticketClosed.heard, 0);
            // The lock shows that the view is still alive, and its navigator that it still belongs
            // to a stack. The assertion comes first because the pointer is used right after it.
            const auto ticket = ticketClosed.view.lock();
            ASSERT_TRUE(ticket);
            EXPECT_TRUE(ticket->navigator());
        });
    });
}

} // namespace
