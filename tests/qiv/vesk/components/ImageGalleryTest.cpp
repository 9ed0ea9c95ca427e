/*
 * Drives the paged image gallery with simulated drags, presses and a hand-moved clock, and checks
 * where it lands, what it reports and what its skin draws. Pages are as wide as the gallery, so
 * page n lies at scroll position n * 320. A swipe goes through the scroller and ends in an index
 * event that the fixture collects, while a press on a dot goes through the skin's shortcut, which
 * moves the content without such an event. Movement takes time, so the helpers advance the clock
 * or run frames before a test reads the position.
 */
#include "qiv/vesk/components/ImageGallery.h"

#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/components/ImageGalleryItemRenderer.h"
#include "qiv/vesk/components/PagedListScrollerSkin.h"
#include "qiv/vesk/components/PagedListSkin.h"
#include "rt/collections/ArrayList.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/RecordingCanvas.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

using qiv::vesk::components::ImageGallery;
using qiv::vesk::components::PagedListSkin;

// A 320 x 200 gallery at the stage's origin, whose pages it reports.
struct ImageGalleryTest : veskest::VeskTest {
    std::shared_ptr<ImageGallery> gallery;
    // The page indexes carried by the gallery's events, in order of arrival. Repeats are kept,
    // since one test expects the same page twice.
    std::vector<int> reported;

    void SetUp() override
    {
        VeskTest::SetUp();
        gallery = rt::make<ImageGallery>();
        gallery->setWidth(320);
        gallery->setHeight(200);
        application->addElement(gallery);
        gallery->addEventListener(ImageGallery::SCROLLER_INDEX_CHANGED,
                                  rt::Listener::function([this](const rt::EventPtr& e) {
                                      // The cast is unchecked, so this listener must stay on an
                                      // event type that is dispatched as an ActionEvent.
                                      const auto& action = static_cast<const os::kernel::event::ActionEvent&>(*e);
                                      reported.push_back(action.data().toInt());
                                  }));
    }
    // Replaces the gallery's data with count names, "page0.png" onwards, and runs a frame so that
    // layout and dots are up to date. The files need not exist: the tests that use it look at
    // positions and drawing commands, not at the pictures.
    void showPages(int count)
    {
        auto pages = rt::make<rt::ArrayList>();
        for (int i = 0; i < count; ++i)
            pages->addItem(QStringLiteral("page%1.png").arg(i));
        gallery->setDataProvider(pages);
        frame();
    }
    // Throws std::bad_cast if the gallery runs under another skin, so a wrong skin ends the test
    // instead of giving wrong readings.
    PagedListSkin& skin() const { return dynamic_cast<PagedListSkin&>(*gallery->skin()); }
    double position() const { return gallery->dataGroup()->horizontalScrollPosition(); }
    // Drags across the content from x0 to x1 at the band's height, then lets it settle.
    void swipe(double x0, double x1)
    {
        stage->mouseDown(x0, 100);
        // Five even moves, 100 ms apart, keep the drag slow, so that distance rather than speed
        // picks the page. From 300 to 100 each move is -40 pixels; from 100 to 160 it is 12.
        const double step = (x1 - x0) / 5;
        for (int i = 1; i <= 5; ++i) {
            clock.advance(100);
            stage->mouseMove(x0 + i * step, 100, true);
        }
        stage->mouseUp(x1, 100);
        // The clock goes 50 ms beyond the settling time, so that the frame after it finds the
        // movement finished.
        clock.advance(tk::Scroller::SETTLE_DURATION + 50);
        frame();
    }
    // Presses on the centre of a dot, then runs the frames it takes.
    void pressDot(int dot)
    {
        const auto& indicator = *skin().pageIndicator();
        // Dots stand in cells of 16 pixels, so dot 3 has its centre at 3 * 16 + 8 = 56 in the
        // indicator's own coordinates. This holds for the 16-pixel cell alone; another density
        // needs other numbers.
        const QPointF at = indicator.localToGlobal(QPointF(dot * 16 + 8, 8));
        stage->mouseDown(at.x(), at.y());
        stage->mouseUp(at.x(), at.y());
        // The shortcut moves the content over several frames. The limit of 100 lets a shortcut
        // that never ends fail the checks that follow instead of hanging the test.
        for (int i = 0; i < 100 && skin().shortcutRunning(); ++i)
            frame();
    }
};

