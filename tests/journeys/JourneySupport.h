#pragma once

// What the journeys read of the app: the launch cover's pages, the home
// screen's tabs, and the step that visits one tab.

#include "driver/Journey.h"
#include "driver/PhoneApp.h"
#include "os/ui/navigation/Navigation.h"
#include "os/zarn/content/ContentList.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/components/PagedListSkin.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/ContentView.h"
#include "qiv/vesk/home/NewHomeView.h"
#include "qiv/vesk/live/LiveView.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/controls/CheckBox.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/List.h"
#include "tk/popups/Alert.h"

#include <vector>

namespace journeys {

// The launch cover's pages while it shows, -1 while it does not.
inline int coverPages(const PhoneApp& app)
{
    const auto& vesk = app.vesk();
    if (!vesk || !vesk->group()->visible())
        return -1;
    const auto list = vesk->imagePager()->dataProvider();
    return list ? list->length() : -1;
}

// The cover's page in view, -1 while the pager has no skin.
inline int coverPage(const PhoneApp& app)
{
    const auto& vesk = app.vesk();
    const auto skin =
        vesk ? std::dynamic_pointer_cast<qiv::vesk::components::PagedListSkin>(vesk->imagePager()->skin()) : nullptr;
    return skin ? skin->currentPage() : -1;
}

// The home screen on the stage, or null.
inline qiv::vesk::home::NewHomeView* homeView(Journey& journey)
{
    return journey.isShown(Target::ofClass(QStringLiteral("qiv.vesk.home::NewHomeView")))
               ? dynamic_cast<qiv::vesk::home::NewHomeView*>(
                     &journey.find(Target::ofClass(QStringLiteral("qiv.vesk.home::NewHomeView"))))
               : nullptr;
}

// From the launch cover to the home screen: the skip button, shown at once
// while the launch list names one home page.
inline void skipCover(Journey& journey, const PhoneApp& app)
{
    journey.waitFor(QStringLiteral("the launch cover"), [&] { return coverPages(app) > 0; });
    journey.tap(Target::text(qiv::vesk::Vesk::SKIP_LABEL));
    journey.waitForGone(Target::text(qiv::vesk::Vesk::SKIP_LABEL));
    journey.waitForShown(Target::ofClass(QStringLiteral("qiv.vesk.home::NewHomeView")));
}

// The sign-in form's parts.
inline const Target LOGIN_AREA = Target::id(QStringLiteral("loginGroup"));
inline const Target USERNAME = Target::id(QStringLiteral("username"));
inline const Target PASSWORD = Target::id(QStringLiteral("password"));
inline const Target REMEMBER = Target::id(QStringLiteral("savePassword"));
inline const Target SIGN_IN = Target::id(QStringLiteral("loginBtn"));

// Fills the sign-in screen for the sample user demo ("user:qiv/demo", which
// the screen names by itself) with the password "demo", as a user does, and
// ticks the remember box.
inline void fillSignInForm(Journey& journey)
{
    // The screen slides in: its fields show once it is in place.
    journey.waitForShown(USERNAME);
    journey.type(USERNAME, QStringLiteral("demo"));
    journey.type(PASSWORD, QStringLiteral("demo"));
    journey.tap(REMEMBER);
    journey.waitFor(QStringLiteral("the remember box to be ticked"),
                    [&] { return dynamic_cast<tk::CheckBox&>(journey.find(REMEMBER)).selected(); });
}

// The push question after a first sign-in, answered; then the home screen
// signed in, once the answer's toast has gone.
inline void answerConsent(Journey& journey, const QString& answer)
{
    using qiv::vesk::controller::VeskApplicationController;
    journey.waitForShown(Target::text(VeskApplicationController::CONSENT_QUESTION));
    journey.tap(Target::text(answer));
    journey.waitForGone(Target::text(VeskApplicationController::CONSENT_QUESTION));
    journey.waitForShown(Target::text(VeskApplicationController::CONSENT_TOAST));
    journey.waitForGone(Target::text(VeskApplicationController::CONSENT_TOAST));
    journey.waitForGone(LOGIN_AREA);
    if (!PhoneApp::signedIn())
        journey.fail(QStringLiteral("the home screen shows nobody signed in"));
}

// Waits until the content column of that class lists its rows and their pictures have loaded.
inline void waitForColumn(Journey& journey, const QString& column)
{
    const rt::Class* cls = rt::ClassRegistry::instance().find(column);
    if (!cls)
        journey.fail(QStringLiteral("no column is registered as %1").arg(column));
    const Target target = Target::ofClass(cls->qualifiedName());
    journey.waitFor(QStringLiteral("the rows of %1").arg(column), [&] {
        if (!journey.isShown(target))
            return false;
        const auto* view = dynamic_cast<qiv::vesk::core::view::ContentView*>(&journey.find(target));
        const auto rows = view && view->contentList() ? view->contentList()->dataProvider() : nullptr;
        return rows && rows->length() > 0;
    });
    journey.waitForPictures();
}

// Waits until the programme schedule lists today's programmes and its ticker line.
inline void waitForSchedule(Journey& journey)
{
    const Target target = Target::ofClass(qiv::vesk::live::LiveView::staticClass().qualifiedName());
    journey.waitFor(QStringLiteral("the schedule's programmes and ticker"), [&] {
        if (!journey.isShown(target))
            return false;
        const auto* view = dynamic_cast<qiv::vesk::live::LiveView*>(&journey.find(target));
        const auto rows = view ? view->lstLive()->dataProvider() : nullptr;
        return rows && rows->length() > 0 && view->group()->visible();
    });
    journey.waitForPictures();
}

struct Tab {
    int index = 0;
    QString name;
    QString label;
    QString view;
};

// The home screen's tabs, in order, as the screen on the stage has them.
// A tab's view by its class name: the home names it, and once opened the
// entry holds the screen made from it.
inline QString viewName(const rt::Value& view)
{
    if (const rt::Object* made = view.objectPtr())
        return made->getClass().qualifiedName();
    return view.toString();
}

inline std::vector<Tab> homeTabs(Journey& journey)
{
    std::vector<Tab> tabs;
    if (auto* home = homeView(journey))
        for (const auto& entry : home->navigations())
            tabs.push_back({static_cast<int>(tabs.size()), entry->name(), entry->label(), viewName(entry->view())});
    if (tabs.empty())
        journey.fail(QStringLiteral("the home screen shows no tabs"));
    return tabs;
}

// Step "tab-<name>": a tap on the tab's label selects it; its column shows in
// the frame, or, while the column's screen is not built, the empty frame is
// kept as a pending step.
inline void visitTab(Journey& journey, const Tab& tab, Journey::Pin pin = Journey::Pin::Artifact)
{
    const rt::Class* cls = rt::ClassRegistry::instance().find(tab.view);
    const auto select = [&] {
        journey.tap(Target::text(tab.label).inside(Target::id(QStringLiteral("lstNavigation"))));
        journey.waitFor(QStringLiteral("tab \"%1\" to be selected").arg(tab.label), [&] {
            auto* home = homeView(journey);
            return home && home->lstNavigation()->selectedIndex() == tab.index;
        });
        if (cls && cls->isSubclassOf(qiv::vesk::core::view::ContentView::staticClass()))
            waitForColumn(journey, tab.view);
        else if (cls && cls->isSubclassOf(qiv::vesk::live::LiveView::staticClass()))
            waitForSchedule(journey);
    };
    const QString step = QStringLiteral("tab-") + tab.name;
    if (cls)
        journey.step(step, select, pin);
    else
        journey.pending(step, QStringLiteral("the column's screen %1 is not built yet").arg(tab.view), select);
}

} // namespace journeys
