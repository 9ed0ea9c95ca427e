/*
 * Drives the sign-in, e-ticket, registration and password recovery screens as a user would, by
 * filling fields and sending clicks, against the development server. Outcomes are read from the
 * toasts and alerts on screen, from the controller and the stored settings, and from serverCalls,
 * where stubbed operations note what they received. Answers come later than the tap, so tests wait
 * for a visible effect and then settle before claiming that nothing more happened. Messages stay
 * on screen until cleared, so cases run in a row clear them in between.
 */
#include "devserver/SecurityDestination.h"
#include "devserver/ServiceException.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/security/acl/controller/UserLoginController.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/usercenter/view/RegisterView.h"
#include "qiv/vesk/usercenter/view/RetrievePasswordView.h"
#include "qiv/vesk/usercenter/view/TicketLoginView.h"
#include "qiv/vesk/usercenter/view/UserLoginView.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/EncryptedLocalStore.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/TextInput.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/popups/Alert.h"
#include "tk/popups/PopUpManager.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

#include <QDirIterator>
#include <QFile>

namespace {

using os::ui::security::SecurityManager;
using qiv::vesk::usercenter::view::RegisterView;
using qiv::vesk::usercenter::view::RetrievePasswordView;
using qiv::vesk::usercenter::view::TicketLoginView;
using qiv::vesk::usercenter::view::UserLoginView;

// Fixture for the account screens, with demo as the known account. serverCalls fills up through
// operations registered with recordCalls(); calls to other operations are not in it.
struct AccountScreensTest : veskest::VeskTest {
    QStringList serverCalls;

    void SetUp() override
    {
        VeskTest::SetUp();
        server.users().setIterations(1);
        server.users().add(QStringLiteral("user:qiv/demo"), QStringLiteral("demo"));
    }

