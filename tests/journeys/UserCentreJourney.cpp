// Journey "user-centre": the sample listener, signed in, opens the personal
// centre, one of the own reports, the reading history, the collections, the
// report composer and the radio; then the settings, the about page and the
// personal data form with its item editors; and signs out.

#include "AppJourney.h"
#include "JourneySupport.h"
#include "devserver/PersonDestination.h"
#include "os/ui/security/SecurityManager.h"
#include "qiv/vesk/usercenter/view/QuitLoginView.h"
#include "qiv/vesk/usercenter/view/SystemSettingView.h"
#include "qiv/vesk/usercenter/view/UserCenterView.h"

namespace {

using journeys::Journey;
using journeys::PhoneApp;
using journeys::Target;
using qiv::vesk::controller::VeskApplicationController;
using Journeys = journeys::AppJourney;
namespace view = qiv::vesk::usercenter::view;

// Completes a bare class name to the user centre's package: "UserForm" becomes
// "qiv.vesk.usercenter.view::UserForm". Screens of other packages, such as the composer and the
// radio, are spelled out where they are used.
Target screen(const char* name)
{
    return Target::ofClass(QStringLiteral("qiv.vesk.usercenter.view::") + QString::fromLatin1(name));
}

// Each step leaves its page open for the picture, and the next step begins by closing it. The
// variables open and back carry which page that is and which button closes it, so a step inserted
// between two others must keep both right.
TEST_F(Journeys, UserCentre)
{
    travel("user-centre", [&](Journey& j) {
        j.between("signing in", [&] {
            app->startApp();
            journeys::skipCover(j, *app);
            j.tap(journeys::LOGIN_AREA);
            j.waitForShown(journeys::SIGN_IN);
            journeys::fillSignInForm(j);
            j.tap(journeys::SIGN_IN);
            journeys::answerConsent(j, tk::Alert::YES_LABEL);
            // The sign-in area goes once the user is signed in. The next step needs that, since it
            // opens the centre by the call meant for a signed-in user.
            j.waitForGone(journeys::LOGIN_AREA);
        });
        // Shared by two steps: its showing tells that the own reports have arrived, and tapping it
        // opens the report.
        const Target reportRow = Target::text(QStringLiteral("人民公园的荷花开了。"));
        // Pending only means that no picture is pinned and a reason is reported. The actions still
        // run, and "report-detail" starts from the centre they open.
        j.pending("personal-centre",
                  QStringLiteral("no control of the home screen leads to it while signed in: opened as the "
                                 "sign-in gate opens it for a signed-in user"),
                  [&] {
                      VeskApplicationController::getInstance()->login(rt::Value::null());
                      j.waitForShown(reportRow);
                      j.waitForShown(Target::text(devserver::PersonDestination::DEMO_NICKNAME));
                      // A picture still loading would make the step's image depend on how fast the
                      // replies come.
                      j.waitForPictures();
                  });
        j.step(
            "report-detail",
            [&] {
                j.tap(reportRow);
                j.waitForShown(Target::id(QStringLiteral("fileList")));
                j.waitForPictures();
            },
            Journey::Pin::Golden);
        // The back button of the page on top.
        Target back = Target::id(QStringLiteral("btn"));
        // Closes a page with the current back button and waits until it is gone. It then sets the
        // button back to "btn", so a page with another button changes it for its own closing only.
        const auto backFrom = [&](const Target& page) {
            j.tap(back.inside(page));
            j.waitForGone(page);
            back = Target::id(QStringLiteral("btn"));
        };
        // One target serves both the text and the date editor, since both steps wait for the same
        // class.
        const Target editor = Target::ofClass(QStringLiteral("os.mobile.control.form::FormItemEditView"));
        // Waits for the editor to go, because a tap on the form behind it would otherwise find the
        // editor in the way.
        const auto closeEditor = [&] {
            j.tap(Target::ofClass(QStringLiteral("os.ui.control::LinkButton")).inside(editor));
            j.waitForGone(editor);
        };
        // Starts with the report page, which "report-detail" left open.
        Target open = screen("ReportDetailView");
        // Reads open when called, so a step must call this first and only then assign its own
        // page; the other way round it would look for a page that is not there yet. The radio
        // entry serves as the sign that the centre shows again.
        const auto backToCentre = [&] {
            backFrom(open);
            j.waitForShown(Target::text(view::UserCenterView::RADIO));
        };
        j.step("history", [&] {
            backToCentre();
            j.tap(Target::text(view::UserCenterView::HISTORY));
            open = screen("UserHistoricalRecordView");
            j.waitForShown(open);
        });
        j.step("collections", [&] {
            backToCentre();
            j.tap(Target::text(view::UserCenterView::COLLECTIONS));
            open = screen("UserCollectionView");
            j.waitForShown(open);
        });
        j.step("composer", [&] {
            backToCentre();
            j.tap(Target::text(view::UserCenterView::REPORT));
            j.waitForShown(Target::id(QStringLiteral("txtComment")));
            // Noted for the next step, which closes the composer. Its button is "btnClose"; once
            // "radio" has used it, backFrom returns to "btn", and "settings" can close the radio
            // page with that.
            open = Target::ofClass(QStringLiteral("qiv.vesk.broadcast.view::BroadcastView"));
            back = Target::id(QStringLiteral("btnClose"));
        });
        j.step("radio", [&] {
            backToCentre();
            j.tap(Target::text(view::UserCenterView::RADIO));
            open = Target::ofClass(QStringLiteral("qiv.vesk.radio.view::RadioView"));
            j.waitForShown(open);
        });
        j.step(
            "settings",
            [&] {
                // The last use of backToCentre: from here on the pages lie on the settings, so the
                // steps name the page they close themselves.
                backToCentre();
                j.tap(Target::ofClass(QStringLiteral("os.zarn.person.view::PersonIcon")));
                j.waitForShown(Target::text(QStringLiteral("修改个人信息")));
            },
            Journey::Pin::Golden);
        j.step("about", [&] {
            j.tap(Target::text(QStringLiteral("关于")));
            j.waitForShown(screen("AboutDaziView"));
        });
        j.step(
            "form",
            [&] {
                // The about page lies over the settings, so the settings' entry can be tapped only
                // after it has closed.
                backFrom(screen("AboutDaziView"));
                j.waitForShown(Target::text(QStringLiteral("修改个人信息")));
                j.tap(Target::text(QStringLiteral("修改个人信息")));
                // This label stands for the form being up, and "edit-date" taps the same row
                // later.
                j.waitForShown(Target::text(QStringLiteral("出生年月")));
            },
            Journey::Pin::Golden);
        j.step("edit-text", [&] {
            j.tap(Target::text(QStringLiteral("姓名")));
            j.waitForShown(editor);
        });
        j.step("edit-date", [&] {
            // The text editor of the step before is still open and is closed first; the row is
            // then waited for before it is tapped.
            closeEditor();
            j.waitForShown(Target::text(QStringLiteral("出生年月")));
            j.tap(Target::text(QStringLiteral("出生年月")));
            j.waitForShown(editor);
        });
        j.step(
            "sign-out",
            [&] {
                // Unwinds from the inside out: first the date editor, then the form, which
                // uncovers the settings with the sign-out button.
                closeEditor();
                backFrom(screen("UserForm"));
                j.waitForShown(Target::id(QStringLiteral("quitBtn")));
                j.tap(Target::id(QStringLiteral("quitBtn")));
                // Stops at the question so that the golden picture shows it. The answer is given
                // in the next step.
                j.waitForShown(screen("QuitLoginView"));
            },
            Journey::Pin::Golden);
        j.step("signed-out", [&] {
            j.tap(Target::text(view::QuitLoginView::QUIT_LABEL).inside(screen("QuitLoginView")));
            const auto security = os::ui::security::SecurityManager::getInstance();
            // The question closing would not prove a sign-out, so the security manager and the app
            // are both asked.
            j.waitFor("the sign-out", [&] { return !security->authenticated() && !PhoneApp::signedIn(); });
            j.waitForShown(journeys::LOGIN_AREA);
        });
    });
}

} // namespace
