// Screenshots of the ticket screens compared with golden images in
// tests/qiv/vesk/golden: an entry code unscanned and scanned, the seat map
// with its marker, the give-away dialog, both reminder states and the
// collect-ticket screen.

#include "../VeskAppTestSupport.h"
#include "devserver/EntryCodePicture.h"
#include "devserver/TicketDestination.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/ticket/view/GroupView.h"
#include "qiv/vesk/ticket/view/ScanCodeItemRenderer.h"
#include "qiv/vesk/ticket/view/SeatMapView.h"
#include "qiv/vesk/ticket/view/SeatMarker.h"
#include "qiv/vesk/ticket/view/TicketNotifyRenderer.h"
#include "qiv/vesk/ticket/view/ToTicketView.h"
#include "qiv/vesk/ticket/vo/ScanningResult.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"

#include <QPainter>

namespace {

using namespace qiv::vesk::ticket;

// Shared set-up for the screens drawn without the running app. A test builds its view, showOn()
// puts it on a fresh stage and moves the clock forward, and expectGolden() compares the rendered
// stage with a named picture. Time moves by hand through clock, so a picture is taken at a fixed
// point after showing.
struct TicketGolden : uitest::UiTest {
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;

    void SetUp() override
    {
        UiTest::SetUp();
        qiv::vesk::registerVeskClasses();
        // The screens hold Chinese text, so another font would change the glyphs and fail the
        // comparison for a reason unrelated to the views. A fatal assertion in SetUp makes
        // googletest skip the test body.
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    }
    void TearDown() override
    {
        // The stage goes while the base fixture is still up; left to the member's destructor, it
        // would outlive UiTest::TearDown().
        stage.reset();
        UiTest::TearDown();
    }
    void showOn(QSizeF size, const std::shared_ptr<tk::UIComponent>& content)
    {
        // Replaces the stage of an earlier call, so one test can show several screens in turn, as
        // the entry-code test does.
        stage = std::make_unique<tk::Stage>(size, 1);
        content->setPercentWidth(100);
        content->setPercentHeight(100);
        const auto backdrop = rt::make<tk::Rect>();
        backdrop->setPercentWidth(100);
        backdrop->setPercentHeight(100);
        backdrop->setFill(rt::make<tk::SolidColor>(0xF6F6F6));
        const auto page = rt::make<tk::Group>();
        page->setPercentWidth(100);
        page->setPercentHeight(100);
        // The backdrop is added before the content so that it lies beneath it; in the other order
        // its opaque fill would cover the view.
        page->addElement(backdrop);
        page->addElement(content);
        stage->root()->addChild(page);
        frames(200);
    }
    void frames(double ms)
    {
        // Moves in whole frames, so ms is rounded up: with an interval of 16, a request for 200
        // would take 13 steps and end at 208.
        for (double t = 0; t < ms; t += rt::Loop::FRAME_INTERVAL)
            clock.advance(rt::Loop::FRAME_INTERVAL);
    }
    static void expectGolden(const QImage& image, const QString& name)
    {
        // The macro must expand to a string literal, because it is joined to the folder path at
        // compile time.
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), image, name);
    }
    // An entry-code page of the sample code "q2", scanned or not.
    std::shared_ptr<view::ScanCodeItemRenderer> codePage(bool scanned)
    {
        const auto code = rt::make<vo::ScanningResult>();
        code->setId(QStringLiteral("q2"));
        code->setMovieName(QStringLiteral("长河"));
        code->setFloor(QStringLiteral("3号厅"));
        code->setRow(5);
        code->setSeat(8);
        code->setEntryScanningState(scanned ? QStringLiteral("1") : QStringLiteral("0"));
        const auto page = rt::make<view::ScanCodeItemRenderer>();
        page->setData(rt::toValue(code));
        // The picture is made in memory from the same id as the record, so both states show the
        // same code and differ only by the scanning state.
        page->bitImg()->setImage(QImage::fromData(
            devserver::EntryCodePicture::png(devserver::TicketDestination::codeText(QStringLiteral("q2")))));
        return page;
    }
};

