/*
 * Checks what BroadcastController puts on screen and what the composer it returns sends to the
 * server. The first test calls broadcast() before and after a person is set and compares the
 * application's first element with the login view and with the returned composer. The second
 * registers its own save service, calls the composer's sendFunction directly and checks the
 * recorded report, the toast and whether the composer closed. Both read the application's element
 * 0, and the second also depends on the shared pop-up list, so it empties both between cases.
 */
#include "qiv/vesk/broadcast/controller/BroadcastController.h"

#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "tk/core/Application.h"

namespace {

using qiv::vesk::broadcast::controller::BroadcastController;
using qiv::vesk::controller::VeskApplicationController;

struct BroadcastControllerTest : veskest::VeskTest {
    // What the application shows.
    rt::Object* shown() const { return dynamic_cast<rt::Object*>(application->getElementAt(0).get()); }
    // Collects only Notice pop-ups, in the manager's order. An empty list therefore means no
    // toast, not that no pop-up is open.
    static QStringList toasts()
    {
        QStringList shown;
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            if (const auto notice = std::dynamic_pointer_cast<os::ui::window::Notice>(popUp))
                shown << notice->message();
        return shown;
    }
};

TEST_F(BroadcastControllerTest, TheComposerWaitsForTheSignInOrOpensAtOnce)
{
    const auto app = VeskApplicationController::getInstance();
    const rt::Value first = BroadcastController::getInstance()->broadcast();
    EXPECT_EQ(first.get("label").toString(), BroadcastController::LABEL);
    EXPECT_EQ(first.get("path").toString(), BroadcastController::PATH);
    // With nobody signed in the composer is parked as the view to open after the login, while the
    // login view is what shows.
    EXPECT_EQ(app->securityController()->viewAfterLogin().objectPtr(), first.objectPtr());
    EXPECT_EQ(shown(), app->securityController()->loginView().objectPtr());

    app->setUserPerson(
        devserver::PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value("1")));
    const rt::Value second = BroadcastController::getInstance()->broadcast();
    // One element, not two: the composer takes the login view's place instead of being laid on top
    // of it.
    ASSERT_EQ(application->numElements(), 1);
    EXPECT_EQ(shown(), second.objectPtr());
}

TEST_F(BroadcastControllerTest, TheComposersSendFunctionSavesTheReportOfTheSignedInPerson)
{
    const QString attachments = QStringLiteral(
        "<data><attachments><attachment name=\"b.jpg\" description=\"\" type=\".jpg\" "
        "url=\"/vesk/alice/broadcast/b.jpg\"/>"
        "<attachment name=\"a.png\" description=\"\" type=\".png\" url=\"/vesk/alice/broadcast/a.png\"/>"
        "<attachment name=\"c.wav\" description=\"3秒\" type=\".wav\" url=\"/vesk/alice/broadcast/c.wav\"/>"
        "</attachments></data>");
    const struct {
        const char* what;
        bool withAttachments;
        const char* resCode; // none: a fault
        const char* toast;
        // One ",kind" for each attachment in document order, leading comma included: b.jpg, a.png
        // and c.wav give ",image,image,voice". Empty means the report carries no kinds.
        const char* contentType;
        bool closes;
    } cases[] = {
        {"text only, saved", false, "1", "播报成功", "", true},
        {"two photos and a clip, saved", true, "1", "播报成功", ",image,image,voice", true},
        {"refused", false, "0", "名称重复", "", false},
        // A fault keeps the composer and its content for a retry.
        {"a fault", false, nullptr, "播报失败", "", false},
    };
    const auto app = VeskApplicationController::getInstance();
    const rt::Value person =
        devserver::PersonDestination::createPerson(rt::Value(7), QStringLiteral("alice"), rt::Value("1"));
    // The alias differs from the name "alice", so the submitterName check below shows which of the
    // two is used.
    person.set("alias", rt::Value(QStringLiteral("小爱")));
    app->setUserPerson(person);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Value saved;
        // The handler captures this round's `saved` and case by reference, so it is registered
        // anew in each round.
        server.destinations().add(BroadcastController::SERVICE, BroadcastController::SAVE_BROADCAST,
                                  [&](const rt::ValueList& args, devserver::Session&) -> rt::Value {
                                      // Recorded before the throw, so the report can be checked in
                                      // the fault case too.
                                      saved = args.at(0);
                                      if (!c.resCode)
                                          throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                            QStringLiteral("down"));
                                      // The message goes out with success as well, but only the
                                      // refusal is expected to show it as the toast.
                                      return rt::Value(rt::PlainObject::create(
                                          {{"resCode", rt::Value(c.resCode)}, {"resMessage", rt::Value("名称重复")}}));
                                  });
        const rt::Value composer = BroadcastController::getInstance()->broadcast();
        ASSERT_EQ(shown(), composer.objectPtr());
        const auto send = composer.get("sendFunction").as<rt::Function>();
        ASSERT_TRUE(send);
        (*send)({rt::Value(QStringLiteral(" 路口堵车")),
                 c.withAttachments ? rt::Value(uitest::xml(attachments)) : rt::Value::null()});
        // The toast marks the end of the round trip; before it `saved` may still be empty.
        ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
        EXPECT_EQ(toasts(), QStringList{QString::fromUtf8(c.toast)});
        // The leading space survives: the text is not trimmed on its way to the server.
        EXPECT_EQ(saved.get("content").toString(), " 路口堵车");
        EXPECT_EQ(saved.get("type").toString(), "1");
        EXPECT_EQ(saved.get("submitter").toNumber(), 7);
        EXPECT_EQ(saved.get("submitterName").toString(), "小爱");
        const rt::Value kinds = saved.get("conentType");
        EXPECT_EQ(kinds.isNullish() ? QString() : kinds.toString(), c.contentType);
        EXPECT_EQ(saved.get("data").toString().contains("c.wav"), c.withAttachments);
        EXPECT_EQ(application->numElements(), c.closes ? 0 : 1);
        // A toast left from this case would satisfy the next round's wait before its own answer
        // came.
        while (application->numElements() > 0)
            application->removeElementAt(0);
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
    }
}

} // namespace
