// The Brevant column against the development server: its first page of
// articles in article rows, a tapped row's page, and the articles kept in
// the app model over a new column.

#include "qiv/vesk/rivudezo/RivudezoInformationView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/InformationDestination.h"
#include "os/zarn/content/ContentList.h"
#include "qiv/vesk/core/view/InformationItemRenderer.h"
#include "qiv/vesk/core/view/InformationRendererTitle.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "rt/json/Json.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

namespace {

using qiv::vesk::core::view::InformationItemRenderer;
using qiv::vesk::rivudezo::RivudezoInformationView;

// Fixture for the column tests. show() opens a new column each time, while the server's call log
// runs on across columns, which is how the second half of the test tells that nothing was asked
// again.
struct RivudezoInformationViewTest : coreviewtest::CoreViewTest {
    std::shared_ptr<RivudezoInformationView> show()
    {
        auto column = rt::make<RivudezoInformationView>();
        column->setNavigation(entry(QStringLiteral("information")));
        column->setPercentWidth(100);
        column->setPercentHeight(100);
        application->addElement(column);
        frame();
        column->setActive(true);
        return column;
    }
    // Each call becomes its argument list as JSON, so one string comparison covers the number,
    // order and types of the arguments.
    QStringList listCalls()
    {
        QStringList calls;
        for (const auto& call : server.destinations().calls())
            if (call.operation == QLatin1String("getInformations"))
                calls << rt::Json::stringify(rt::Value(rt::Array::create(call.arguments)));
        return calls;
    }
    // Returns null when the row at that index is not an article row. The pointer does not own the
    // row and holds only while the list keeps it.
    static InformationItemRenderer* row(const RivudezoInformationView& column, int index)
    {
        return dynamic_cast<InformationItemRenderer*>(column.contentList()->dataGroup()->getElementAt(index).get());
    }
};

TEST_F(RivudezoInformationViewTest, TheColumnListsArticlesInArticleRowsAndOpensATappedOnesPage)
{
    auto column = show();
    EXPECT_EQ(column->label(), "Brevant");
    // The data provider may be null until the reply arrives, so it is tested before its length.
    ASSERT_TRUE(waitUntil([&] {
        return column->contentList()->dataProvider() && column->contentList()->dataProvider()->length() == 10;
    }));
    // Comparing the whole list also proves that only one request was made.
    EXPECT_EQ(listCalls(), QStringList{"[{},{},0,10]"});
    // The rows are built in a frame after the data arrives; row() reads them from the data group.
    frame();
    auto* first = row(*column, 0);
    ASSERT_TRUE(first) << "the rows are article rows";
    EXPECT_EQ(first->informationRendererTitle()->titleLabel()->text(), "城市快讯第1期");

    first->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    frame();
    auto* page = dynamic_cast<qiv::vesk::rivudezo::RivudezoInformationDetailView*>(shown());
    ASSERT_TRUE(page) << "the article's page opens";
    // Data and context are both the row's own record, not copies of it.
    EXPECT_EQ(page->data().objectPtr(), first->data().objectPtr());
    EXPECT_EQ(page->context().objectPtr(), first->data().objectPtr());
    EXPECT_EQ(page->service(), column->service());

    // A new column over the app model's articles asks for nothing.
    application->removeAllElements();
    column = show();
    // Gives an unwanted request time to reach the log before it is counted.
    settle();
    // The log was not cleared, so 1 is the first column's request and the new column added none.
    EXPECT_EQ(listCalls().size(), 1);
    EXPECT_EQ(column->contentList()->dataProvider()->length(), 10);
}

} // namespace
