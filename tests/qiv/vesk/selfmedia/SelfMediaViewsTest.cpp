// The chat channel against the development server's sample posts: the
// column and its row taps, the post page's records, audit, lists, business
// links, share and bridge, the special-topic and related-posts screens,
// and the cinema page.

#include "qiv/vesk/selfmedia/view/SelfMediaView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/media/WebView.h"
#include "os/mobile/media/WebViewExternal.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/LinkButton.h"
#include "os/zarn/content/ContentList.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationContent.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationItemRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationRendererTitle.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"
#include "qiv/vesk/selfmedia/view/SensitiveListItemRenderer.h"
#include "qiv/vesk/selfmedia/view/RelatedContent.h"
#include "qiv/vesk/ticket/view/CinemaOrganizationView.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/ClassFactory.h"
#include "rt/json/Json.h"
#include "rt/net/SystemUrlOpener.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/native/StubNativeWebView.h"
#include "tk/text/Label.h"

namespace {

using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::selfmedia::view::SelfMediaHtmlView;
using qiv::vesk::selfmedia::view::SelfMediaInformationItemRenderer;
using qiv::vesk::selfmedia::view::SelfMediaRelatedRenderer;
using qiv::vesk::selfmedia::view::SelfMediaRelatedView;
using qiv::vesk::selfmedia::view::SelfMediaSpecialView;
using qiv::vesk::selfmedia::view::SelfMediaView;
using qiv::vesk::selfmedia::view::SensitiveListItemRenderer;
using qiv::vesk::ticket::view::CinemaOrganizationView;

class RecordingOpener : public rt::SystemUrlOpener {
public:
    bool openRequest(const rt::HttpRequest& request, const QString&) override
    {
        urls << request.url;
        return true;
    }
    QStringList urls;
};

// A post page whose comments and circle screens are told, not opened.
class Page : public SelfMediaHtmlView {
    RT_OBJECT
public:
    void openComments() override { opened << QStringLiteral("comments"); }
    void circleTapped(const rt::Value& entry) override
    {
        opened << QStringLiteral("circle ") + entry.get(QStringLiteral("id")).toString();
        SelfMediaHtmlView::circleTapped(entry);
    }
    QStringList opened;
};

} // namespace

RT_DEFINE_CLASS(Page, "test.selfmedia::Page", b)
{
    b.base<SelfMediaHtmlView>();
}

