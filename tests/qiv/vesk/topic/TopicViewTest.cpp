// The content columns against the development server, one table over the
// Brevant, the topic and the scene column: the first page, the next page, a pull, a
// tapped row's page, the audit and the items kept in the app model; and the
// topic row's two forms.

#include "qiv/vesk/topic/TopicView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "os/zarn/content/ContentList.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/core/view/DetailHtmlView.h"
#include "qiv/vesk/core/view/InformationItemRenderer.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "qiv/vesk/rivudezo/RivudezoInformationView.h"
#include "qiv/vesk/scene/SceneMediaDetailView.h"
#include "qiv/vesk/scene/SceneMediaView.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "qiv/vesk/topic/TopicItemRenderer.h"
#include "qiv/vesk/topic/TopicRenderer.h"
#include "qiv/vesk/topic/TopicRendererStick.h"
#include "rt/json/Json.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

#include <functional>

namespace {

using qiv::vesk::core::view::ContentView;
using qiv::vesk::topic::TopicItemRenderer;

// Fixture for column views fed by the development server's fixture files. It adds a way to put a
// column on screen and three ways to look at the outcome: the list requests the server received,
// the number of rows in the column's list, and a row's renderer.
struct TopicViewTest : coreviewtest::CoreViewTest {
    void SetUp() override
    {
        CoreViewTest::SetUp();
        QString error;
        // The row counts and texts expected below come from these files. A fatal failure in SetUp
        // keeps the test body from running, so a missing folder is reported as such and not as a
        // timeout.
        ASSERT_TRUE(server.destinations().loadFixtures(
            QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/destinations"), &error))
            << error.toStdString();
    }
    // Builds a column and brings it on screen in a fixed order: navigation entry and size first,
    // then the parent, then one frame, and activation last. The entry is named "column", which is
    // the text the audit check looks for. Requests may still be under way on return, so callers
    // wait for rows.
    std::shared_ptr<ContentView> show(const std::function<std::shared_ptr<ContentView>()>& make)
    {
        auto column = make();
        column->setNavigation(entry(QStringLiteral("column")));
        column->setPercentWidth(100);
        column->setPercentHeight(100);
        application->addElement(column);
        frame();
        column->setActive(true);
        return column;
    }
    // Gives the arguments of the calls to one operation as JSON text, oldest first, so that a call
    // compares as a plain string such as "[{},{},0,10]". It reads the server's running log, which
    // the table test clears for each column.
    QStringList listCalls(const QString& operation)
    {
        QStringList calls;
        for (const auto& call : server.destinations().calls())
            if (call.operation == operation)
                calls << rt::Json::stringify(rt::Value(rt::Array::create(call.arguments)));
        return calls;
    }
    // A list without a data provider counts as 0 rows, so this can be polled from the moment the
    // column exists.
    static int rows(const ContentView& column)
    {
        const auto list = column.contentList()->dataProvider();
        return list ? list->length() : 0;
    }
    // The pointer does not own the row, and it is null when the element is no rt::Object. The row
    // must already have been created, which is why callers run a frame first.
    static rt::Object* row(const ContentView& column, int index)
    {
        return dynamic_cast<rt::Object*>(column.contentList()->dataGroup()->getElementAt(index).get());
    }
};

TEST_F(TopicViewTest, EachColumnPagesItsListAndOpensATappedRowInItsPage)
{
    // One entry per column. firstPage is the row count after the first answer and twoPages the
    // count after the next one: the Brevant column goes from 10 to 20, while topic and scene have
    // three rows in all and stay at 3.
    const struct {
        const char* name;
        std::function<std::shared_ptr<ContentView>()> make;
        QString operation;
        int firstPage;
        int twoPages;
        const rt::Class& page;
        const rt::Class& row;
    } columns[] = {
        {"Brevant", [] { return rt::make<qiv::vesk::rivudezo::RivudezoInformationView>(); },
         QStringLiteral("getInformations"), 10, 20, qiv::vesk::rivudezo::RivudezoInformationDetailView::staticClass(),
         qiv::vesk::core::view::InformationItemRenderer::staticClass()},
        {"topic", [] { return rt::make<qiv::vesk::topic::TopicView>(); }, QStringLiteral("getTopicList"), 3, 3,
         qiv::vesk::topic::TopicDetailView::staticClass(), TopicItemRenderer::staticClass()},
        {"scene", [] { return rt::make<qiv::vesk::scene::SceneMediaView>(); }, QStringLiteral("getVeskLocale"), 3, 3,
         qiv::vesk::scene::SceneMediaDetailView::staticClass(), TopicItemRenderer::staticClass()},
    };
    // The three columns run in one fixture, so calls, audits and screen are emptied at each turn.
    // The counts of 1, 2 and 3 calls below depend on that.
    for (const auto& c : columns) {
        SCOPED_TRACE(c.name);
        server.destinations().clearCalls();
        audits.clear();
        application->removeAllElements();
        auto column = show(c.make);
        ASSERT_TRUE(waitUntil([&] { return rows(*column) == c.firstPage; }));
        EXPECT_EQ(listCalls(c.operation), QStringList{"[{},{},0,10]"});
        ASSERT_EQ(audits.size(), 1);
        EXPECT_TRUE(audits.front().endsWith(u"|column")) << audits.front().toStdString();

        // The next page asks from the rows shown and appends; a pull asks for the first page again and replaces.
        column->contentList()->fetch();
        // The call is awaited before the rows. For topic and scene the row count is 3 before and
        // after the fetch, so the rows alone could not show that a request went out.
        ASSERT_TRUE(waitUntil([&] { return listCalls(c.operation).size() == 2; }));
        // The third argument is the number of rows already shown: 10 for the Brevant column, 3 for
        // the other two.
        EXPECT_EQ(listCalls(c.operation).back(), QStringLiteral("[{},{},%1,10]").arg(c.firstPage));
        ASSERT_TRUE(waitUntil([&] { return rows(*column) == c.twoPages; }));
        // Where the count does not change, the wait above can end before the answer is in.
        // Settling here keeps the fetch from running into the pull that follows.
        settle();
        column->contentList()->refresh();
        ASSERT_TRUE(waitUntil([&] { return listCalls(c.operation).size() == 3; }));
        EXPECT_EQ(listCalls(c.operation).back(), "[{},{},0,10]");
        // A pull replaces, so the Brevant column falls from 20 rows back to 10. Had the answer
        // been appended, the count would never return to firstPage.
        ASSERT_TRUE(waitUntil([&] { return rows(*column) == c.firstPage; }));
        settle();
        // Lets the list lay out the replaced rows before one of them is picked by index.
        frame();

        auto* tapped = row(*column, 0);
        ASSERT_TRUE(tapped && tapped->getClass().isSubclassOf(c.row));
        // Read before the tap, so that the opened page can be compared with the item the row held
        // at that moment. The comparisons below are by object pointer: page data and page context
        // must be that same object, not a copy.
        const rt::Value item = tapped->readProperty(QStringLiteral("data"));
        dynamic_cast<tk::DisplayObject*>(tapped)->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
        frame();
        auto* page = dynamic_cast<qiv::vesk::core::view::DetailHtmlView*>(shown());
        ASSERT_TRUE(page && page->getClass().isSubclassOf(c.page)) << "the row's page opens";
        EXPECT_EQ(page->data().objectPtr(), item.objectPtr());
        EXPECT_EQ(page->context().objectPtr(), item.objectPtr());
        EXPECT_EQ(page->service(), column->service());

        // A new column over the app model's items asks for nothing.
        application->removeAllElements();
        // The items outlive the removed column. Three calls (first page, next page, pull) must
        // stay three, and the rows are those the pull left, so 10 and not 20 for the Brevant
        // column.
        column = show(c.make);
        settle();
        EXPECT_EQ(listCalls(c.operation).size(), 3);
        EXPECT_EQ(rows(*column), c.firstPage);
    }
}

// A topic row holds both of its forms and shows one of them: the sticky form in the first row, the
// ordinary one in the second. The second half taps parts inside the rows and checks that the topic
// opened belongs to the row around the part.
TEST_F(TopicViewTest, TheFirstTopicRowIsPinnedAndATapAnywhereOnARowOpensItsTopic)
{
    auto column = show([] { return rt::make<qiv::vesk::topic::TopicView>(); });
    ASSERT_TRUE(waitUntil([&] { return rows(*column) == 3; }));
    frame();
    auto* first = dynamic_cast<TopicItemRenderer*>(row(*column, 0));
    auto* second = dynamic_cast<TopicItemRenderer*>(row(*column, 1));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->topicRendererStick()->visible());
    EXPECT_FALSE(first->topicRenderer()->visible());
    EXPECT_FALSE(second->topicRendererStick()->visible());
    EXPECT_TRUE(second->topicRenderer()->visible());
    EXPECT_EQ(first->topicRendererStick()->titleLabel()->text(), "城市夜跑路线大家说");
    EXPECT_EQ(second->topicRenderer()->titleLabel()->text(), "早高峰该不该错峰出行");
    EXPECT_EQ(second->topicRenderer()->dateLabel()->text(), "2026-12-01 08:15");
    EXPECT_EQ(second->topicRenderer()->commentLabel()->text(), "5 评论");

    // Order matters here: the first two parts lie in the first row and the last two in the second,
    // and the loop picks the expected row by that. The pointers stay usable while the column is
    // off the screen because column still holds it.
    const std::pair<const char*, tk::DisplayObject*> parts[] = {
        {"the picture", first->topicRendererStick()->informationIcon().get()},
        {"the title", first->topicRendererStick()->titleLabel().get()},
        {"the thumbnail", second->topicRenderer()->informationIcon().get()},
        {"a label", second->topicRenderer()->dateLabel().get()},
    };
    for (const auto& [part, target] : parts) {
        SCOPED_TRACE(part);
        // Takes away the page opened by the last tap and puts the same column back, so the rows
        // and parts found above are tapped again and not rebuilt.
        application->removeAllElements();
        application->addElement(column);
        frame();
        auto* tapped = target == parts[0].second || target == parts[1].second ? first : second;
        // The click is sent to a part inside the row, so it has to bubble (the true) to reach the
        // row. In the table test the row itself is the target and needs no bubbling.
        target->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
        frame();
        auto* page = dynamic_cast<qiv::vesk::topic::TopicDetailView*>(shown());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->data().objectPtr(), tapped->data().objectPtr());
    }
}

} // namespace
