// The share sheet: its targets, its events, the tile renderers' colour, a
// pick's sign-in or registration and the share that follows, and the whole
// road of a microblog share through the development server.

#include "../SnsTestSupport.h"
#include "devserver/ShareServices.h"
#include "os/mobile/media/WebView.h"
#include "os/sns/oauth/core/OauthController.h"
#include "os/sns/oauth/core/OauthModel.h"
#include "os/sns/oauth/view/OauthHtmlView.h"
#include "os/sns/share/controller/ShareViewController.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/sns/share/view/ShareList.h"
#include "os/sns/share/view/ShareListView.h"
#include "os/sns/view/TileListItemRenderer.h"
#include "os/ui/control/LinkButton.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/net/HttpLoader.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/graphics/SolidColor.h"
#include "tk/native/StubNativeWebView.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

using devserver::ShareServices;
using os::sns::oauth::core::OauthModel;
using os::sns::oauth::view::OauthHtmlView;
using os::sns::share::controller::ShareViewController;
using os::sns::share::model::ShareContentVO;
using os::sns::share::view::ShareListView;

// Opens sheets in a cover group on the application and follows a pick to where it ends: an SDK
// call, a sign-in page or a post on the development server. Targets are published as XML before
// open(), which asks the shared ShareViewController for a sheet and runs two frames. pick() then
// raises the list's itemClick event itself, so no tile has to be touched. What follows needs
// further frames, clock time or server answers, which each test drives by hand before it checks
// anything.
struct ShareSheetTest : snstest::SnsTest {
    std::shared_ptr<tk::Group> cover;
    std::shared_ptr<rt::PlainObject> host;

    void SetUp() override
    {
        // The base comes first, because the application used below belongs to it.
        SnsTest::SetUp();
        cover = rt::make<tk::Group>();
        cover->setPercentWidth(100);
        cover->setPercentHeight(100);
        application->addElement(cover);
        // The host is a plain object read by property name: the sheet is added to coverGroup and
        // takes its width of 360 from width.
        host = rt::PlainObject::create(
            {{"coverGroup", rt::toValue(cover)}, {"width", rt::Value(360)}, {"height", rt::Value(640)}});
    }
    void TearDown() override
    {
        // The fixture drops its own handles before the base takes the rest down.
        cover.reset();
        host.reset();
        SnsTest::TearDown();
    }
    static rt::Value text(const QString& type = ShareContentVO::TEXT)
    {
        const auto content = rt::make<ShareContentVO>();
        content->setShareType(type);
        content->setContent(QStringLiteral("听见城市"));
        content->setPageURL(QStringLiteral("https://vesk.example/p/9"));
        return rt::toValue(content);
    }
    // Only for content shared with the fixture's host; without a host the controller returns a
    // null value instead of a sheet.
    std::shared_ptr<ShareListView> open(const rt::Value& content = text())
    {
        const auto sheet = ShareViewController::getInstance()->share(content, rt::Value(host)).as<ShareListView>();
        frame();
        frame();
        return sheet;
    }
    // A sheet without a collection gives an empty list, the same as one with an empty collection.
    static QStringList names(const ShareListView& sheet)
    {
        QStringList found;
        const auto list = sheet.shareList()->shareList();
        for (int i = 0; list && i < list->length(); ++i)
            found << list->getItemAt(i).as<OauthModel>()->name();
        return found;
    }
    // The index counts the targets on the sheet, not those published: with a hidden target second,
    // index 1 means the third one.
    static void pick(const ShareListView& sheet, int index)
    {
        const auto list = sheet.shareList();
        list->dispatchEvent(
            rt::make<os::kernel::event::ActionEvent>(QStringLiteral("itemClick"), list->shareList()->getItemAt(index)));
    }
    // Null when the view on top is something other than a sign-in page, so callers assert it
    // before use.
    std::shared_ptr<OauthHtmlView> signInPage() const { return std::dynamic_pointer_cast<OauthHtmlView>(topView()); }
};