namespace {

rt::Value post(std::initializer_list<std::pair<QString, rt::Value>> extra = {})
{
    const auto made = rt::PlainObject::create({{"id", rt::Value(QStringLiteral("p3"))},
                                               {"title", rt::Value(QStringLiteral("频道第3期"))},
                                               {"categoryName", rt::Value(QStringLiteral("资讯"))},
                                               {"resIcon", rt::Value(QStringLiteral("images/chat/p3.png"))},
                                               {"resTheme", rt::Value(QStringLiteral("images/chat/p3-share.png"))}});
    for (const auto& [key, value] : extra)
        made->set(key, value);
    return rt::Value(made);
}

struct SelfMediaTest : coreviewtest::CoreViewTest {
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    // What "getPersonGroup" answers.
    rt::Value groups = rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create(
        {{"id", rt::Value(QStringLiteral("c1"))}, {"label", rt::Value(QStringLiteral("影迷私密圈"))}}))}));

    void SetUp() override
    {
        CoreViewTest::SetUp();
        rt::SystemUrlOpener::install(opener);
        server.destinations().add(QStringLiteral("socialGroupClientServiceRO"), QStringLiteral("getPersonGroup"),
                                  [this](const rt::ValueList&, devserver::Session&) { return groups; });
    }
    void TearDown() override
    {
        rt::SystemUrlOpener::install(nullptr);
        CoreViewTest::TearDown();
    }
    QStringList callsOf(const QString& operation)
    {
        QStringList calls;
        for (const auto& call : server.destinations().calls())
            if (call.operation == operation)
                calls << rt::Json::stringify(rt::Value(rt::Array::create(call.arguments)));
        return calls;
    }
    void tap(const std::shared_ptr<tk::DisplayObject>& target)
    {
        target->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
        frame();
        settle();
    }
    void signIn()
    {
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(7), QStringLiteral("alice"), rt::Value("1")));
    }
    bool waitUntil(const std::function<bool()>& done)
    {
        return CoreViewTest::waitUntil([&] {
            frame();
            return done();
        });
    }
    template <class V>
    std::shared_ptr<V> open(const std::shared_ptr<V>& view, const rt::Value& data)
    {
        view->setData(data);
        view->setContext(data);
        view->setNavigation(entry(QStringLiteral("zuv")));
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        settle();
        return view;
    }
    std::shared_ptr<SelfMediaView> column()
    {
        auto view = rt::make<SelfMediaView>();
        view->setNavigation(entry(QStringLiteral("selfMedia")));
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        settle();
        return view;
    }
    static std::shared_ptr<SelfMediaInformationItemRenderer> row(const SelfMediaView& view, int index)
    {
        const auto group = view.contentList()->dataGroup();
        return group ? std::dynamic_pointer_cast<SelfMediaInformationItemRenderer>(group->getElementAt(index))
                     : nullptr;
    }
    static QStringList records(const QList<rt::Value>& sent)
    {
        QStringList out;
        for (const rt::Value& r : sent) {
            QStringList parts;
            for (const char* key : {"contentId", "readtitle", "operation", "userId", "icon", "readType", "readName"})
                parts << r.get(QString::fromLatin1(key)).toString();
            parts << (r.get(QStringLiteral("operationTime")).isNullish() ? "no time" : "time");
            out << parts.join(u'|');
        }
        return out;
    }
    QList<rt::Value> sentRecords()
    {
        QList<rt::Value> sent;
        for (const auto& call : server.destinations().calls())
            if (call.operation == QLatin1String("saveReadOperations"))
                sent << (call.arguments.empty() ? rt::Value::null() : call.arguments.front());
        return sent;
    }
    static tk::StubNativeWebView* native(const SelfMediaHtmlView& view)
    {
        return dynamic_cast<tk::StubNativeWebView*>(view.webView()->nativeView().get());
    }
    void pageSends(const SelfMediaHtmlView& view, const QString& name)
    {
        native(view)->navigateFromPage("tuoba:[WVData]" +
                                       os::mobile::media::WebViewExternal::encode({name, {}, {}}));
        settle();
    }
    static QStringList labels(const tk::List& list)
    {
        QStringList out;
        if (const auto items = list.dataProvider())
            for (int i = 0; i < items->length(); ++i)
                out << items->getItemAt(i).get(QStringLiteral("label")).toString();
        return out;
    }
};

TEST_F(SelfMediaTest, TheColumnAsksOnceForItsFirstPageAndShowsTheHeldPostsOnReturn)
{
    const auto view = column();
    ASSERT_TRUE(waitUntil([&] { return row(*view, 0) != nullptr; }));
    EXPECT_EQ(callsOf(QStringLiteral("getAllChatV3")), QStringList{"[{},{},0,10]"});
    EXPECT_EQ(view->label(), "zuv");
    EXPECT_EQ(view->destructionPolicy(), "never");
    EXPECT_EQ(audits.filter(QStringLiteral("|vesk|qiv|column")).size(), 1);
    view->setActive(false);
    view->setActive(true);
    settle();
    EXPECT_EQ(callsOf(QStringLiteral("getAllChatV3")).size(), 1) << "the held posts show again";
}

