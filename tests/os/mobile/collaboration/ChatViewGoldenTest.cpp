// The conversation screens' look, compared with goldens in
// tests/os/mobile/golden: text, voice, picture and file bubbles on both
// sides, date lines, a pending and a failed own row and a system row; the
// group conversation with its members' names.
#include "devserver/EventLoopWait.h"
#include "os/mobile/MobileClasses.h"
#include "os/mobile/collaboration/chat/view/ChatView.h"
#include "os/mobile/collaboration/chat/view/GroupChatView.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/view/ChatList.h"
#include "os/ui/collaboration/chat/view/ChatListItemRenderer.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/collaboration/view/ImageContentDisplay.h"
#include "os/ui/control/PictureServerSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Fonts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

namespace test::chatlook {

// Draws a personal and a group conversation from fixed messages and compares each with a stored
// picture. The application class here carries the signed-in person as a property, which makes one
// side of the conversation the user's own. The fixture fixes what could change the picture from
// run to run: the time zone, the storage directory, the clock and the server that pictures come
// from. Its show() hands the messages to the view's controller, activates the view, waits for the
// pictures and scrolls to the end, after which a test renders the stage.
class LookApplication : public tk::Application {
    RT_OBJECT
public:
    rt::Value userPerson() const { return m_person; }
    void setUserPerson(const rt::Value& person) { m_person = person; }

private:
    rt::Value m_person = rt::Value::null();
};

RT_DEFINE_CLASS(LookApplication, "test.chatlook::LookApplication", b)
{
    // The property is registered under its name, so code that holds a plain tk::Application can
    // still reach it dynamically.
    b.base<tk::Application>().property("userPerson", &LookApplication::userPerson, &LookApplication::setUserPerson);
}

} // namespace test::chatlook

namespace {

using os::mobile::collaboration::chat::view::ChatView;
using os::mobile::collaboration::chat::view::GroupChatView;
using os::ui::collaboration::chat::vo::TbChatMessageVO;
using MessagePtr = std::shared_ptr<TbChatMessageVO>;

// SetUp makes DEMO the application's user, so messages with this client are the user's own rows
// and those of XIAOLIN come from the other side.
const QString DEMO = QStringLiteral("7");
const QString XIAOLIN = QStringLiteral("9");
// 2026-01-01 08:00 UTC.
constexpr double START = 1767254400000.0;

struct ChatViewGolden : uitest::UiTest {
    rt::TestClock clock;
    QTemporaryDir storage;
    uitest::PictureServer pictures;
    // TZ as it was before the test. A null array means that the variable was not set at all.
    QByteArray zone;
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    std::unique_ptr<tk::Stage> stage;
    std::shared_ptr<test::chatlook::LookApplication> application;

    void SetUp() override
    {
        UiTest::SetUp();
        // Date lines in one zone wherever the test runs.
        zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        // The C library takes up a changed TZ when tzset is called, so changing the variable is
        // not enough by itself, here or in TearDown.
        tzset();
        rt::registerClasses<test::chatlook::LookApplication>();
        // Whatever the screens store goes to a temporary directory that is deleted together with
        // the fixture.
        rt::ApplicationStorage::setDirectory(storage.path());
        model = rt::make<os::ui::application::ApplicationModel>();
        controller = rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
        controller->setName(QStringLiteral("vesk"));
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("demo")}})));
        // Relative picture addresses are resolved against this local server, so the image row
        // needs no outside host.
        uitest::setFileServer(*model->applicationMetamodel(), pictures.base());
        stage = std::make_unique<tk::Stage>(QSizeF(360, 640), 1);
        application = rt::make<test::chatlook::LookApplication>();
        application->setPercentWidth(100);
        application->setPercentHeight(100);
        auto person = rt::make<os::ui::person::vo::TbPersonVO>();
        person->setId(rt::Value(DEMO));
        application->setUserPerson(rt::toValue(person));
        stage->root()->addChild(application);
    }
    void TearDown() override
    {
        // The application, stage and controller are let go while the storage directory and the
        // time zone are still the ones they ran with. Both are put back afterwards.
        application.reset();
        stage.reset();
        controller.reset();
        rt::ApplicationStorage::reset();
        // A variable that was absent is removed again instead of being left behind with an empty
        // value.
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
        UiTest::TearDown();
    }
    void frame()
    {
        // The first pass lays out what the caller has just changed, so the clock step works on
        // current sizes. The second lays out whatever that step changed, so a render right after
        // frame() sees a finished layout.
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        tk::LayoutManager::getInstance().validateNow();
    }
    static MessagePtr message(const QString& client, const QString& kind, const QString& content, double minutes,
                              const QString& state = QStringLiteral("1"))
    {
        auto made = rt::make<TbChatMessageVO>();
        made->setClient(client);
        made->setContentType(kind);
        made->setContent(content);
        made->setSendState(state);
        // Minutes count from START: 30 gives START + 1,800,000 ms, which is 08:30 UTC.
        made->setSendTime(rt::Value(rt::Date::create(START + minutes * 60000)));
        // Date lines are off by default, so a picture has them just where the test turns them on.
        made->setShowDate(false);
        return made;
    }
    void show(const std::shared_ptr<ChatView>& view, const QList<MessagePtr>& messages)
    {
        auto chats = rt::make<rt::ArrayCollection>();
        for (const auto& shown : messages)
            chats->addItem(rt::toValue(shown));
        // The messages are put straight into the controller before the view is on the stage. No
        // chat server runs in this fixture.
        view->chatController()->setChats(chats);
        application->addElement(view);
        frame();
        view->subview1_viewActivateHandler(nullptr);
        frame();
        frame();
        // The pictures arrive from the picture server.
        devservertest::waitUntil(
            [&] {
                // Each poll lays out first, so the rows questioned below are up to date.
                tk::LayoutManager::getInstance().validateNow();
                bool loading = false;
                const auto group = view->conversationList()->dataGroup();
                // Elements that are not message rows, and rows without a picture part, are passed
                // over. The message's type is checked as well, so a picture part in a row of
                // another type cannot hold up the wait.
                for (int i = 0; i < group->numElements(); ++i)
                    if (const auto row =
                            std::dynamic_pointer_cast<os::ui::collaboration::chat::view::ChatListItemRenderer>(
                                group->getElementAt(i)))
                        if (const auto picture = row->contentDisplay()->imageContentDisplay();
                            picture && row->message()->contentType() == QStringLiteral("image"))
                            loading = loading || picture->status() != QStringLiteral("ready");
                // True as soon as no image row is short of "ready". That holds at once for a
                // conversation without image rows, such as the group one.
                return !loading;
            },
            3000);
        frame();
        // Scrolling comes after the pictures, because a loaded picture can change the height of
        // its row and so move the end of the list. The frame after it lets the new position take
        // effect.
        view->scrollToEnd();
        frame();
    }
};