TEST_F(ShareSheetTest, TheSheetShowsTheTargetsMarkedForSharingInModelOrder)
{
    publishTargets(QStringLiteral("<oauth name=\"first\" oauthMethod=\"native\" share=\"true\"/>"
                                  "<oauth name=\"second\" oauthMethod=\"native\" share=\"false\"/>"
                                  "<oauth name=\"third\" oauthMethod=\"native\" share=\"true\"/>"));
    const auto sheet = open();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(names(*sheet), (QStringList{"first", "third"}));
    // Identity, not equality: the list must display the same collection that names() reads.
    EXPECT_EQ(sheet->shareList()->dataProvider(), sheet->shareList()->shareList());
    EXPECT_EQ(sheet->parent(), cover.get());
    EXPECT_EQ(sheet->width(), 360);
    // The list holds the same content object as the sheet, so a pick shares what the sheet was
    // opened with.
    EXPECT_EQ(sheet->shareList()->shareContent().objectPtr(), sheet->shareContent().objectPtr());

    // An application without targets still gets a sheet, only an empty one.
    publish(QStringLiteral("<application name=\"vesk\"/>"));
    const auto empty = open();
    EXPECT_EQ(names(*empty), QStringList{});
    EXPECT_TRUE(ShareViewController::getInstance()->share(text(), rt::Value()).isNull()) << "no host, no sheet";
}

TEST_F(ShareSheetTest, EachSheetReportsItsPickOrItsCancelOnceAndCloses)
{
    publishTargets(QStringLiteral("<oauth name=\"other\" oauthMethod=\"native\" share=\"true\"/>"));
    const auto controller = ShareViewController::getInstance();
    QStringList heard;
    // The listeners sit on the controller that both sheets report through, so one list shows the
    // events of either sheet in order.
    for (const char* type : {"itemClick", "closed"})
        controller->addEventListener(QString::fromLatin1(type),
                                     rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    // Two sheets are open together to show that they end separately: picking on one must neither
    // close the other nor add a "closed" event.
    const auto picked = open();
    const auto cancelled = open();
    ASSERT_TRUE(picked && cancelled);
    EXPECT_EQ(cancelled->cancelButton()->label(), "取消");
    pick(*picked, 0);
    EXPECT_EQ(heard, QStringList{"itemClick"});
    EXPECT_EQ(picked->parent(), nullptr) << "a native target without wechat in its name does nothing more";
    cancelled->cancelButton()->dispatchEvent(rt::make<rt::Event>(QStringLiteral("click")));
    EXPECT_EQ(heard, (QStringList{"itemClick", "closed"}));
    EXPECT_EQ(cancelled->parent(), nullptr);
    // A sheet reports no second event of a kind.
    picked->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(QStringLiteral("itemClick")));
    // Cancelling a sheet that is already closed must stay silent.
    cancelled->cancel();
    EXPECT_EQ(heard, (QStringList{"itemClick", "closed"}));
    frame();
    EXPECT_TRUE(sdk().calls.isEmpty());
}

TEST_F(ShareSheetTest, ATileTakesItsItemsBackgroundColourAndKeepsItWithoutOne)
{
    // The order of the cases counts, because one tile goes through them all: the item without a
    // context expects 0x00FF00, left by the case before it. Text that is no number gives 0, which
    // is black, rather than keeping the last colour.
    const struct {
        const char* what;
        rt::Value item;
        std::uint32_t color;
    } cases[] = {
        {"decimal",
         rt::Value(rt::PlainObject::create(
             {{"context", rt::Value(rt::PlainObject::create({{"backgroundColor", rt::Value("255")}}))}})),
         255},
        {"0x",
         rt::Value(rt::PlainObject::create(
             {{"context", rt::Value(rt::PlainObject::create({{"backgroundColor", rt::Value("0x00FF00")}}))}})),
         0x00FF00},
        {"no context keeps the last", rt::Value(rt::PlainObject::create({{"label", rt::Value("x")}})), 0x00FF00},
        {"other text",
         rt::Value(rt::PlainObject::create(
             {{"context", rt::Value(rt::PlainObject::create({{"backgroundColor", rt::Value("red")}}))}})),
         0},
    };
    // Made once, outside the loop, since a new tile for each case would start white and hide
    // whether a colour is kept.
    const auto tile = rt::make<os::sns::view::TileListItemRenderer>();
    EXPECT_EQ(tile->bgColor(), 0xFFFFFFu) << "white at first";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tile->setData(c.item);
        EXPECT_EQ(tile->bgColor(), c.color);
    }
}