TEST_F(SelfMediaTest, ARowTapOpensWhatTheTappedElementStandsFor)
{
    struct Case {
        int row;
        const char* target; // "link", "strip", "chip", "body"
        const char* opens;  // the class shown on top after the tap, "" for none
        const char* title;
    };
    const Case cases[] = {
        {2, "link", "related", "主持人1"},
        {4, "strip", "cinema", "滨江影城"},
        {2, "strip", "", ""},
        {2, "chip", "related", "电影"},
        {2, "body", "post", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " of row " + std::to_string(c.row));
        application->removeAllElements();
        const auto view = column();
        ASSERT_TRUE(waitUntil([&] { return row(*view, 4) != nullptr; }));
        rt::Object* before = shown();
        const auto r = row(*view, c.row);
        ASSERT_TRUE(r);
        const auto body = r->informationRendererContent();
        std::shared_ptr<tk::DisplayObject> target;
        if (QLatin1String(c.target) == QLatin1String("link"))
            target = body->linkButton();
        else if (QLatin1String(c.target) == QLatin1String("strip"))
            target = std::static_pointer_cast<tk::DisplayObject>(r->iconClick());
        else if (QLatin1String(c.target) == QLatin1String("chip")) {
            const auto chip = std::dynamic_pointer_cast<SensitiveListItemRenderer>(
                body->list()->dataGroup()->getElementAt(0));
            ASSERT_TRUE(chip);
            target = chip->lbl();
        } else
            target = body->titleLabel();
        tap(target);
        rt::Object* top = shown();
        if (!*c.opens) {
            EXPECT_EQ(top, before);
            continue;
        }
        ASSERT_NE(top, before);
        if (QLatin1String(c.opens) == QLatin1String("related")) {
            const auto* related = dynamic_cast<SelfMediaRelatedView*>(top);
            ASSERT_TRUE(related);
            EXPECT_EQ(related->label(), c.title);
            EXPECT_EQ(related->tag(), QLatin1String(c.target) == QLatin1String("chip"));
        } else if (QLatin1String(c.opens) == QLatin1String("cinema")) {
            const auto* cinema = dynamic_cast<CinemaOrganizationView*>(top);
            ASSERT_TRUE(cinema);
            EXPECT_EQ(cinema->label(), c.title);
        } else {
            const auto* page = dynamic_cast<SelfMediaHtmlView*>(top);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->data().get(QStringLiteral("id")).toString(), "p3");
            EXPECT_TRUE(page->data().get(QStringLiteral("url")).isNull()) << "the thumbnail has not loaded";
            EXPECT_EQ(page->service(), view->service());
        }
    }
    EXPECT_EQ(callsOf(QStringLiteral("getAllChatV3")).size(), 1) << "the column keeps its posts";
}

TEST_F(SelfMediaTest, ThePostPageRecordsTheReadingAsksForCirclesAndOffersAndAuditsIt)
{
    const struct {
        bool signedIn;
        const char* category;
        const char* user;
        const char* type;
    } cases[] = {{false, "资讯", "游客", "zuv"}, {true, "专题zuv", "7", "专题"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        server.destinations().clearCalls();
        audits.clear();
        if (c.signedIn)
            signIn();
        const auto page = open(rt::make<Page>(), post({{"categoryName", rt::Value(QString::fromUtf8(c.category))}}));
        ASSERT_TRUE(waitUntil([&] { return !callsOf(QStringLiteral("getRodTicketList")).isEmpty(); }));
        settle();
        EXPECT_EQ(records(sentRecords()),
                  QStringList{QStringLiteral("p3|频道第3期|5|%1|images/chat/p3.png|4|zuv|time").arg(c.user)});
        EXPECT_EQ(callsOf(QStringLiteral("getRodTicketList")), QStringList{"[\"p3\"]"});
        EXPECT_EQ(callsOf(QStringLiteral("getPersonGroup")).size(), c.signedIn ? 1 : 0);
        ASSERT_FALSE(audits.isEmpty());
        EXPECT_TRUE(audits.back().endsWith(QStringLiteral("|vesk|qiv|") + QString::fromUtf8(c.type)))
            << audits.back().toStdString();
        EXPECT_TRUE(page->webView()->location().contains(QStringLiteral("/jsp/selfMedia.html?id=p3&uid=")))
            << page->webView()->location().toStdString();
        if (c.signedIn) {
            ASSERT_TRUE(waitUntil([&] { return !page->array().isNull(); }));
            EXPECT_EQ(labels(*page->socialGroupList()), (QStringList{"影迷私密圈", "其他"}));
            EXPECT_EQ(labels(*page->businessList()), (QStringList{"商务", "《长河》首映票两张  领取"}));
        } else {
            EXPECT_TRUE(labels(*page->socialGroupList()).isEmpty());
            EXPECT_EQ(labels(*page->businessList()), QStringList{"商务"});
        }
        application->removeAllElements();
        VeskApplicationController::getInstance()->setUserPerson(rt::Value::null());
    }
}

} // namespace
