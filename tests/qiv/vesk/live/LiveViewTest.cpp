// The programme schedule against the development server's sample
// programmes: the schedule model's dates and times, the row brought into
// view, the ticker's text, cycle and taps, the programme tap with and
// without the live room, and the programme row's folding.

#include "qiv/vesk/live/LiveView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "os/ui/control/LinkButton.h"
#include "os/zarn/content/ContentList.h"
#include "qiv/vesk/live/FoldingItemRenderer.h"
#include "qiv/vesk/live/GetImgTextLiveAction.h"
#include "qiv/vesk/live/LiveItemRenderer.h"
#include "qiv/vesk/live/LiveModel.h"
#include "qiv/vesk/live/LiveRoomView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/json/Json.h"
#include "rt/loop/Timer.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

#include <cmath>

namespace {

using qiv::vesk::live::FoldingItemRenderer;
using qiv::vesk::live::LiveItemRenderer;
using qiv::vesk::live::LiveModel;
using qiv::vesk::live::LiveView;

// Makes a new object at each call, so two records with equal fields are still told apart by the
// identity checks below.
rt::Value record(std::initializer_list<std::pair<QString, rt::Value>> fields)
{
    const auto made = rt::PlainObject::create();
    for (const auto& [key, value] : fields)
        made->set(key, value);
    return rt::Value(made);
}

// The sample programmes, topics and ticker items come from the fixture files. A test that needs
// other ticker items registers its own handler for getImgTextLive, which then answers in place of
// the sample.
struct LiveViewTest : coreviewtest::CoreViewTest {
    void SetUp() override
    {
        CoreViewTest::SetUp();
        QString error;
        // The directory is fixed at compile time, so the tests do not depend on where they are
        // started. On failure the loader's own error text is printed.
        ASSERT_TRUE(server.destinations().loadFixtures(
            QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/destinations"), &error))
            << error.toStdString();
    }
    // Returns right after activation, without a frame or any answer, so the caller has to wait for
    // what it wants to look at.
    std::shared_ptr<LiveView> show()
    {
        auto view = rt::make<LiveView>();
        view->setNavigation(entry(QStringLiteral("liveRoom")));
        application->addElement(view);
        frame();
        view->setActive(true);
        return view;
    }
    // Counts a list that has no data provider yet as empty, which lets a test poll it from the
    // moment the view is made.
    static int rows(const LiveView& view)
    {
        const auto list = view.lstLive()->dataProvider();
        return list ? list->length() : 0;
    }
    // Gives the arguments of each call as JSON, in the order the server received them. The record
    // covers the whole test, so the last entry belongs to the latest call.
    QStringList callsOf(const QString& operation)
    {
        QStringList calls;
        for (const auto& call : server.destinations().calls())
            if (call.operation == operation)
                calls << rt::Json::stringify(rt::Value(rt::Array::create(call.arguments)));
        return calls;
    }
    // The click bubbles, so it may be sent to a child such as a row's label and is still heard by
    // the element around it. The frame lets a page opened by the tap appear.
    void tap(const std::shared_ptr<tk::DisplayObject>& target)
    {
        target->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
        frame();
    }
};

// The dates cross a leap day and a year's end: the day before 1 March 2016 is 29 February, and two
// days before 2 January 2016 is 31 December 2015. A name the model does not know, here "tomorrow",
// gives the current day itself.
TEST_F(LiveViewTest, TheModelCaptionsDaysAndTimesSlotsOnItsOwnDay)
{
    const struct {
        QDate today;
        const char* day;
        QString caption;
    } dates[] = {
        {QDate(2016, 3, 1), "yesterday", QStringLiteral("2016年2月29日")},
        {QDate(2016, 1, 2), "beforeYesterday", QStringLiteral("2015年12月31日")},
        {QDate(2015, 9, 5), "today", QStringLiteral("2015年9月5日")},
        {QDate(2015, 9, 5), "tomorrow", QStringLiteral("2015年9月5日")},
    };
    const auto model = rt::make<LiveModel>();
    int announced = 0;
    model->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                            rt::Listener::function([&](const rt::EventPtr&) { ++announced; }));
    for (const auto& d : dates) {
        SCOPED_TRACE(d.day);
        // The current date goes in before the day's name, because the caption is worked out from
        // it.
        model->setCurrentDate(QDateTime(d.today, QTime(7, 0)));
        model->setLiveDate(QString::fromLatin1(d.day));
        EXPECT_EQ(model->liveDate(), d.caption);
    }
    model->setLiveDate(QStringLiteral("tomorrow"));
    // Four assignments in the loop and one after it. The last one repeats the value already set
    // and counts all the same, while setCurrentDate announces nothing.
    EXPECT_EQ(announced, 5) << "every assignment announces";

    // An hour and a half is 90 * 60 * 1000 = 5400000 milliseconds. With the times swapped the
    // result is negative: the model does not take the end to be on the next day.
    EXPECT_EQ(model->getMediaTotalTime(QStringLiteral("06:00"), QStringLiteral("07:30")), 5400000);
    EXPECT_EQ(model->getMediaTotalTime(QStringLiteral("07:30"), QStringLiteral("06:00")), -5400000);
    // A time that cannot be read gives NaN, which is unequal even to itself, so isnan is needed
    // instead of a comparison.
    EXPECT_TRUE(std::isnan(model->getMediaTotalTime(QStringLiteral("6点"), QStringLiteral("07:30"))));
    // The model still stands at 07:00 from the last pass of the loop, which is the end of the
    // first slot, the start of the second and a minute before the third.
    EXPECT_TRUE(model->programHasLiving(QStringLiteral("06:00"), QStringLiteral("07:00"))) << "both ends count";
    EXPECT_TRUE(model->programHasLiving(QStringLiteral("07:00"), QStringLiteral("08:00")));
    EXPECT_FALSE(model->programHasLiving(QStringLiteral("07:01"), QStringLiteral("08:00")));

    model->setProgramObject(rt::Json::parse(QStringLiteral("{\"today\":[{\"id\":\"1\"},{\"id\":\"2\"}]}")));
    model->setCurrentProgramlist(LiveModel::TODAY);
    EXPECT_EQ(model->contentList()->length(), 2);
    model->setCurrentProgramlist(LiveModel::YESTERDAY);
    EXPECT_EQ(model->contentList()->length(), 0) << "a missing day is an empty list";
}

// With 20 rows, row 5 on air asks for row 7, two further down, so that the rows after it come into
// view too. Near the end the result stops at the last row, 18 giving 19, and the first two rows
// both give 1. With no row on air the result is -1.
TEST_F(LiveViewTest, TheProgrammeOnAirIsBroughtIntoViewWithTheRowsAroundIt)
{
    const struct {
        int rows;
        int live;
        int shown;
    } cases[] = {{20, 0, 1}, {20, 1, 1}, {20, 5, 7}, {20, 18, 19}, {20, 19, 19}, {20, -1, -1}, {1, 0, 0}, {0, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.live << " of " << c.rows);
        const auto programmes = rt::ArrayList::create();
        for (int i = 0; i < c.rows; ++i)
            programmes->addItem(record({{"live", rt::Value(i == c.live ? "1" : "0")}}));
        EXPECT_EQ(LiveView::indexToShow(programmes), c.shown);
    }
}

TEST_F(LiveViewTest, ActivationListsTodayTheTickerAndTheAudit)
{
    const auto view = show();
    // The programmes and the ticker are separate calls, so both have to be in before anything is
    // compared.
    ASSERT_TRUE(waitUntil([&] { return rows(*view) == 4 && view->group()->visible(); }));
    EXPECT_EQ(callsOf(QStringLiteral("getPrograms")), QStringList{"[{},{},0,10]"});
    EXPECT_EQ(callsOf(QStringLiteral("getImgTextLive")), QStringList{"[null,null,0,0]"});
    ASSERT_EQ(audits.size(), 1);
    EXPECT_TRUE(audits.front().endsWith(u"|null|null|null|column")) << audits.front().toStdString();
    EXPECT_EQ(view->liveModel()->contentList()->getItemAt(1).get(QStringLiteral("id")).toString(), "102");
    // The prefix is followed by the titles, each with three spaces after it, the last one
    // included.
    EXPECT_EQ(view->lbl()->text(), QStringLiteral("图文直播：频道第4期   老街改造听听你的意见   "));

    // The ticker moves a character a second, pauses under the pointer and goes on when it leaves.
    const QString line = view->lbl()->text();
    clock.advance(1000);
    EXPECT_EQ(view->lbl()->text(), line.mid(1));
    view->group()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::ROLL_OVER));
    clock.advance(3000);
    EXPECT_EQ(view->lbl()->text(), line.mid(1));
    view->group()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::ROLL_OUT));
    clock.advance(2000);
    // One character went before the pause and two after it, hence three. The three seconds under
    // the pointer are not made up for.
    EXPECT_EQ(view->lbl()->text(), line.mid(3));

    // Twenty visits later one cycle runs: still one character a second.
    for (int visit = 0; visit < 20; ++visit) {
        view->setActive(false);
        view->setActive(true);
        ASSERT_TRUE(waitUntil([&] {
            // The first activation made one call and each visit adds one, so visit 0 waits for 2
            // calls and visit 19 for 21. Waiting until the action is idle lets each answer arrive
            // before the next visit begins.
            return callsOf(QStringLiteral("getImgTextLive")).size() == visit + 2 &&
                   !view->getImgTextLiveAction()->executing();
        }));
    }
    const QString now = view->lbl()->text();
    // Had each visit left a cycle of its own running, this one second would take off many
    // characters instead of one.
    clock.advance(1000);
    EXPECT_EQ(view->lbl()->text(), now.mid(1));
    clock.advance(1000);
    EXPECT_EQ(view->lbl()->text(), now.mid(2));
}