TEST_F(ShareSheetTest, AWechatPickRegistersAndSharesOnceThoughTheSuccessComesTwice)
{
    publishSampleTargets();
    // Sets what the recorded SDK returns for the registration; the share goes ahead only on true.
    sdk().answers[QStringLiteral("wx_registerApp")] = rt::Value(true);
    pick(*open(), 2);
    // The time has to pass before the check, so that a share started by a second success would be
    // in the list too.
    clock.advance(1000);
    frame();
    // Exactly one send after one registration. The leading 0 is the session target, and a text
    // share leaves out the page address.
    EXPECT_EQ(sdk().calls, (QStringList{"wx_registerApp(wx1,true)", "wx_sendText(0,听见城市)"}));

    // Refused (the Linux context, which has no SDK, answers so too).
    sdk().calls.clear();
    // The second half needs its own sheet and a cleared call list, so the single registration
    // below belongs to this pick alone.
    sdk().answers[QStringLiteral("wx_registerApp")] = rt::Value(false);
    pick(*open(), 1);
    clock.advance(1000);
    frame();
    // A refusal ends in an alert, and no send follows the registration.
    EXPECT_EQ(alertMessages(), QStringList{"授权失败,请重试"});
    EXPECT_EQ(sdk().calls, QStringList{"wx_registerApp(wx1,true)"});
}

TEST_F(ShareSheetTest, AMicroblogPickSignsInOnItsPageAndPostsOnce)
{
    // Created before the targets are published, at the lowest level used here, so that the search
    // for secrets at the end covers the whole sign-in and post.
    rt::LogCapture everything{rt::LogLevel::Debug};
    publishSampleTargets();
    const auto sheet = open();
    pick(*sheet, 0);
    // The sign-in page is not up right after the pick; it needs these frames before it is the top
    // view.
    for (int i = 0; i < 4; ++i)
        frame();
    const std::weak_ptr<ShareListView> gone = sheet;
    const auto page = signInPage();
    ASSERT_TRUE(page);
    const auto web = page->oauthorController()->webView();
    ASSERT_TRUE(web);
    // The stub loads nothing itself. It keeps the address it was given, and the test plays the
    // browser's part.
    const auto native = dynamic_cast<tk::StubNativeWebView*>(web->nativeView().get());
    ASSERT_TRUE(native);

    // The authorise page answers with its redirect, as the browser would follow it.
    rt::HttpRequest authorise;
    authorise.url = native->location();
    // The redirect is wanted as an address, to be handed to the web view rather than fetched by
    // this loader.
    authorise.followRedirects = false;
    const auto loader = rt::HttpLoader::create();
    loader->load(authorise);
    ASSERT_TRUE(waitUntil([&] { return !loader->loading(); }));
    EXPECT_EQ(loader->status(), 302);
    const QString back = QString::fromUtf8(loader->responseHeader("Location"));
    EXPECT_TRUE(back.startsWith(server.baseUrl() + QStringLiteral("/share/back.html?code="))) << back.toStdString();
    // Reports the redirect as a move made by the page itself. The code in that address sets off
    // the token exchange and then the post.
    native->navigateFromPage(back);
    // An alert ends the wait as well, so a failed share shows up in the checks below instead of as
    // a timeout.
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty() || !alerts().empty(); }));
    settle();
    frame();

    const auto tokens = server.shareServices().receivedAt(ShareServices::TOKEN_PATH);
    // One exchange and, further down, one post: a redirect handled twice would raise either count.
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens.first().field(QStringLiteral("client_secret")), "s3cret");
    // The secret belongs in the posted fields, not in the address.
    EXPECT_FALSE(tokens.first().query.contains(QStringLiteral("s3cret")));
    const auto posts = server.shareServices().receivedAt(ShareServices::UPDATE_PATH);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts.first().field(QStringLiteral("status")), "听见城市https://vesk.example/p/9");
    // The token is made up by the server on each run, so the test asks whether it was issued
    // rather than comparing it with a fixed text.
    EXPECT_TRUE(server.shareServices().issuedTokens().contains(posts.first().field(QStringLiteral("access_token"))));
    EXPECT_EQ(noticeMessages(), QStringList{"微博分享成功"});
    EXPECT_NE(topView(), page) << "the page closed";
    EXPECT_TRUE(alerts().empty());
    const QString code = QUrlQuery(QUrl(back).query()).queryItemValue(QStringLiteral("code"));
    // Looks for the app secret, the one-time code and the token, the three values of this sign-in
    // that must not reach the log.
    for (const QString& secret : {QStringLiteral("s3cret"), code, posts.first().field(QStringLiteral("access_token"))})
        EXPECT_FALSE(everything.contains(secret)) << "logged: " << secret.toStdString();
}

