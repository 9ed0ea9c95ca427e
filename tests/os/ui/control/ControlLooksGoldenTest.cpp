// The looks of the icon, link button, image states, busy indicator and more
// button, compared with a golden image in tests/os/ui/golden.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/template/flat/MoreButton.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

namespace {

using namespace os::ui::control;

// The helpers build one control each, and the test sets them in a column for a single image. The
// clock is driven by hand, so the busy indicator moves only when the test says so.
struct ControlLooksGolden : uitest::UiTest {
    rt::TestClock clock;

    // Takes the text as a value because a glyph may be given as a number or as a string.
    static std::shared_ptr<Icon> minus(const rt::Value& text)
    {
        auto icon = rt::make<Icon>();
        icon->setFontFamily(tk::Fonts::ICON_FAMILY);
        icon->setFontSize(24);
        icon->setText(text);
        return icon;
    }
    // The icon style gets a plain record of text and font family here, not a ready Icon.
    static std::shared_ptr<LinkButton> link(const QString& label)
    {
        auto button = rt::make<LinkButton>();
        button->setLabel(label);
        button->setStyle("icon", rt::Value(rt::PlainObject::create(
                                     {{"text", QStringLiteral("\uF067")}, {"fontFamily", tk::Fonts::ICON_FAMILY}})));
        return button;
    }
    static std::shared_ptr<Image> picture(const QString& source, const rt::Value& background)
    {
        auto image = rt::make<Image>();
        image->setWidth(60);
        image->setHeight(60);
        // An undefined background leaves the style untouched, so the image keeps its default look
        // instead of having a colour written over it.
        if (!background.isUndefined())
            image->setStyle("backgroundColor", background);
        image->setSource(source);
        return image;
    }
};

TEST_F(ControlLooksGolden, GlyphsLinkButtonsImagesAndIndicators)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::ICON_FAMILY)) << "fonts-font-awesome is not installed";

    // A code and its character draw the same glyph.
    QImage glyphs[2];
    // Each glyph gets a stage of its own at the same place, so the two images can be compared
    // whole.
    for (int i = 0; i < 2; ++i) {
        tk::Stage alone(QSizeF(40, 40), 1);
        alone.root()->addChild(minus(i == 0 ? rt::Value(0xF068) : rt::Value(QStringLiteral("\uF068"))));
        glyphs[i] = alone.renderToImage();
    }
    EXPECT_EQ(glyphs[0], glyphs[1]);

    tk::Stage stage(QSizeF(280, 300), 1);
    auto column = rt::make<tk::VGroup>();
    column->setGap(10);
    column->setPaddings(10, 10, 10, 10);
    column->setPercentWidth(100);
    column->setStyle("fontSize", 14);

    auto icons = rt::make<tk::HGroup>();
    icons->addElement(minus(rt::Value(0xF068)));
    icons->addElement(minus(rt::Value(QStringLiteral("\uF068"))));
    auto busy = rt::make<tk::BusyIndicator>();
    icons->addElement(busy);
    column->addElement(icons);

    auto links = rt::make<tk::HGroup>();
    const auto up = link(QStringLiteral("展开"));
    const auto down = link(QStringLiteral("按下"));
    const auto off = link(QStringLiteral("停用"));
    off->setEnabled(false);
    for (const auto& b : {up, down, off})
        links->addElement(b);
    column->addElement(links);

    auto pictures = rt::make<tk::HGroup>();
    // The test doesn't wait for this address; the two missing files beside it show the failed
    // state, without and with a background colour.
    pictures->addElement(picture(QStringLiteral("http://127.0.0.1:9/slow.png"), rt::Value()));
    auto broken = picture(QStringLiteral("/no/such/picture.png"), rt::Value());
    pictures->addElement(broken);
    pictures->addElement(picture(QStringLiteral("/no/such/picture.png"), rt::Value(0x336699)));
    column->addElement(pictures);

    auto more = rt::make<os::ui::template_::flat::MoreButton>();
    more->setLabel(QStringLiteral("更多节目"));
    more->setPercentWidth(100);
    column->addElement(more);
    stage.root()->addChild(column);
    // The picture is thrown away. This first pass lays the column out, so the link button has a
    // real position to press and the indicator is on the stage before the clock moves.
    stage.renderToImage();

    // Moves exactly one frame, which fixes the indicator at step 1 and keeps the golden image
    // repeatable.
    clock.advance(rt::Loop::FRAME_INTERVAL);
    EXPECT_EQ(busy->step(), 1) << "one tick";
    const QPointF centre = down->localToGlobal(QPointF(down->width() / 2, down->height() / 2));
    // No mouse up follows, so the second link button is still held down when the image is drawn.
    stage.root()->mouseDown(centre.x(), centre.y());
    EXPECT_EQ(broken->status(), QStringLiteral("invalid"));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("control_looks"));
}

} // namespace