// The ticker has three items of both types, and in each round the last one decides what opens. The
// earlier items have other ids, so opening the wrong one would be noticed.
TEST_F(LiveViewTest, ATickerTapOpensTheLastItemAsTopicOrPost)
{
    const struct {
        const char* type;
        const char* id;
        bool topic;
    } cases[] = {{"topic", "2", true}, {"chat", "p5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        server.destinations().add(
            QStringLiteral("topicClientServiceRO"), QStringLiteral("getImgTextLive"),
            [&c](const rt::ValueList&, devserver::Session&) {
                return rt::Value(rt::Array::of(
                    {record({{"id", rt::Value("1")}, {"title", rt::Value("一")}, {"type", rt::Value("topic")}}),
                     record({{"id", rt::Value("p1")}, {"title", rt::Value("二")}, {"type", rt::Value("chat")}}),
                     record({{"id", rt::Value(c.id)}, {"title", rt::Value("三")}, {"type", rt::Value(c.type)}})}));
            });
        application->removeAllElements();
        const auto view = show();
        QStringList opened;
        // Notes the title of the topic it is handed, which lets the test see what would be opened.
        // A post does not come this way but opens a page of its own.
        view->setSceneOpener([&](const rt::Value& topic) { opened << topic.get(QStringLiteral("title")).toString(); });
        ASSERT_TRUE(waitUntil([&] { return view->lbl()->text().startsWith(LiveView::TICKER_PREFIX + u'一'); }));
        EXPECT_EQ(view->lbl()->text(), QStringLiteral("图文直播：一   二   三   "));
        tap(view->group());
        if (c.topic) {
            ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
            // The ticker calls this item "三", so the title found here proves that the topic was
            // fetched by its id and not taken from the ticker.
            EXPECT_EQ(opened, QStringList{"早高峰该不该错峰出行"}) << "the topic as the server has it";
            EXPECT_EQ(callsOf(QStringLiteral("getTopic")).back(), "[\"2\"]");
        } else {
            ASSERT_TRUE(
                waitUntil([&] { return dynamic_cast<qiv::vesk::selfmedia::view::SelfMediaHtmlView*>(shown()); }));
            auto* page = dynamic_cast<qiv::vesk::selfmedia::view::SelfMediaHtmlView*>(shown());
            EXPECT_EQ(page->data().get(QStringLiteral("id")).toString(), "p5");
            // The page gets one and the same object as its data and as its context.
            EXPECT_EQ(page->context().objectPtr(), page->data().objectPtr());
            EXPECT_TRUE(opened.isEmpty());
        }
    }
}