TEST_F(ShareSheetTest, APickWhosePageClosesUnsignedSharesNothingAndLetsGo)
{
    publishSampleTargets();
    // Weak, so that the test can watch the list without keeping it alive.
    std::weak_ptr<os::sns::share::view::ShareList> list;
    {
        // The block drops the sheet, leaving the pending pick as the list's holder.
        const auto sheet = open();
        list = sheet->shareList();
        pick(*sheet, 0);
    }
    for (int i = 0; i < 4; ++i)
        frame();
    const auto page = signInPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(list.expired()) << "the pick holds its list while the page is open";
    // The page's button closes it without a sign-in. No success will come, so the pick has to give
    // up its list on the closing alone.
    page->btn()->dispatchEvent(rt::make<rt::Event>(QStringLiteral("click")));
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_TRUE(list.expired());
    EXPECT_TRUE(server.shareServices().received().isEmpty());
}

TEST_F(ShareSheetTest, GoldenTheSheetWithThreeTargetsOverAScreen)
{
    // Without this font the text would be drawn in another one and the picture could not match.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // The sample targets, their icons read from the development server's files.
    const QString icons =
        QUrl::fromLocalFile(QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/static/share/")).toString();
    // A single arg() call is enough, because it replaces all three %1 markers with the same folder
    // address.
    publishTargets(QStringLiteral("<oauth name=\"sinaWeibo\" label=\"新浪微博\" icon=\"%1sina.png\" "
                                  "oauthMethod=\"web\" share=\"true\"/>"
                                  "<oauth name=\"wechat-timeline\" label=\"朋友圈\" icon=\"%1wechat-timeline.png\" "
                                  "oauthMethod=\"native\" share=\"true\"/>"
                                  "<oauth name=\"wechat-session\" label=\"微信好友\" icon=\"%1wechat-session.png\" "
                                  "oauthMethod=\"native\" share=\"true\"/>")
                       .arg(icons));
    // A screen: a page of text on a light ground.
    const auto screen = rt::make<tk::Rect>();
    screen->setPercentWidth(100);
    screen->setPercentHeight(100);
    screen->setFill(rt::make<tk::SolidColor>(0xF4EFE6));
    const auto title = rt::make<tk::Label>();
    title->setX(16);
    title->setY(24);
    title->setStyle(QStringLiteral("fontSize"), 20);
    title->setText(QStringLiteral("城市早新闻：地铁六号线今日试运行"));
    // Hides the navigator so that the plain screen built here forms the background.
    navigator->setVisible(false);
    // Indexes 0 and 1 put the ground first and the title above it, both beneath the cover group
    // that SetUp() added, so the sheet is painted over them.
    application->addElementAt(screen, 0);
    application->addElementAt(title, 1);
    const auto sheet = open();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(names(*sheet).size(), 3);
    // Frames alternate with Qt's own events, so that work waiting on either one can finish before
    // the picture is taken.
    for (int i = 0; i < 30; ++i) {
        frame();
        QCoreApplication::processEvents();
    }
    // Painted at 360 by 640, the size given to the host, so the sheet spans the full width.
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/sns/golden"),
                                    tkrender::paintToImage(*application, QSizeF(360, 640)),
                                    QStringLiteral("share_sheet"));
}

} // namespace
