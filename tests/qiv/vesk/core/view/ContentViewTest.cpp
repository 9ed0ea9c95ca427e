// The pushed screens' base (its bar, title and back button) and the content
// columns' base: what an activation fetches, what a tap opens, the audit.

#include "qiv/vesk/core/view/ContentView.h"

#include "CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "os/kernel/action/Action.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/rpc/Service.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListModel.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/model/InformationCommentsModel.h"
#include "qiv/vesk/rivudezo/ProjectInformationView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"
#include "rt/core/Class.h"
#include "rt/json/Json.h"
#include "tk/text/Label.h"

namespace coreviewtest {

// Each fetch stays open until the test calls answer(): execute() only notes the context as JSON
// and returns undefined. That lets a test look at a request first and choose when its items
// arrive, or leave it unanswered.
class RecordingFetch : public os::kernel::action::Action {
    RT_OBJECT
public:
    rt::Value execute() override
    {
        calls << rt::Json::stringify(context());
        return rt::Value();
    }
    // Puts the items in as the action's data before dispatching the result, since a listener reads
    // the data when the result reaches it.
    void answer(std::initializer_list<rt::Value> items)
    {
        setData(rt::Value(rt::Array::of(items)));
        dispatchResult();
    }
    QStringList calls;
};

RT_DEFINE_CLASS(RecordingFetch, "test.coreview::RecordingFetch", b)
{
    b.base<os::kernel::action::Action>();
}

// A column as the app's four set it up: two empty objects lead every page request.
class Column : public qiv::vesk::core::view::ContentView {
    RT_OBJECT
protected:
    // The two objects come first in the recorded request, so a first page reads "[{},{},0,10]";
    // the numbers behind them are not set here.
    void setFetchContext() override
    {
        ContentView::setFetchContext(
            rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create()), rt::Value(rt::PlainObject::create())})));
    }
};

RT_DEFINE_CLASS(Column, "test.coreview::Column", b)
{
    b.base<qiv::vesk::core::view::ContentView>();
}

// A detail screen: writable `service` and `context`.
class Detail : public qiv::vesk::core::view::SubView {
    RT_OBJECT
public:
    rt::Value service() const { return m_service; }
    void setService(const rt::Value& service) { m_service = service; }

private:
    // Null until a column hands its service over, so the pointer check in the tap test can only
    // pass if the column really did so.
    rt::Value m_service = rt::Value::null();
};

RT_DEFINE_CLASS(Detail, "test.coreview::Detail", b)
{
    // Registering the property makes the service settable by name as well as through the C++
    // setter.
    b.base<qiv::vesk::core::view::SubView>().property("service", &Detail::service, &Detail::setService);
}

// A screen that cleans up before it closes itself.
class Closing : public qiv::vesk::core::view::SubView {
    RT_OBJECT
public:
    int closes = 0;

protected:
    // The count shows that the override was reached; the base call does the actual closing.
    // Without that call the screen would stay in the application.
    void closeView() override
    {
        ++closes;
        SubView::closeView();
    }
};

RT_DEFINE_CLASS(Closing, "test.coreview::Closing", b)
{
    b.base<qiv::vesk::core::view::SubView>();
}

} // namespace coreviewtest

namespace {

using coreviewtest::Closing;
using coreviewtest::Column;
using coreviewtest::Detail;
using coreviewtest::RecordingFetch;
using qiv::vesk::core::view::ContentView;
using qiv::vesk::core::view::SubView;

// The categoryName key is set even when the caller gives no category, so a column can look it up
// on each test item.
rt::Value item(const QString& title, const QString& category = QString())
{
    return rt::Value(rt::PlainObject::create({{"title", rt::Value(title)}, {"categoryName", rt::Value(category)}}));
}

// The fetch, model and service belong to the fixture and not to the column, so a test can throw
// the column away and build another over the same held items and the same record of calls.
struct ContentViewTest : coreviewtest::CoreViewTest {
    std::shared_ptr<Column> column;
    std::shared_ptr<RecordingFetch> fetch = rt::make<RecordingFetch>();
    std::shared_ptr<os::zarn::content::ContentListModel> model = rt::make<os::zarn::content::ContentListModel>();
    std::shared_ptr<os::ui::rpc::Service> service = rt::make<os::ui::rpc::Service>(QStringLiteral("columnRO"));

