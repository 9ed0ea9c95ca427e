// The colourable skin: the chrome tint (a colour transform concatenated down
// the display list and applied to fills, strokes, text and pictures; the
// skin's "chromeColor" against the neutral grey, with parts left out), the
// content fills and the focus-capture hooks.

#include "tk/RenderTestSupport.h"
#include "tk/core/LayoutManager.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/Skin.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A 60 x 30 skin split into two squares of the same grey: "chrome" on the left takes the tint,
// "textDisplay" on the right is left out of it. As both start at 0xDDDDDD, a difference between
// the halves comes from the tint.
struct TintScene {
    // The tint is switched on but no "chromeColor" is set, so a new scene draws its plain colours
    // until a test sets the style.
    TintScene()
    {
        skin = rt::make<Skin>();
        skin->setActualSize(60, 30);
        chrome = rect(QStringLiteral("chrome"), 0, 0xDDDDDD);
        excluded = rect(QStringLiteral("textDisplay"), 30, 0xDDDDDD);
        // Outlines are tinted like fills.
        chrome->setStroke(rt::make<SolidColorStroke>(0x666666, 2));
        skin->initialize();
        skin->setUseChromeColor(true);
        skin->setColorizeExclusions({QStringLiteral("textDisplay")});
    }
    // Adds a 30 x 30 part at the given x. Besides the constructor, tests call it to add parts to a
    // skin that is already initialised.
    RectPtr rect(const QString& id, double x, std::uint32_t color)
    {
        auto part = rt::make<Rect>();
        part->setId(id);
        part->setLeft(x);
        part->setTop(0);
        part->setWidth(30);
        part->setHeight(30);
        part->setFill(rt::make<SolidColor>(color));
        skin->addElement(part);
        return part;
    }
    // The layout pass runs before painting, so that styles and flags changed since the last call
    // show in the picture.
    QImage paint()
    {
        LayoutManager::getInstance().validateNow();
        return tkrender::paintToImage(*skin, QSizeF(60, 30));
    }
    std::shared_ptr<Skin> skin;
    RectPtr chrome;
    RectPtr excluded;
};

