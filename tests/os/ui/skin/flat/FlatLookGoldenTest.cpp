// Components as the app shows them, the theme sheet choosing their skins on
// the mobile profile, compared with goldens in tests/os/ui/golden: a toolkit
// list with a row selected and an open callout menu.

#include "os/ui/FlatLook.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/CalloutButton.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/popups/Callout.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

// The stage's own white would hide the flat skins' white faces.
const QColor BACKDROP(0xE4E4E4);

// Unlike the drop-down skin tests, these set no skinClass. FlatLook supplies the look, and each
// test checks the skin's class name before it compares the picture. Each test also makes its own
// stage as a local, which is gone before TearDown drops the look.
class FlatLookGolden : public uitest::UiTest {
protected:
    // Declared before `look`, which is built with it, so the clock is destroyed later than its
    // user.
    rt::TestClock clock;
    std::unique_ptr<uitest::FlatLook> look;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        // Another font would change the glyphs and every picture with them, so the test stops
        // here. The look is then never made, and the reset in TearDown is harmless on the empty
        // pointer.
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
        look = std::make_unique<uitest::FlatLook>(clock);
    }
    void TearDown() override
    {
        look.reset();
        uitest::UiTest::TearDown();
    }
    static void expectGolden(tk::Stage& stage, const QString& name)
    {
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                        name);
    }
};

TEST_F(FlatLookGolden, AToolkitListWithItsThirdRowSelected)
{
    tk::Stage stage(QSizeF(240, 200), 1);
    stage.setBackgroundColor(BACKDROP);
    auto list = rt::make<tk::List>();
    auto items = rt::ArrayList::create();
    for (const char* label : {"城市之声", "交通频道", "音乐广播", "新闻综合", "文艺频道"})
        items->addItem(rt::Value(rt::PlainObject::create({{"label", QString::fromUtf8(label)}})));
    list->setDataProvider(items);
    // Indexes count from zero, so 2 marks the third row, 音乐广播.
    list->setSelectedIndex(2);
    list->setX(10);
    list->setY(10);
    list->setWidth(220);
    list->setHeight(180);
    stage.root()->addChild(list);
    look->settle();
    // Tells a wrongly chosen skin apart from a change in drawing. It is an EXPECT, so the picture
    // is still compared when it fails.
    EXPECT_EQ(list->skin()->qualifiedClassName(), QStringLiteral("os.ui.skin.flat::ListSkin"));
    expectGolden(stage, QStringLiteral("flat_list_selected"));
}

TEST_F(FlatLookGolden, AnOpenCalloutMenu)
{
    tk::Stage stage(QSizeF(240, 200), 1);
    stage.setBackgroundColor(BACKDROP);
    auto button = rt::make<os::ui::control::CalloutButton>();
    button->setLabel(QStringLiteral("更多"));
    button->setX(10);
    button->setY(10);
    auto menu = rt::make<tk::VerticalLayout>();
    menu->setGap(8);
    button->setCalloutLayout(menu);
    os::ui::control::CalloutButton::Elements lines;
    for (const char* text : {"分享到微信", "在浏览器中打开", "复制链接"}) {
        auto label = rt::make<tk::Label>();
        label->setText(QString::fromUtf8(text));
        lines.push_back(label);
    }
    button->setCalloutContent(lines);
    // Both positions are named, so the picture does not rest on the button's defaults.
    button->setHorizontalPosition(QStringLiteral("after"));
    button->setVerticalPosition(QStringLiteral("start"));
    stage.root()->addChild(button);
    look->settle();
    // The middle of the button, in the root's coordinates because the button is the root's direct
    // child. It is worked out after settling, since no size was set and the layout decides it.
    const double x = button->x() + button->width() / 2;
    const double y = button->y() + button->height() / 2;
    // The callout is opened by a press and release at one point, as a user would do it. The settle
    // that follows lets it be laid out before it is checked.
    stage.root()->mouseDown(x, y);
    stage.root()->mouseUp(x, y);
    look->settle();
    // An ASSERT, because the next line goes through the callout pointer.
    ASSERT_TRUE(button->callout() && button->callout()->isOpen());
    EXPECT_EQ(button->callout()->skin()->qualifiedClassName(), QStringLiteral("os.ui.skin.flat::CalloutSkin"));
    expectGolden(stage, QStringLiteral("flat_callout_open"));
}

} // namespace