    // The base fixture comes first because it provides the application. The frame after addElement
    // lets the column build its list, which tapItem() and the direct uses of contentList() rely
    // on.
    void SetUp() override
    {
        CoreViewTest::SetUp();
        rt::registerClasses<RecordingFetch, Column, Detail, Closing>();
        column = makeColumn();
        application->addElement(column);
        frame();
    }
    // Only wires the column; the caller adds it to the application. The entry's name, Brevant, is
    // what the column's audit later reports as its uri.
    std::shared_ptr<Column> makeColumn() const
    {
        auto made = rt::make<Column>();
        made->setFetchAction(fetch);
        made->setContentListModel(model);
        made->setService(service);
        made->setDetailView(Detail::staticClass().value());
        made->setNavigation(entry(QStringLiteral("Brevant")));
        return made;
    }
    // Switching off first makes this a new activation even when the column is already active, so
    // each call can bring a fetch and an audit of its own.
    void activate()
    {
        column->setActive(false);
        column->setActive(true);
    }
    // Raises the list's own event with the item as its data, so no row has to be rendered or hit
    // for a tap.
    void tapItem(const rt::Value& tapped)
    {
        column->contentList()->dispatchEvent(
            rt::make<os::kernel::event::ActionEvent>(QStringLiteral("itemClick"), tapped));
    }
};

TEST_F(ContentViewTest, AnEmptyColumnFetchesItsFirstPageAndAHeldOneShowsItsItems)
{
    activate();
    ASSERT_EQ(fetch->calls, QStringList{"[{},{},0,10]"});
    fetch->answer({item("a"), item("b")});
    ASSERT_EQ(model->contentList()->length(), 2);
    EXPECT_EQ(column->contentList()->dataProvider(), model->contentList());

    column->contentList()->fetch();
    // The third entry is the number of items already held: 0 for the empty column, 2 after a and b
    // arrived.
    EXPECT_EQ(fetch->calls.last(), "[{},{},2,10]");
    fetch->answer({item("c")});
    EXPECT_EQ(model->contentList()->length(), 3) << "a next page is appended";

    // A column made again over the same model shows the held items at once.
    application->removeAllElements();
    column = makeColumn();
    application->addElement(column);
    frame();
    activate();
    // The two calls are the first activation and the explicit next page; the new column found
    // three items in the model and had no reason to ask.
    EXPECT_EQ(fetch->calls.size(), 2) << "nothing more is fetched";
    EXPECT_EQ(column->contentList()->dataProvider(), model->contentList());
}

TEST_F(ContentViewTest, AColumnActivatedBeforeItsListExistsLoadsOnceTheListIsMade)
{
    // As a navigator pushes it: activated first, laid out after.
    application->removeAllElements();
    column = makeColumn();
    column->setActive(true);
    // Without a list the activation cannot load yet. It is kept for later and not dropped: once
    // the frame has made the list, exactly one first-page request goes out.
    EXPECT_TRUE(fetch->calls.isEmpty());
    application->addElement(column);
    frame();
    EXPECT_EQ(fetch->calls, QStringList{"[{},{},0,10]"});
    fetch->answer({item("a")});
    EXPECT_EQ(column->contentList()->dataProvider(), model->contentList());
}

TEST_F(ContentViewTest, ATapOpensTheItemsScreenForItsCategory)
{
    struct Case {
        const char* category;
        const rt::Class* opens;
        const char* audit;
    };
    // The first two categories lead to fixed screens and any detail view set on the column is
    // passed over; the third falls through to that detail view. A null audit stands for no record
    // expected.
    const Case cases[] = {
        {"专题资讯", &qiv::vesk::rivudezo::ProjectInformationView::staticClass(), "t|null|vesk|qiv|special"},
        {"专题zuv", &qiv::vesk::selfmedia::view::SelfMediaSpecialView::staticClass(), "t|null|vesk|qiv|special"},
        {"新闻", &Detail::staticClass(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        audits.clear();
        const rt::Value tapped = item(QStringLiteral("t"), QString::fromUtf8(c.category));
        tapItem(tapped);
        // Screens opened by earlier cases stay in the application, so the check relies on the
        // newest one being on top.
        rt::Object* opened = shown();
        ASSERT_TRUE(opened);
        EXPECT_EQ(&opened->getClass(), c.opens);
        // Compares identity and not content: the opened screen must hold the tapped record itself,
        // not a copy.
        EXPECT_EQ(opened->toValue().get("data").objectPtr(), tapped.objectPtr());
        EXPECT_EQ(audits, c.audit ? QStringList{c.audit} : QStringList{}) << "a detail screen records its own";
        // Only the column's own detail view is checked for the service and the item as its
        // context.
        if (auto* detail = dynamic_cast<Detail*>(opened)) {
            EXPECT_EQ(detail->service().objectPtr(), service.get());
            EXPECT_EQ(detail->context().objectPtr(), tapped.objectPtr());
        }
    }
}

TEST_F(ContentViewTest, OpeningTheSameItemTwiceAnnouncesTheCommentsItemTwice)
{
    QStringList seen;
    qiv::vesk::model::InformationCommentsModel::getInstance()->addEventListener(
        QStringLiteral("propertyChange"), rt::Listener::function([&](const rt::EventPtr&) {
            // Reads the model at the moment of the event, so the list shows each intermediate
            // value and not just the last one.
            seen << rt::Json::stringify(
                qiv::vesk::model::InformationCommentsModel::getInstance()->informationComments());
        }));
    const rt::Value tapped = item(QStringLiteral("t"));
    tapItem(tapped);
    tapItem(tapped);
    const QString shownItem = rt::Json::stringify(tapped);
    // Every opening announces an empty object before the item. That step in between is what makes
    // the second opening of the same item count as a change and reach listeners.
    EXPECT_EQ(seen, (QStringList{"{}", shownItem, "{}", shownItem}));
}

TEST_F(ContentViewTest, TheAuditCarriesTheSignedInOwnerAndItsFailureIsSwallowed)
{
    activate();
    // The first activation ran signed out and gives "null" as the user; this one gives "alice", so
    // the audit carries the person's name and not the id 1.
    qiv::vesk::controller::VeskApplicationController::getInstance()->setUserPerson(
        devserver::PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value("1")));
    activate();
    EXPECT_EQ(audits, (QStringList{"Brevant|null|vesk|qiv|column", "Brevant|alice|vesk|qiv|column"}));

    // An audit without its client raises; the screen goes on.
    os::zarn::controller::ApplicationController::getInstance()->setAuditManager(
        rt::make<os::zarn::audit::AuditController>());
    // A refresh waits for the answer of the one before: both asked so far are answered.
    fetch->answer({});
    // Both answers are empty, so the column still holds nothing and the next activation must fetch
    // again, which the count of 1 below depends on.
    fetch->answer({});
    fetch->calls.clear();
    EXPECT_NO_THROW(activate());
    EXPECT_EQ(fetch->calls.size(), 1);
    column->setNavigation(nullptr);
    EXPECT_NO_THROW(activate()) << "nor does a view opened without an entry";
}

using SubViewTest = coreviewtest::CoreViewTest;

// An empty label falls back to the title, and a label that is set wins over it. The text is taken
// when the view is created, so a label set later leaves the bar as it was; set both before adding
// the view.
TEST_F(SubViewTest, TheTitleShowsTheLabelOrTheTitleAtCreation)
{
    struct Case {
        const char* label;
        const char* title;
        const char* shows;
    };
    for (const Case& c : {Case{"", "票务", "票务"}, Case{"直播间", "票务", "直播间"}}) {
        const auto view = rt::make<SubView>();
        view->setTitle(QString::fromUtf8(c.title));
        view->setLabel(QString::fromUtf8(c.label));
        application->addElement(view);
        frame();
        EXPECT_EQ(view->labelDisplay()->text(), QString::fromUtf8(c.shows));
        view->setLabel(QStringLiteral("later"));
        EXPECT_EQ(view->labelDisplay()->text(), QString::fromUtf8(c.shows)) << "copied once";
        EXPECT_EQ(view->getStyle("actionBarBackgroundColor").toNumber(), 0xECEAEB);
    }
}

TEST_F(SubViewTest, AScreensOwnInstanceStylesReplaceTheFourAsAWhole)
{
    struct OwnLook : SubView {
        // The returned set is not merged with the base's. A screen that wants to keep one of the
        // base's styles has to list it here too.
        qiv::vesk::core::view::actionbar::Styles instanceStyles() const override
        {
            return {{QStringLiteral("backgroundColor"), rt::Value(0xF5F5F5)}};
        }
    };
    const auto view = rt::make<OwnLook>();
    application->addElement(view);
    frame();
    EXPECT_EQ(view->getStyle("backgroundColor").toNumber(), 0xF5F5F5);
    // These are the base's four, none of which OwnLook names, so each must come back unset.
    for (const char* style :
         {"actionBarBackgroundColor", "actionBarBackgroundAlpha", "actionBarBackgroundImageFillMode", "borderVisible"})
        EXPECT_TRUE(view->getStyle(QString::fromLatin1(style)).isNullish()) << style;
}

TEST_F(SubViewTest, TheBackButtonRunsTheScreensOwnCloseView)
{
    const auto view = rt::make<Closing>();
    application->addElement(view);
    frame();
    frame();
    // Goes through the real button, which must reach the virtual closeView() and not the base's
    // version directly: closes becomes 1 and the application ends up empty.
    tap(*view->btn());
    EXPECT_EQ(view->closes, 1);
    EXPECT_EQ(application->numElements(), 0) << "the base closed it through the view manager";
}

} // namespace