TEST_F(ImageGalleryTest, TheGalleryIsAHorizontalPagerUnderItsOwnSkins)
{
    showPages(3);
    EXPECT_TRUE(gallery->pageScrollingEnabled());
    EXPECT_TRUE(gallery->useVirtualLayout());
    EXPECT_TRUE(gallery->horizontal());
    EXPECT_TRUE(skin().horizontal());
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::components::PagedListScrollerSkin>(gallery->scroller()->skin()));
    // Three pages of 320 make 960, although the virtual layout has not made all three renderers.
    EXPECT_EQ(gallery->dataGroup()->contentWidth(), 960) << "one page of the gallery's size per item";
    const auto page = std::dynamic_pointer_cast<qiv::vesk::components::ImageGalleryItemRenderer>(
        gallery->dataGroup()->getElementAt(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width(), 320);
    EXPECT_EQ(page->height(), 200);
    EXPECT_FALSE(gallery->dataGroup()->getElementAt(2)) << "pages out of view are not made";

    gallery->setStyle("verticalScrollPolicy", QStringLiteral("on"));
    frame();
    EXPECT_FALSE(skin().horizontal()) << "a vertical policy turns the pager";
    // Turned upright, the same three pages stack by the gallery's height: 3 * 200 = 600.
    EXPECT_EQ(gallery->dataGroup()->contentHeight(), 600);
}

TEST_F(ImageGalleryTest, TheBandAndOneDotPerItemAtDensity160)
{
    gallery->setStyle("selectionColor", 0x123456);
    gallery->setStyle("selectionBackgroundColor", 0x654321);
    EXPECT_EQ(skin().indicatorSize(), 16);
    // Zero items is a case of its own: the band is still drawn, but without a dot. Going from one
    // count to the next also shows that the dots of the previous one are cleared.
    for (const int n : {0, 1, 3, 5}) {
        showPages(n);
        tk::RecordingCanvas band;
        skin().graphics().paint(band);
        ASSERT_EQ(band.commands().size(), 1u) << n << " items: the band alone";
        // The band takes the bottom 20 pixels of the 200-pixel gallery, over its full width.
        EXPECT_EQ(band.commands()[0].rect, QRectF(0, 180, 320, 20));
        EXPECT_EQ(band.commands()[0].fill.color, tk::rgbColor(0x654321, 0.5));

        tk::RecordingCanvas dots;
        skin().pageIndicator()->graphics().paint(dots);
        ASSERT_EQ(dots.commands().size(), size_t(n)) << n << " items";
        for (int i = 0; i < n; ++i) {
            const auto& dot = dots.commands()[i];
            EXPECT_EQ(dot.op, tk::RecordingCanvas::Command::Op::Ellipse);
            // For i = 2 the box starts at 36 and is 8 wide, so the centre is at 40, the middle of
            // the third cell.
            EXPECT_EQ(dot.rect, QRectF(i * 16 + 4, 4, 8, 8)) << "radius 4 on 16-pixel centres";
            EXPECT_EQ(dot.fill.color, i == 0 ? tk::rgbColor(0x123456, 1) : tk::rgbColor(0, 0.25));
        }
        // For three items (320 - 48) / 2 = 136, for none 160. The floor keeps the indicator on a
        // whole pixel.
        EXPECT_EQ(skin().pageIndicator()->x(), std::floor((320 - n * 16) / 2.0)) << "centred";
        EXPECT_EQ(skin().pageIndicator()->y(), 180) << "in the band, dot centres 8 below its top";
    }
}

TEST_F(ImageGalleryTest, TheDensityClassSetsTheDotCell)
{
    // Three densities are listed with their own cell; 480 and 120 show that a density outside
    // those falls back to 16.
    const std::vector<std::pair<double, int>> cases = {{320, 32}, {240, 24}, {160, 16}, {480, 16}, {120, 16}};
    for (const auto& [dpi, size] : cases)
        EXPECT_EQ(PagedListSkin::indicatorSizeFor(dpi), size) << dpi;
}