TEST_F(LiveViewTest, ItemsWithoutAnIdChangeTheLineButNotWhetherItShows)
{
    // The handler holds this variable by reference, so assigning it changes the next answer.
    // Leaving and entering the view is what makes it ask again.
    rt::Value answer = rt::Value(rt::Array::of({record({{"title", rt::Value("无编号")}})}));
    server.destinations().add(QStringLiteral("topicClientServiceRO"), QStringLiteral("getImgTextLive"),
                              [&](const rt::ValueList&, devserver::Session&) { return answer; });
    const auto view = show();
    // Waits for the text, because the visibility is expected not to change and could not show that
    // the answer has arrived.
    ASSERT_TRUE(
        waitUntil([&] { return view->lbl()->text() == LiveView::TICKER_PREFIX + QStringLiteral("无编号   "); }));
    EXPECT_FALSE(view->group()->visible()) << "hidden it was, hidden it stays";

    answer = rt::Value(rt::Array::of({record({{"id", rt::Value("1")}, {"title", rt::Value("有编号")}})}));
    view->setActive(false);
    view->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return view->group()->visible(); }));
    // The second item has an id but no title and adds nothing to the line: the text ends with the
    // three spaces after the first title.
    answer = rt::Value(rt::Array::of({record({{"title", rt::Value("又无编号")}}), record({{"id", rt::Value("2")}})}));
    view->setActive(false);
    view->setActive(true);
    ASSERT_TRUE(
        waitUntil([&] { return view->lbl()->text() == LiveView::TICKER_PREFIX + QStringLiteral("又无编号   "); }));
    EXPECT_TRUE(view->group()->visible()) << "shown it was, shown it stays";

    answer = rt::Value(rt::Array::create());
    view->setActive(false);
    view->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return !view->group()->visible(); })) << "an empty answer hides the line";
}