TEST(ChromeTint, TheNeutralGreyChangesNothingAndAnOffsetTintsAllButTheExcludedParts)
{
    TintScene scene;
    const QImage plain = scene.paint();
    EXPECT_FALSE(scene.skin->colorTransform()) << "0xCCCCCC is no tint";
    scene.skin->setStyle("chromeColor", 0xCCCCCC);
    EXPECT_EQ(scene.paint(), plain);

    // +17 on every channel.
    scene.skin->setStyle("chromeColor", 0xDDDDDD);
    const QImage tinted = scene.paint();
    EXPECT_EQ(tkrender::pixel(plain, 10, 10), QColor(0xDD, 0xDD, 0xDD));
    // The offset is 0xDD - 0xCC = 0x11 on each channel, so the fill goes from 0xDD to 0xEE and the
    // outline below from 0x66 to 0x77.
    EXPECT_EQ(tkrender::pixel(tinted, 10, 10), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(tkrender::pixel(tinted, 45, 10), QColor(0xDD, 0xDD, 0xDD)) << "the excluded part keeps its colour";
    // The point (15, 0) lies on the top edge of the left square, where the 2-wide outline covers
    // the fill.
    EXPECT_EQ(tkrender::pixel(plain, 15, 0), QColor(0x66, 0x66, 0x66));
    EXPECT_EQ(tkrender::pixel(tinted, 15, 0), QColor(0x77, 0x77, 0x77)) << "the outline too";
    tkrender::expectMatchesGolden(tinted, QStringLiteral("chrome_tint"), 2, 0);

    // Switched off, the skin and its parts draw as before.
    scene.skin->setUseChromeColor(false);
    EXPECT_EQ(scene.paint(), plain);
}

TEST(ChromeTint, TransformsConcatenateBeforeClampingAndReachPictures)
{
    const ColorTransform up = ColorTransform::offsets(100, 0, -50);
    // The multipliers for red, green, blue and alpha come first, then the colour offsets: the
    // colours are kept and the opacity is halved.
    const ColorTransform halfAlpha{1, 1, 1, 0.5, 0, 0, 0};
    // Undoing a tint that would clamp on its own still gives the colour back.
    EXPECT_EQ(up.concat(ColorTransform::offsets(-100, 0, 50)).apply(QColor(200, 10, 20)), QColor(200, 10, 20));
    // Here 300 stops at 255 and -30 at 0. Had the clamping come between the two steps above,
    // undoing the tint would have given 155 and 50 instead of 200 and 20.
    EXPECT_EQ(up.apply(QColor(200, 10, 20)), QColor(255, 10, 0));
    const QColor faded = halfAlpha.concat(up).apply(QColor(0, 0, 100));
    EXPECT_EQ(faded.rgb(), QColor(100, 0, 50).rgb());
    // Half of 255 is 127.5, so the test allows for rounding either way.
    EXPECT_NEAR(faded.alpha(), 128, 1);

    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(QColor(0x10, 0x20, 0x30));
    const QImage tinted = up.apply(picture);
    // Red is 0x10 + 100 = 116, which is 0x74. Blue is 48 - 50, which clamps to 0.
    EXPECT_EQ(QColor::fromRgba(tinted.pixel(1, 1)), QColor(0x74, 0x20, 0x00));
    // Equal cache keys mean that both images share the same data, so the second call handed back
    // the stored copy. With the identity transform below, the source picture itself comes back.
    EXPECT_EQ(up.apply(picture).cacheKey(), tinted.cacheKey()) << "one tinted copy per picture and transform";
    EXPECT_EQ(ColorTransform().apply(picture).cacheKey(), picture.cacheKey());

    // A bitmap fill drawn under a tinted parent.
    auto parent = rt::make<Skin>();
    parent->setActualSize(2, 2);
    auto rect = rt::make<Rect>();
    rect->setWidth(2);
    rect->setHeight(2);
    auto fill = rt::make<BitmapFill>();
    fill->setImage(picture);
    rect->setFill(fill);
    parent->addElement(rect);
    parent->initialize();
    // The transform is set on the parent, and the rectangle under it has none of its own. The
    // pixel has to match the one from tinting the picture directly.
    parent->setColorTransform(up);
    LayoutManager::getInstance().validateNow();
    EXPECT_EQ(tkrender::pixel(tkrender::paintToImage(*parent, QSizeF(2, 2)), 0, 0), QColor(0x74, 0x20, 0x00));
}

TEST(ChromeTint, ATransformGivenToASkinThatNeverTintsStays)
{
    TintScene scene;
    scene.skin->setUseChromeColor(false);
    scene.paint();
    scene.skin->setColorTransform(ColorTransform::offsets(0, 0, 0x11));
    // Makes the skin update again after the transform was set. With the tint off, that update must
    // leave alone a transform it did not make.
    scene.skin->invalidateDisplayList();
    EXPECT_EQ(tkrender::pixel(scene.paint(), 10, 10), QColor(0xDD, 0xDD, 0xEE));
    // The excluded part gets no transform of its own while the tint is off.
    EXPECT_FALSE(scene.excluded->colorTransform());
}

TEST(SkinContentFills, TheNamedRectanglesTakeTheContentBackgroundStyles)
{
    TintScene scene;
    scene.skin->setUseChromeColor(false);
    // "absent" names no part of the scene and must be passed over without an error.
    scene.skin->setContentFills({QStringLiteral("chrome"), QStringLiteral("absent")});
    // Paints first, because the styles reach the rectangle's fill during the layout pass.
    const auto fillOf = [&] {
        scene.paint();
        return std::dynamic_pointer_cast<SolidColor>(scene.chrome->fill());
    };
    // An undefined value stands for a style that is not set; white and full opacity are then
    // expected.
    struct Case {
        rt::Value color, alpha;
        std::uint32_t expectedColor;
        double expectedAlpha;
    };
    const Case cases[] = {
        {rt::Value(), rt::Value(), 0xFFFFFF, 1},
        {rt::Value(0x336699), rt::Value(), 0x336699, 1},
        {rt::Value(0x336699), rt::Value(0.5), 0x336699, 0.5},
        {rt::Value(), rt::Value(0), 0xFFFFFF, 0},
    };
    // The cases share one scene, so both styles are set each time. An undefined value takes back
    // what the case before had set. The last case shows that an alpha of 0 counts as a set value
    // and does not fall back to 1.
    for (const Case& c : cases) {
        scene.skin->setStyle("contentBackgroundColor", c.color);
        scene.skin->setStyle("contentBackgroundAlpha", c.alpha);
        const auto fill = fillOf();
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->color(), c.expectedColor);
        EXPECT_EQ(fill->alpha(), c.expectedAlpha);
    }
    // The same styles again: the fill object is kept, nothing is redrawn for it.
    const auto kept = fillOf();
    scene.skin->invalidateDisplayList();
    EXPECT_EQ(fillOf(), kept);
}

TEST(SkinFocusCapture, TheExcludedPartsThatShowAreHiddenForTheCaptureAndShownAfter)
{
    TintScene scene;
    auto hidden = scene.rect(QStringLiteral("hiddenPart"), 0, 0x000000);
    hidden->setVisible(false);
    // The result tells whether a part was hidden, not whether the capture began: with no
    // exclusions it is false, yet the capture is running. The end call likewise reports whether a
    // part was shown again.
    EXPECT_FALSE(scene.skin->beginFocusCapture()) << "nothing to leave out";
    EXPECT_TRUE(scene.skin->isCapturingFocus());
    EXPECT_FALSE(scene.skin->endFocusCapture());
    EXPECT_FALSE(scene.skin->endFocusCapture()) << "no capture running";

    scene.skin->setFocusExclusions(
        {QStringLiteral("textDisplay"), QStringLiteral("hiddenPart"), QStringLiteral("absent")});
    EXPECT_TRUE(scene.skin->beginFocusCapture());
    EXPECT_FALSE(scene.excluded->visible());
    EXPECT_TRUE(scene.chrome->visible());
    // A second begin changes nothing and is not counted, so a single end closes the capture. Were
    // the hidden parts gathered afresh here, "textDisplay" would be found hidden already and would
    // not be shown again afterwards.
    EXPECT_FALSE(scene.skin->beginFocusCapture()) << "already capturing";
    EXPECT_FALSE(scene.excluded->visible());
    EXPECT_TRUE(scene.skin->endFocusCapture());
    EXPECT_FALSE(scene.skin->isCapturingFocus());
    EXPECT_TRUE(scene.excluded->visible());
    EXPECT_FALSE(hidden->visible()) << "a part hidden before the capture stays hidden";
}

} // namespace