TEST_F(ImageGalleryTest, ASwipeReportsThePageItEndsOn)
{
    showPages(4);
    // The drag covers 200 of 320 pixels, past the half-page mark of 160, so the gallery goes on to
    // the next page.
    swipe(300, 100); // more than half a page towards the end
    EXPECT_EQ(position(), 320);
    swipe(300, 100);
    EXPECT_EQ(position(), 640);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    EXPECT_EQ(skin().currentPage(), 2);
    tk::RecordingCanvas dots;
    skin().pageIndicator()->graphics().paint(dots);
    EXPECT_EQ(dots.commands()[2].fill.color,
              tk::rgbColor(qiv::vesk::components::PagedListSkin::DEFAULT_SELECTION_COLOR))
        << "the current page's dot";
    EXPECT_EQ(dots.commands()[0].fill.color, tk::rgbColor(0, 0.25));

    // 60 pixels the other way stay under the half page of 160, so the content returns to page 2 at
    // 640. The end of the swipe is reported all the same, so a host may hear an index it already
    // has.
    swipe(100, 160); // too little, too slow: back to where it was
    EXPECT_EQ(position(), 640);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 2})) << "the same page again";
    EXPECT_FALSE(skin().shortcutSuspended());
}

TEST_F(ImageGalleryTest, TheDotShortcutLandsOnThePressedPageEitherWayAndReportsNothing)
{
    showPages(5);
    // The presses go forward, back, forward again and back to the start, and the last one hits the
    // dot of the page already shown, where nothing has to move. Each landing is the dot's number
    // times 320.
    const std::vector<std::pair<int, double>> presses = {{3, 960}, {1, 320}, {4, 1280}, {0, 0}, {0, 0}};
    for (const auto& [dot, landing] : presses) {
        pressDot(dot);
        EXPECT_EQ(position(), landing) << "dot " << dot;
        EXPECT_EQ(skin().currentPage(), dot);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(ImageGalleryTest, APressOnADotDuringATouchInteractionIsIgnored)
{
    showPages(3);
    stage->mouseDown(300, 100);
    // The pointer stays down after these moves, which have begun a touch interaction; the
    // assertion makes sure of that before the dot is tried.
    stage->mouseMove(280, 100, true);
    stage->mouseMove(250, 100, true);
    ASSERT_TRUE(skin().shortcutSuspended());
    const double dragged = position();
    // The event goes straight to the indicator, because the stage's pointer is still held by the
    // drag. Its x of 40 is the centre of dot 2.
    skin().pageIndicator()->dispatchEvent(
        rt::make<tk::MouseEvent>(tk::MouseEvent::MOUSE_DOWN, true, true, 2 * 16 + 8, 8));
    EXPECT_FALSE(skin().shortcutRunning());
    frame();
    EXPECT_EQ(position(), dragged);
    stage->mouseUp(250, 100);
    // Once the drag has been released and has settled, the shortcut must be available again.
    clock.advance(tk::Scroller::SETTLE_DURATION + 50);
    EXPECT_FALSE(skin().shortcutSuspended());
}

TEST_F(ImageGalleryTest, GoldenAGalleryOfThreePagesOnItsSecond)
{
    // Three pictures of the pages' size: a colour each with a white disc.
    QTemporaryDir pictures;
    auto pages = rt::make<rt::ArrayList>();
    const QColor colours[] = {QColor(0x2D6CB5), QColor(0x3FA34D), QColor(0xD9822B)};
    for (int i = 0; i < 3; ++i) {
        QImage picture(320, 200, QImage::Format_ARGB32);
        picture.fill(colours[i]);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        // The radius grows with the page, 30, 40 and 50, so the pages differ in shape as well as
        // in colour; the second one has a disc of 40.
        painter.drawEllipse(QPointF(160, 90), 30 + 10 * i, 30 + 10 * i);
        painter.end();
        const QString path = pictures.filePath(QStringLiteral("page%1.png").arg(i));
        ASSERT_TRUE(picture.save(path));
        pages->addItem(path);
    }
    tk::Stage screen(QSizeF(320, 200), 1);
    const auto shown = rt::make<ImageGallery>();
    shown->setWidth(320);
    shown->setHeight(200);
    shown->setDataProvider(pages);
    screen.root()->addChild(shown);
    // The first rendering is thrown away: it lays the gallery out, so that there is content to
    // scroll when the position is set next.
    screen.renderToImage();
    // One page width, which brings the second page into view without a gesture or its settling
    // time.
    shown->dataGroup()->setHorizontalScrollPosition(320);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), screen.renderToImage(),
                                    QStringLiteral("gallery_three_pages"));
}

} // namespace