// The view's own event is heard in both rounds; the switch decides just whether the live room
// opens as well.
TEST_F(LiveViewTest, ATappedProgrammeOpensTheLiveRoomUnlessSwitchedOff)
{
    for (const bool room : {false, true}) {
        SCOPED_TRACE(room ? "room" : "no room");
        application->removeAllElements();
        const auto view = show();
        view->setOpen_liveRoom(room);
        rt::Value heard;
        view->addEventListener(LiveView::ITEM_CLICK, rt::Listener::function([&](const rt::EventPtr& event) {
                                   heard = std::dynamic_pointer_cast<rt::DataEvent>(event)->data();
                               }));
        ASSERT_TRUE(waitUntil([&] { return rows(*view) == 4; }));
        // The programmes are in, but their rows are looked up as elements of the data group, so a
        // frame passes first to have them laid out.
        frame();
        auto* row = dynamic_cast<LiveItemRenderer*>(view->lstLive()->dataGroup()->getElementAt(2).get());
        ASSERT_TRUE(row);
        // The tap goes to the label inside the row and reaches the row by bubbling. Index 2 is the
        // third sample programme, whose id is "103".
        tap(row->nameLabel());
        EXPECT_EQ(heard.get(QStringLiteral("id")).toString(), "103");
        auto* opened = dynamic_cast<qiv::vesk::live::LiveRoomView*>(shown());
        EXPECT_EQ(opened != nullptr, room);
        if (opened) {
            EXPECT_EQ(opened->data().objectPtr(), heard.objectPtr());
            // The room receives the tapped record itself, and "today" as its type, which lets a
            // programme on air play at once instead of asking for a recording.
            EXPECT_EQ(opened->context().get(QStringLiteral("type")).toString(), "today");
        }
    }
}