TEST_F(ChatViewGolden, APersonalConversationLooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    auto view = rt::make<ChatView>();
    auto xiaolin = rt::make<os::ui::person::vo::TbPersonVO>();
    xiaolin->setId(rt::Value(XIAOLIN));
    xiaolin->setName(QStringLiteral("小林"));
    view->setData(rt::toValue(xiaolin));
    // The last two rows are plain texts that differ in their state: "0" is still being sent and
    // "2" has failed. The other rows keep the default "1".
    QList<MessagePtr> messages{
        message(XIAOLIN, QStringLiteral("message"), QStringLiteral("今晚的节目几点开始?"), 0),
        message(DEMO, QStringLiteral("message"), QStringLiteral("八点整,记得收听!"), 1),
        message(XIAOLIN, QStringLiteral("voice"), QStringLiteral("8"), 2),
        message(DEMO, QStringLiteral("voice"), QStringLiteral("15"), 3),
        message(QStringLiteral("0"), QStringLiteral("systemMessage"), QStringLiteral("小林 已加入听友群"), 30),
        message(XIAOLIN, QStringLiteral("image"), QString(), 31),
        message(DEMO, QStringLiteral("file"), QStringLiteral("节目单.pdf"), 32),
        message(DEMO, QStringLiteral("message"), QStringLiteral("正在发送的消息"), 33, QStringLiteral("0")),
        message(DEMO, QStringLiteral("message"), QStringLiteral("没发出去的消息"), 34, QStringLiteral("2")),
    };
    // These indices follow the order of the list above: 0 is the first text and 5 is the image
    // row. A row inserted before them shifts both.
    messages[0]->setShowDate(true);
    messages[5]->setShowDate(true);
    messages[5]->setContentURL(QStringLiteral("a/120x90.png"));
    show(view, messages);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"), stage->renderToImage(),
                                    QStringLiteral("chat_conversation"));
}

TEST_F(ChatViewGolden, AGroupConversationNamesItsMembers)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    auto view = rt::make<GroupChatView>();
    auto group = rt::make<os::ui::collaboration::contacts::vo::SocialGroupVO>();
    group->setId(QStringLiteral("g1"));
    group->setLabel(QStringLiteral("听友群"));
    view->setData(rt::toValue(group));
    QList<MessagePtr> messages{
        message(XIAOLIN, QStringLiteral("message"), QStringLiteral("大家好"), 0),
        message(QStringLiteral("5"), QStringLiteral("message"), QStringLiteral("欢迎欢迎"), 1),
        message(DEMO, QStringLiteral("message"), QStringLiteral("今晚一起听节目"), 2),
    };
    messages[0]->setShowDate(true);
    // The two rows from other people get names. The user's own row is left without one.
    messages[0]->setName(QStringLiteral("小林"));
    messages[1]->setName(QStringLiteral("阿青"));
    // message() leaves the type alone, so the group type is set on every row before they are
    // shown.
    for (const auto& shown : messages)
        shown->setType(QStringLiteral("groupChat"));
    show(view, messages);
    // The test never sets the list's type, so this checks that the group view passed its own on.
    EXPECT_EQ(view->conversationList()->chatType(), "groupChat");
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"), stage->renderToImage(),
                                    QStringLiteral("chat_group_conversation"));
}

} // namespace
