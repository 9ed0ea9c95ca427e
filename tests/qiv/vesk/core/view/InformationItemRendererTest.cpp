// The Brevant article row in a pageable list: what its header and body
// show of the article, and what a tap stores in the article and tells the
// list.

#include "qiv/vesk/core/view/InformationItemRenderer.h"

#include "CoreViewTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/PageableList.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/InformationRendererContent.h"
#include "qiv/vesk/core/view/InformationRendererTitle.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/ClassFactory.h"
#include "rt/dates/Date.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/lists/DataGroup.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Label.h"

#include <QDateTime>

namespace {

using qiv::vesk::core::view::InformationItemRenderer;

// A single article is shown in a real list, so taps travel from the row through the list's own
// event. What the list reports is collected in clicked, and what the row stores is read back from
// the article.
struct InformationItemRendererTest : coreviewtest::CoreViewTest {
    std::shared_ptr<os::ui::control::PageableList> list = rt::make<os::ui::control::PageableList>();
    QList<rt::Value> clicked;

    static rt::Value article(const QString& category)
    {
        // Built from a local date and time, so the row should read 2015-09-05 07:30.
        const auto published = QDateTime(QDate(2015, 9, 5), QTime(7, 30));
        return rt::Value(rt::PlainObject::create({{"id", rt::Value(QStringLiteral("11"))},
                                                  {"title", rt::Value(QStringLiteral("早高峰路况"))},
                                                  {"summary", rt::Value(QStringLiteral("二环内车流平稳"))},
                                                  {"icon", rt::Value(QStringLiteral("information/11.png"))},
                                                  {"categoryName", rt::Value(category)},
                                                  {"publishTime", rt::Value(rt::Date::fromDateTime(published))}}));
    }
    // Fills the current list with one article and returns its row, or null if the first element is
    // not this renderer. The list keeps ownership, so the pointer is good only as long as that row
    // lives.
    InformationItemRenderer* show(const rt::Value& item)
    {
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        // The list makes its rows itself, so it is given a factory for the renderer class and not
        // a finished row.
        list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&InformationItemRenderer::staticClass())));
        const auto items = rt::make<rt::ArrayCollection>();
        items->addItem(item);
        list->setDataProvider(items);
        list->addEventListener(InformationItemRenderer::ITEM_CLICK,
                               rt::Listener::function([this](const rt::EventPtr& event) {
                                   // ITEM_CLICK is expected to arrive as a DataEvent whose data is
                                   // the article.
                                   clicked << std::dynamic_pointer_cast<rt::DataEvent>(event)->data();
                               }));
        application->addElement(list);
        frame();
        frame();
        return dynamic_cast<InformationItemRenderer*>(list->dataGroup()->getElementAt(0).get());
    }
    // Sends the click straight to the object, with no pointer position involved. A click on a
    // child therefore reaches the row only by travelling up from that child.
    static void tap(tk::DisplayObject& on) { on.dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK)); }
    static const std::shared_ptr<os::ui::control::Icon>& thumbnail(const InformationItemRenderer& row)
    {
        return row.informationRendererContent()->informationIcon()->icon();
    }
};

TEST_F(InformationItemRendererTest, TheRowShowsTheArticlesTitleTimeThumbnailAndSummary)
{
    const QString fileServer = qiv::vesk::controller::VeskApplicationController::getInstance()->fileServer();
    // The first category is the one that earns the project mark; the second stands for the rest
    // and must leave it hidden.
    for (const QString& category : {QStringLiteral("专题资讯"), QStringLiteral("本地")}) {
        SCOPED_TRACE(category.toStdString());
        // Each category gets a new list in an empty application, so the row under test cannot be
        // left over from the round before.
        application->removeAllElements();
        list = rt::make<os::ui::control::PageableList>();
        const auto* row = show(article(category));
        ASSERT_TRUE(row);
        const auto title = row->informationRendererTitle();
        EXPECT_EQ(title->titleLabel()->text(), "早高峰路况");
        EXPECT_EQ(title->dateLabel()->text(), "2015-09-05 07:30");
        EXPECT_EQ(title->projectIcon()->visible(), category == "专题资讯") << "the project mark on projects only";
        const auto content = row->informationRendererContent();
        // The article holds a relative path, and the row puts the file server and a slash in
        // front: information/11.png becomes the server address followed by /information/11.png.
        EXPECT_EQ(content->informationIcon()->source().toString(), fileServer + "/information/11.png");
        EXPECT_EQ(content->summaryLabel()->text(), "二环内车流平稳");
        EXPECT_EQ(content->itemHeight(), 100);
        EXPECT_EQ(row->rotatedTarget(), row->rotatedContainer()) << "the body tilts";
    }
}

TEST_F(InformationItemRendererTest, ATapStoresTheShownThumbnailAndReportsTheArticle)
{
    const rt::Value item = article(QStringLiteral("本地"));
    auto* row = show(item);
    ASSERT_TRUE(row);

    // On a control named "linkButton", inside it too: nothing.
    const auto link = rt::make<os::ui::control::LinkButton>();
    // The row knows such a control by its id, so the button must carry exactly this one for its
    // tap to be ignored.
    link->setId(InformationItemRenderer::LINK_BUTTON);
    row->rotatedContainer()->addElement(link);
    frame();
    // A marker value: if the ignored tap stored anything, "kept" would be gone. The next tap,
    // which does count, replaces it with null.
    item.set("url", rt::Value(QStringLiteral("kept")));
    tap(*link);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(item.get("url").toString(), "kept");

    // Before the picture has loaded (the file server is not reached here).
    tap(*row->informationRendererTitle()->titleLabel());
    // A count of one also confirms that the tap on the link button was not reported late.
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_TRUE(clicked[0].strictEquals(item));
    EXPECT_TRUE(item.get("url").isNull()) << "no bitmap yet";

    // After: the bitmap shown then, and a later tap the one shown then.
    for (const char* picture : {":/qiv/vesk/images/default_article.png", ":/qiv/vesk/images/project.png"}) {
        SCOPED_TRACE(picture);
        // The pictures come from the program's own resources, so they load without a file server.
        thumbnail(*row)->setSource(rt::Value(QString::fromLatin1(picture)));
        frame();
        // The bitmap has to be there before the tap, because the tap stores whatever is shown at
        // that moment.
        ASSERT_FALSE(thumbnail(*row)->bitmapData().isNull());
        tap(*row);
        const auto stored = item.get("url").as<tk::BitmapData>();
        ASSERT_TRUE(stored);
        // Compares the width and height of the stored bitmap with those of the shown one, not the
        // pixels.
        EXPECT_EQ(stored->image().size(), thumbnail(*row)->bitmapData().size());
    }
    // One tap on the title and two in this loop; the tap on the link button adds nothing.
    EXPECT_EQ(clicked.size(), 3);
}

} // namespace