// A folded row shows its first topic without the detail button; unfolded, it shows each topic with
// one. Rows without topics stay empty either way, whether the list is empty or not there at all.
TEST_F(LiveViewTest, AProgrammeRowFoldsItsTopics)
{
    const auto topic = [](const char* id) {
        return record({{"id", rt::Value(id)}, {"title", rt::Value(QStringLiteral("话题") + QString::fromLatin1(id))}});
    };
    const struct {
        const char* name;
        rt::Value topics;
        QList<int> folded;   // rows shown, each with its detail button (1) or without (0)
        QList<int> unfolded; // after one press of the fold button
    } cases[] = {
        {"three", rt::Value(rt::Array::of({topic("1"), topic("2"), topic("3")})), {0}, {1, 1, 1}},
        {"one", rt::Value(rt::Array::of({topic("1")})), {0}, {1}},
        {"none", rt::Value(rt::Array::create()), {}, {}},
        {"missing", rt::Value(), {}, {}},
    };
    // Runs a frame first, so that a press on the fold button has taken effect. A list without a
    // data group gives an empty result, and a button counts as 1 when it is both visible and part
    // of the layout.
    const auto shownRows = [&](LiveItemRenderer& row) {
        frame();
        QList<int> detail;
        const auto group = row.list()->dataGroup();
        for (int i = 0; group && i < group->numElements(); ++i)
            if (auto* topicRow = dynamic_cast<FoldingItemRenderer*>(group->getElementAt(i).get()))
                detail << (topicRow->detail()->visible() && topicRow->detail()->includeInLayout() ? 1 : 0);
        return detail;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        application->removeAllElements();
        const auto row = rt::make<LiveItemRenderer>();
        application->addElement(row);
        auto programme = record({{"id", rt::Value("9")}, {"label", rt::Value("节目")}});
        // For the "missing" case the property is left out altogether, which is a different input
        // from an empty list.
        if (!c.topics.isUndefined())
            programme.set(QStringLiteral("topicList"), c.topics);
        row->setData(programme);
        frame();
        EXPECT_EQ(row->currentState(), LiveItemRenderer::MORE);
        EXPECT_EQ(shownRows(*row), c.folded);
        tap(row->foldingBtn());
        EXPECT_EQ(shownRows(*row), c.unfolded);
        // Checked where there are three topics, so that the second one can be tapped: its id "2"
        // shows that the button belongs to its own row and not to the first.
        if (c.unfolded.size() == 3) {
            // A topic's detail button opens that topic's page.
            auto* second = dynamic_cast<FoldingItemRenderer*>(row->list()->dataGroup()->getElementAt(1).get());
            ASSERT_TRUE(second);
            tap(second->detail());
            auto* page = dynamic_cast<qiv::vesk::topic::TopicDetailView*>(shown());
            ASSERT_TRUE(page);
            EXPECT_EQ(page->data().get(QStringLiteral("id")).toString(), "2");
            EXPECT_EQ(page->context().objectPtr(), page->data().objectPtr());
            // The opened page is taken away again, so that the second press below meets the row as
            // it was before.
            application->removeElement(std::dynamic_pointer_cast<tk::IVisualElement>(page->shared_from_this()));
            frame();
        }
        tap(row->foldingBtn());
        EXPECT_EQ(shownRows(*row), c.folded) << "folded again: the first topic alone";
    }
}

} // namespace
