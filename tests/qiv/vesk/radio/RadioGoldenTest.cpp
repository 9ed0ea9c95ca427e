// The radio screen as it looks: the development server's three channels with
// the second in front and its waves, and the carousel after two swipes.

#include "RadioTestSupport.h"
#include "devserver/RadioDestination.h"
#include "qiv/vesk/radio/view/RadioView.h"
#include "rt/core/Array.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

using namespace radiotest;
using devserver::RadioDestination;
using qiv::vesk::radio::view::RadioView;

namespace {

// The view sits on a stage of its own with a fixed size of 360 by 640, not on the application, so
// the pictures keep their dimensions.
struct RadioGolden : veskest::VeskTest {
    std::unique_ptr<tk::Stage> screen;
    std::shared_ptr<RadioView> view;

    void SetUp() override
    {
        VeskTest::SetUp();
        // Text drawn in another font would differ from the stored pictures, so a missing font ends
        // the test here, before anything is drawn.
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
        screen = std::make_unique<tk::Stage>(QSizeF(360, 640), 1);
    }
    void TearDown() override
    {
        // If SetUp stopped at the font check, both the view and the screen are null, and this test
        // keeps the screen from being used.
        if (view)
            screen->root()->removeChild(view);
        view.reset();
        VeskTest::TearDown();
    }
    void open()
    {
        view = rt::make<RadioView>();
        screen->root()->addChild(view);
        ASSERT_TRUE(waitUntil([&] {
            frame();
            return !view->radioChannelControl()->currentChannel().isNullish();
        }));
        frames(600);
    }
    void frames(double ms)
    {
        // Time is counted in whole frames, so a duration that is no multiple of the interval is
        // rounded up by one frame.
        for (double t = 0; t < ms; t += rt::Loop::FRAME_INTERVAL)
            frame();
    }
    static void expectGolden(const QImage& image, const QString& name)
    {
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), image, name);
    }
};

TEST_F(RadioGolden, ThreeChannelsWithTheMiddleOneInFront)
{
    open();
    expectGolden(screen->renderToImage(), "radio_three_channels");
}

TEST_F(RadioGolden, TheCarouselAfterTwoSwipes)
{
    // Must come before open(), which triggers the call for the channels. Five records leave room
    // for two swipes from index 1 to index 3.
    serve(server, channels(5));
    open();
    swipe(*view->radioChannelControl(), -1);
    frames(400);
    swipe(*view->radioChannelControl(), -1);
    frames(400);
    // A wrong channel fails here by its name instead of as a difference between pictures.
    ASSERT_EQ(nameOf(view->radioChannelControl()->currentChannel()), "频道3");
    expectGolden(screen->renderToImage(), "radio_after_two_swipes");
}

} // namespace