TEST_F(TicketGolden, AnEntryCodeUnscannedAndScanned)
{
    showOn(QSizeF(320, 400), codePage(false));
    expectGolden(stage->renderToImage(), "entry_code_unscanned");
    showOn(QSizeF(320, 400), codePage(true));
    expectGolden(stage->renderToImage(), "entry_code_scanned");
}

TEST_F(TicketGolden, TheSeatMapWithItsMarker)
{
    // A hall of 6 rows of 8 seats, 40 by 30 pixels a seat.
    QImage hall(360, 210, QImage::Format_ARGB32);
    // A QColor made from a plain RGB number is opaque, so the ARGB image has no transparent areas.
    hall.fill(QColor(0xFAFAFA));
    QPainter painter(&hall);
    painter.fillRect(QRect(60, 6, 240, 14), QColor(0xBBBBBB));
    // Both counts start at 1. A seat is 24 wide, centred on seat * 40, and starts 2 pixels above
    // row * 30: seat 8 of row 5 covers x 308 to 332 and y 148 to 166.
    for (int row = 1; row <= 6; ++row)
        for (int seat = 1; seat <= 8; ++seat)
            painter.fillRect(QRect(seat * 40 - 12, row * 30 - 2, 24, 18), QColor(0xC9D8EA));
    // Painting ends before the image is handed to the map, so no painter is still active on it.
    painter.end();
    const auto map = rt::make<view::SeatMapView>();
    map->img()->setImage(hall);
    const auto marker = rt::make<view::SeatMarker>();
    // Row 5, seat 8 by the same grid: (320, 150) is the middle of the seat across and 2 pixels
    // below its top edge.
    marker->setX(8 * 40);
    marker->setY(5 * 30);
    map->drawLayer()->addElement(marker);
    showOn(QSizeF(360, 300), map);
    expectGolden(stage->renderToImage(), "seat_map");
}

TEST_F(TicketGolden, BothReminderStates)
{
    const auto rows = rt::make<tk::VGroup>();
    rows->setGap(0);
    // The two records differ only in NOTIFY, "1" above "0", so a single picture covers both looks.
    for (const char* notify : {"1", "0"}) {
        const auto row = rt::make<view::TicketNotifyRenderer>();
        row->setData(rt::Value(rt::PlainObject::create({{"ID", rt::Value("t1")},
                                                        {"OWNER", rt::Value("13800138000")},
                                                        {"NAME", rt::Value(QStringLiteral("长河"))},
                                                        {"NOTIFY", rt::Value(notify)}})));
        rows->addElement(row);
    }
    showOn(QSizeF(320, 200), rows);
    expectGolden(stage->renderToImage(), "reminder_states");
}

TEST_F(TicketGolden, TheCollectTicketScreen)
{
    const auto view = rt::make<view::ToTicketView>();
    view->setPhone(QStringLiteral("400-000-0000"));
    showOn(QSizeF(320, 400), view);
    expectGolden(stage->renderToImage(), "collect_ticket");
}

// The dialog over the running app, in the app's own look.
struct TicketScreenGolden : veskest::VeskScreenTest {};

// This fixture does not derive from TicketGolden: the screen and its frames come from
// VeskScreenTest, and the clock and stage helpers above are not used.
TEST_F(TicketScreenGolden, TheGiveAwayDialogOverTheApp)
{
    const auto dialog = rt::make<view::GroupView>();
    dialog->mobile()->setText(QStringLiteral("13900139000"));
    screen->root()->addChild(dialog);
    frame();
    frame();
    expectGolden(screen->renderToImage(), "give_away_dialog");
    // Takes the dialog off again, so the fixture tears down the screen without it.
    screen->root()->removeChild(dialog);
}

} // namespace