    template <class V>
    std::shared_ptr<V> open()
    {
        // The caller gets the view after settling, so what the first showing does to the fields
        // has happened by then. The view manager decides where the view goes, and shown() later
        // asks whether it still has a parent.
        auto view = rt::make<V>();
        os::ui::Surface::viewManager()->open(rt::toValue(view), rt::Value(QStringLiteral("application")));
        settle();
        return view;
    }
    static bool shown(const tk::DisplayObject& view) { return view.parent() != nullptr; }
    // What a user's typing does: the text, then the field's "change".
    static void type(tk::TextInput& field, const QString& text)
    {
        // The text goes in before the event, so a handler of "change" reads the new value.
        field.setText(text);
        field.dispatchEvent(rt::make<rt::Event>(QStringLiteral("change")));
    }
    static void tap(tk::UIComponent& target) { target.dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK)); }
    // The check box as a tap leaves it: toggled, then the click.
    static void tapBox(tk::CheckBox& box)
    {
        box.setSelected(!box.selected());
        tap(box);
    }
    // Records the arguments of a server operation and answers with `answer`.
    void recordCalls(const QString& destination, const QString& operation,
                     std::function<rt::Value(const rt::ValueList&)> answer)
    {
        // Replaces a server operation with one that notes the call as text and then asks answer
        // for the reply. Arguments are joined by bare commas, so "regUser(abcdef,123456,新人)" is
        // one call with three arguments, and an empty argument leaves two commas side by side.
        server.destinations().add(destination, operation,
                                  [this, operation, answer](const rt::ValueList& arguments, devserver::Session&) {
                                      QStringList texts;
                                      for (const rt::Value& argument : arguments)
                                          texts << argument.toString();
                                      // Noted before answer runs, so a call whose answer throws is
                                      // counted too.
                                      serverCalls << operation + u'(' + texts.join(u',') + u')';
                                      return answer(arguments);
                                  });
    }
    static rt::Value setting(const QString& key) { return os::ui::Surface::persistenceManager()->getProperty(key); }
    // Takes the toasts and alerts off the screen (the screens stay).
    static void clearPopUpsAndSettle(AccountScreensTest& test)
    {
        // Tests that compare the whole list of messages call this between cases; otherwise the
        // last case's message would appear in the next comparison.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            if (std::dynamic_pointer_cast<os::ui::window::Notice>(popUp) || std::dynamic_pointer_cast<tk::Alert>(popUp))
                tk::PopUpManager::getInstance().removePopUp(popUp);
        test.settle();
    }
    // Resolves the style value to a plain number, so it can be compared with a literal such as
    // 0x3399FE.
    static std::uint32_t colourOf(const tk::UIComponent& button)
    {
        return tk::StyleManager::getColorName(button.getStyle(QStringLiteral("backgroundColor")));
    }
    // Every byte written below the app's storage holds the text (as UTF-8 or UTF-16).
    static bool storedInTheClear(const QString& text)
    {
        // Walks the storage folder with its subfolders and stops at the first file that contains
        // the text. A file that cannot be opened is passed over.
        QDirIterator files(rt::ApplicationStorage::directory(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            // The text as raw UTF-16 bytes in the machine's byte order, two per code unit and
            // without a terminator, so "pw" becomes four bytes. Searching for UTF-8 alone would
            // miss strings written in wide form.
            const QByteArray wide(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            if (bytes.contains(text.toUtf8()) || bytes.contains(wide))
                return true;
        }
        return false;
    }
};

// --- Sign-in screen

TEST_F(AccountScreensTest, SignInChecksTheFieldsInOrderAndSendsBlanks)
{
    const auto view = open<UserLoginView>();
    // With both fields empty a single alert is expected, so the checks stop at the first one that
    // fails. A single blank is not empty: it passes both checks and is sent.
    const struct {
        const char* what;
        QString user, password;
        QStringList alerts;
        bool sent;
    } cases[] = {
        {"both empty: the first alert only", "", "", {UserLoginView::USERNAME_EMPTY}, false},
        {"no password", "demo", "", {UserLoginView::PASSWORD_EMPTY}, false},
        {"blanks pass the checks", " ", " ", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int logins = 0;
        const auto counted = rt::Listener::function([&](const rt::EventPtr&) { ++logins; });
        // The listener counts into a variable of this turn of the loop, so it is removed at the
        // end of the turn, before that variable goes away.
        SecurityManager::getInstance()->addEventListener(SecurityManager::LOGIN, counted);
        type(*view->username(), c.user);
        type(*view->password(), c.password);
        // Unticked on purpose: the controller is still expected to remember the password when the
        // sign-in goes out.
        view->rememberBox()->setSelected(false);
        tap(*view->loginBtn());
        // Read straight after the tap without waiting, so the field checks must answer within the
        // click itself.
        EXPECT_EQ(alertMessages(), c.alerts);
        if (c.sent) {
            ASSERT_TRUE(waitUntil([&] { return logins > 0; }));
            EXPECT_EQ(view->loginController()->classification(), "user");
            EXPECT_EQ(view->loginController()->domain(), "qiv");
            // Whatever the box shows.
            EXPECT_TRUE(view->loginController()->rememberPassword());
            // The name is stored as typed, with the blank not trimmed away.
            EXPECT_EQ(setting(QStringLiteral("username")).toString(), " ");
        }
        settle();
        // Checked after settling, so a login that was wrongly sent in the refused cases has had
        // time to show up.
        EXPECT_EQ(logins > 0, c.sent);
        SecurityManager::getInstance()->removeEventListener(SecurityManager::LOGIN, counted);
        clearPopUpsAndSettle(*this);
    }
}

TEST_F(AccountScreensTest, SignInFieldsFollowTheControllerBothWaysAndSignOutEmptiesThePassword)
{
    // The remembered ones show at the first showing.
    os::ui::Surface::persistenceManager()->setProperty(QStringLiteral("username"), rt::Value(QStringLiteral("kept")));
    os::ui::Surface::persistenceManager()->setProperty(QStringLiteral("autoLogin"), rt::Value(false));
    // The name lies in the ordinary settings and the password in the encrypted store. Both are
    // written before the view opens, because the fields pick them up at the first showing.
    rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray("pw"));
    const auto view = open<UserLoginView>();
    EXPECT_EQ(view->username()->text(), "kept");
    EXPECT_EQ(view->password()->text(), "pw");
    EXPECT_EQ(view->labelDisplay()->text(), UserLoginView::LABEL);

    // First direction: typing reaches the controller through the field's "change".
    type(*view->username(), QStringLiteral("demo"));
    type(*view->password(), QStringLiteral("secret"));
    EXPECT_EQ(view->loginController()->username(), "demo");
    EXPECT_EQ(view->loginController()->password(), "secret");
    // Other direction: values set on the controller show up in the field and the box without an
    // event sent by the test.
    view->loginController()->setUsername(QStringLiteral("other"));
    view->loginController()->setRememberPassword(true);
    EXPECT_EQ(view->username()->text(), "other");
    EXPECT_TRUE(view->rememberBox()->selected());
    EXPECT_TRUE(view->password()->displayAsPassword());

    // Calls the handler directly, with no event object, so it has to work without reading one.
    // Signing out empties the password and leaves the name for the next sign-in.
    view->loginController()->logoutHandler(nullptr);
    EXPECT_EQ(view->username()->text(), "other");
    EXPECT_EQ(view->password()->text(), "");
}

TEST_F(AccountScreensTest, EveryLoginAfterTheFirstShowingBecomesAResultOrAnAlert)
{
    // Made but not opened, because the test begins with the time before the first showing.
    const auto view = rt::make<UserLoginView>();
    int results = 0;
    view->addEventListener(UserLoginView::LOGIN_RESULT,
                           rt::Listener::function([&](const rt::EventPtr&) { ++results; }));
    const auto security = SecurityManager::getInstance();
    // Before the first showing a sign-in passes the screen by.
    security->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"), QStringLiteral("demo"));
    ASSERT_TRUE(waitUntil([&] { return security->authenticated(); }));
    // Settles first, since a result that arrived late would otherwise be missed by the check for
    // 0.
    settle();
    EXPECT_EQ(results, 0);
    security->logout();
    // The session has to be signed out again, or the next wait for a sign-in would start from an
    // authenticated session.
    ASSERT_TRUE(waitUntil([&] { return !security->authenticated(); }));

    os::ui::Surface::viewManager()->open(rt::toValue(view), rt::Value(QStringLiteral("application")));
    settle();
    // Opened and closed once: it is the first showing that makes the screen listen, and closing
    // does not stop it.
    os::ui::Surface::viewManager()->close(rt::toValue(view));
    settle();
    // Closed again, the screen still hears a sign-in from elsewhere.
    security->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"), QStringLiteral("demo"));
    // Exactly one result for this sign-in; the earlier one stays uncounted.
    ASSERT_TRUE(waitUntil([&] { return results == 1; }));
    EXPECT_TRUE(alertMessages().isEmpty());
    security->logout();
    ASSERT_TRUE(waitUntil([&] { return !security->authenticated(); }));

    // A refusal: the screen keeps what was typed, the stored password goes.
    os::ui::Surface::viewManager()->open(rt::toValue(view), rt::Value(QStringLiteral("application")));
    settle();
    type(*view->username(), QStringLiteral("demo"));
    type(*view->password(), QStringLiteral("wrong"));
    tap(*view->loginBtn());
    ASSERT_TRUE(waitUntil([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{UserLoginView::BAD_CREDENTIALS});
    EXPECT_EQ(view->username()->text(), "demo");
    EXPECT_EQ(view->password()->text(), "wrong");
    // A refused password must not be offered or used again, so the stored copy is removed and
    // automatic sign-in is switched off, while the field keeps the text for correcting.
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("password")));
    EXPECT_FALSE(setting(QStringLiteral("autoLogin")).toBoolean());
    clearPopUpsAndSettle(*this);

    // Any other fault: the general alert.
    server.destinations().add(devserver::SecurityDestination::NAME, QStringLiteral("getUserXML"),
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  // From here on the account lookup fails whatever is typed. The
                                  // correct password below then makes sure that the fault, not the
                                  // credentials, is what the screen reports.
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    // The name field still holds "demo" from the refused attempt, so the password alone is typed
    // again.
    type(*view->password(), QStringLiteral("demo"));
    tap(*view->loginBtn());
    ASSERT_TRUE(waitUntil([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{UserLoginView::FAILED});
    // Still the single result from the sign-in above: the refusal and the fault became alerts.
    EXPECT_EQ(results, 1);
}

// --- E-ticket sign-in

TEST_F(AccountScreensTest, TicketNumbersOfElevenCharactersOnlyAreLookedUp)
{
    // A null answer means that no person has this number, so a lookup that does take place ends in
    // the NOT_TICKET_USER toast.
    recordCalls(devserver::PersonDestination::NAME, TicketLoginView::GET_USER,
                [](const rt::ValueList&) { return rt::Value::null(); });
    const auto view = open<TicketLoginView>();
    // Lengths 0, 10, 11 and 12. Eleven letters are looked up like a number, so the screen checks
    // the length and not the characters; one character less or more is refused without a call.
    const struct {
        QString number;
        QString toast;
        bool sent;
    } cases[] = {
        {"", TicketLoginView::NUMBER_EMPTY, false},
        {"1380013800", TicketLoginView::NUMBER_MALFORMED, false},
        {"abcdefghijk", TicketLoginView::NOT_TICKET_USER, true},
        {"138001380001", TicketLoginView::NUMBER_MALFORMED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        serverCalls.clear();
        type(*view->username(), c.number);
        tap(*view->loginBtn());
        ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
        // The toast may come before everything is done, so the list of calls is compared after
        // settling, when an unwanted call would have been noted.
        settle();
        EXPECT_EQ(noticeMessages(), QStringList{c.toast});
        EXPECT_EQ(serverCalls, c.sent ? QStringList{"getUser(" + c.number + ")"} : QStringList{});
        clearPopUpsAndSettle(*this);
    }
    EXPECT_EQ(view->loginController()->username(), "138001380001") << "the field is the controller's user name";
}

TEST_F(AccountScreensTest, ATicketHolderSignsInWithTheTokenKeptOutOfSightAndWithoutItNothingStarts)
{
    const auto view = open<TicketLoginView>();
    int logins = 0;
    const auto security = SecurityManager::getInstance();
    security->addEventListener(SecurityManager::LOGIN, rt::Listener::function([&](const rt::EventPtr&) { ++logins; }));

    // A reply without a credential starts nothing.
    type(*view->username(), devserver::PersonDestination::TICKET_NUMBER);
    // Hands the screen a reply directly, without a server call. The last argument, the credential,
    // is undefined, and without it no login may follow.
    view->userResult(devserver::PersonDestination::createPerson(rt::Value(8), QStringLiteral("x"), rt::Value()));
    settle();
    EXPECT_EQ(logins, 0);

    // Capturing starts before the tap, so the log lines of the whole sign-in are searched for the
    // credential.
    rt::LogCapture log;
    tap(*view->loginBtn());
    ASSERT_TRUE(waitUntil([&] { return logins > 0; }));
    ASSERT_TRUE(security->authenticated());
    const auto token = rt::EncryptedLocalStore::getItem(QStringLiteral("password"));
    // The token is dereferenced on the next lines, so its absence has to end the test here.
    ASSERT_TRUE(token) << "the credential is remembered encrypted";
    const QString credential = QString::fromUtf8(*token);
    // An empty text is contained in any other, so the searches of the log and the storage below
    // mean something only when the credential is not empty.
    EXPECT_FALSE(credential.isEmpty());
    EXPECT_FALSE(server.users().verify("user:qiv/" + devserver::PersonDestination::TICKET_NUMBER, credential))
        << "the account's token, spent by this sign-in";
    EXPECT_EQ(view->username()->text(), devserver::PersonDestination::TICKET_NUMBER);
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains(credential)) << line.toStdString();
    // The token was found in the encrypted store above. This shows that the files beneath the
    // app's storage do not hold it readably in either encoding.
    EXPECT_FALSE(storedInTheClear(credential));
    EXPECT_TRUE(setting(QStringLiteral("autoLogin")).toBoolean());
}

// --- Registration

TEST_F(AccountScreensTest, RegistrationChecksInOrderAndTheBoxColoursTheButton)
{
    // Stubbed so that a registration record sent in spite of a failed check would be noted; the
    // last line expects none.
    recordCalls(devserver::PersonDestination::NAME, RegisterView::SAVE_REG_USER_RECORD,
                [](const rt::ValueList&) { return rt::Value(true); });
    const auto view = open<RegisterView>();
    EXPECT_FALSE(view->cb()->selected());
    // The button has one colour while the terms are unticked (0x727272) and another while they are
    // ticked (0x3399FE). The box is tapped twice to show that the change goes both ways.
    EXPECT_EQ(colourOf(*view->regBtn()), 0x727272u);
    tapBox(*view->cb());
    EXPECT_EQ(colourOf(*view->regBtn()), 0x3399FEu);
    tapBox(*view->cb());
    EXPECT_EQ(colourOf(*view->regBtn()), 0x727272u);

    // Each row shows the next check to fail: name empty, name of five characters, alias empty,
    // password empty, password of five, and terms unticked last. Six characters are enough for the
    // name and for the password. The fifth row ticks the box and is still refused for its
    // password.
    const struct {
        QString user, alias, password;
        bool ticked;
        QString toast;
    } cases[] = {
        {"", "", "", false, RegisterView::USERNAME_EMPTY},
        {"abcde", "", "", false, RegisterView::USERNAME_SHORT},
        {"abcdef", "", "", false, RegisterView::ALIAS_EMPTY},
        {"abcdef", "新人", "", false, RegisterView::PASSWORD_SHORT},
        {"abcdef", "新人", "12345", true, RegisterView::PASSWORD_SHORT},
        {"abcdef", "新人", "123456", false, RegisterView::TERMS_UNTICKED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.user + u'/' + c.alias + u'/' + c.password).toStdString());
        view->username()->setText(c.user);
        view->alias()->setText(c.alias);
        view->password()->setText(c.password);
        view->cb()->setSelected(c.ticked);
        tap(*view->regBtn());
        // Exactly one toast, there as soon as the tap returns: the checks need no server answer
        // and stop at the first failure.
        EXPECT_EQ(noticeMessages(), QStringList{c.toast});
        clearPopUpsAndSettle(*this);
    }
    EXPECT_TRUE(serverCalls.isEmpty()) << "nothing is sent before the checks pass";
}

TEST_F(AccountScreensTest, RegistrationSendsTheRecordAtEachTapAndOneRegistrationAtATime)
{
    recordCalls(devserver::PersonDestination::NAME, RegisterView::SAVE_REG_USER_RECORD,
                [](const rt::ValueList&) { return rt::Value(true); });
    // Shared with the stub by reference, so a new value changes the next answer without
    // registering again. While it is undefined the stub throws, which is how the test produces a
    // fault.
    rt::Value reply;
    recordCalls(devserver::PersonDestination::NAME, QStringLiteral("regUser"), [&](const rt::ValueList& arguments) {
        if (reply.isUndefined())
            throw devserver::ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("down"));
        (void)arguments;
        return reply;
    });
    const auto view = open<RegisterView>();
    view->username()->setText(QStringLiteral("abcdef"));
    view->alias()->setText(QStringLiteral("新人"));
    view->password()->setText(QStringLiteral("123456"));
    tapBox(*view->cb());

    // Refused by the server: its message, and the screen stays.
    reply = rt::Value(rt::PlainObject::create(
        {{"resCode", rt::Value(QStringLiteral("0"))}, {"resMessage", rt::Value(QStringLiteral("用户名已存在"))}}));
    tap(*view->regBtn());
    // The second tap comes before the first answer has been handled. It sends another record but
    // no second registration.
    tap(*view->regBtn());
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    settle();
    // The third argument of the record is empty, hence the two commas; the last is the operating
    // system name as the surface reports it.
    const QString record = "saveRegUserRecord(abcdef,新人,," + os::ui::Surface::os() + u')';
    EXPECT_EQ(serverCalls.count(record), 2) << "a record at each tap";
    EXPECT_EQ(serverCalls.count("regUser(abcdef,123456,新人)"), 1) << "one registration at a time";
    // Two records and one registration, so nothing else was sent to the stubs.
    EXPECT_EQ(serverCalls.size(), 3);
    EXPECT_EQ(noticeMessages(), QStringList{"用户名已存在"});
    EXPECT_TRUE(shown(*view));
    clearPopUpsAndSettle(*this);

    // A fault.
    reply = rt::Value();
    // The reply is undefined again, so this registration fails on the server. That the tap sends
    // one at all shows that a finished attempt no longer blocks the next.
    tap(*view->regBtn());
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    EXPECT_EQ(noticeMessages(), QStringList{RegisterView::FAILED});
    EXPECT_TRUE(shown(*view));
    clearPopUpsAndSettle(*this);

    // Registered, the code a number: the message, and the screen closes.
    reply = rt::Value(
        rt::PlainObject::create({{"resCode", rt::Value(1)}, {"resMessage", rt::Value(QStringLiteral("注册成功"))}}));
    // The code is the number 1 here and was the text "0" in the refusal, so the screen has to
    // accept both kinds.
    tap(*view->regBtn());
    // Waits for the screen to close and then reads the toast, which must survive the closing.
    ASSERT_TRUE(waitUntil([&] { return !shown(*view); }));
    EXPECT_EQ(noticeMessages(), QStringList{"注册成功"});
}

// --- Password recovery

TEST_F(AccountScreensTest, RecoverySendsTheNumberAsTypedAndCloses)
{
    // Read by the stub at the time of each call, so the test changes the answer between taps by
    // assigning to it. It is not set for the first tap, which must not reach the server.
    rt::Value reply;
    recordCalls(devserver::SmsDestination::NAME, QStringLiteral("smsMessage"),
                [&](const rt::ValueList&) { return reply; });
    const auto view = open<RetrievePasswordView>();

    tap(*view->submitBtn());
    settle();
    // The field was never touched, so it is empty, and the prompt text itself is shown as the
    // toast.
    EXPECT_EQ(noticeMessages(), QStringList{RetrievePasswordView::PHONE_PROMPT});
    EXPECT_TRUE(serverCalls.isEmpty());
    clearPopUpsAndSettle(*this);

    // "0" keeps the screen and the number; a tap during the call sends nothing.
    reply = rt::Value(
        rt::PlainObject::create({{"resCode", rt::Value(0)}, {"resMessage", rt::Value(QStringLiteral("请稍后再试"))}}));
    // Letters and a space on purpose: the screen sends what is typed and leaves judging the number
    // to the server.
    view->phone()->setText(QStringLiteral("abc 12"));
    tap(*view->submitBtn());
    tap(*view->submitBtn());
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    settle();
    // Two taps, one call: the second fell into the time of the first. Settling before this gives a
    // second call the chance to be noted.
    EXPECT_EQ(serverCalls, QStringList{"smsMessage(abc 12)"});
    EXPECT_EQ(noticeMessages(), QStringList{"请稍后再试"});
    EXPECT_TRUE(shown(*view));
    EXPECT_EQ(view->phone()->text(), "abc 12");
    clearPopUpsAndSettle(*this);

    reply = rt::Value(rt::PlainObject::create(
        {{"resCode", rt::Value(QStringLiteral("1"))}, {"resMessage", rt::Value(QStringLiteral("已发送"))}}));
    // The number is not typed again; the refusal left it in the field. The code is the text "1"
    // this time, where the refusal used the number 0.
    tap(*view->submitBtn());
    ASSERT_TRUE(waitUntil([&] { return !shown(*view); }));
    EXPECT_EQ(noticeMessages(), QStringList{"已发送"}) << "the toast stays over the screen beneath";
}

TEST_F(AccountScreensTest, TheRecoveryPromptFollowsTheFocus)
{
    const auto view = open<RetrievePasswordView>();
    // Sends the focus event without moving the real focus, so the field's handlers run at a moment
    // the test chooses.
    const auto focus = [&](const QString& type) { view->phone()->dispatchEvent(rt::make<tk::FocusEvent>(type)); };
    // The steps build on each other, because the prompt left by one is where the next begins.
    // Gaining focus clears the prompt, and losing it brings the prompt back when the field is
    // empty. With "138" in the field it stays cleared.
    const struct {
        QString text;
        QString type;
        QString prompt;
    } steps[] = {
        {"", tk::FocusEvent::FOCUS_IN, ""},
        {"", tk::FocusEvent::FOCUS_OUT, RetrievePasswordView::PHONE_PROMPT},
        {"138", tk::FocusEvent::FOCUS_IN, ""},
        {"138", tk::FocusEvent::FOCUS_OUT, ""},
    };
    for (const auto& s : steps) {
        // The text is set before the event, since losing the focus has a different effect on an
        // empty field than on a filled one.
        view->phone()->setText(s.text);
        focus(s.type);
        EXPECT_EQ(view->phone()->prompt(), s.prompt)
            << s.type.toStdString() << " with \"" << s.text.toStdString() << '"';
    }
}

} // namespace
