// The icon (a glyph or a picture, bounded by its maximum size) and the link
// button that shows one.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "rt/core/PlainObject.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

using os::ui::control::Icon;
using os::ui::control::LinkButton;

namespace {

void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

struct ControlTest : uitest::UiTest {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
};

TEST_F(ControlTest, IconShowsAGlyphDescriptionWithinItsMaximumSize)
{
    auto icon = rt::make<Icon>();
    icon->setMaxWidth(32);
    icon->setMaxHeight(32);
    icon->setSource(rt::Value(rt::PlainObject::create(
        {{"text", QStringLiteral("\uF011")}, {"fontFamily", tk::Fonts::ICON_FAMILY}, {"fontSize", 60}})));
    stage->addChild(icon);
    validate();
    EXPECT_TRUE(icon->isGlyph());
    EXPECT_TRUE(icon->source().isNull()) << "a glyph description is no picture";
    const auto glyph = icon->glyphDisplay();
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->text(), QStringLiteral("\uF011"));
    EXPECT_EQ(glyph->getStyle("fontFamily").toString(), tk::Fonts::ICON_FAMILY);
    EXPECT_TRUE(glyph->visible());
    EXPECT_GT(glyph->measuredWidth(), 32) << "the glyph itself is larger than the bound";
    EXPECT_EQ(icon->width(), 32);
    EXPECT_EQ(icon->height(), 32);

    // A text source is a picture again: the glyph goes, the source stays as given.
    const QString url = QStringLiteral("http://example.org/logo.png");
    icon->setSource(url);
    icon->setText(QString());
    validate();
    EXPECT_FALSE(icon->isGlyph());
    EXPECT_FALSE(glyph->visible());
    EXPECT_EQ(icon->source().toString(), url);
    EXPECT_EQ(icon->status(), QStringLiteral("loading")) << "remote pictures are the loader's";
}

TEST_F(ControlTest, LinkButtonShowsItsIconWithoutChromeAndClicks)
{
    auto button = rt::make<LinkButton>();
    auto icon = rt::make<Icon>();
    icon->setText(QStringLiteral("\uF068"));
    icon->setFontFamily(tk::Fonts::ICON_FAMILY);
    button->setStyle("icon", icon);
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([&](const rt::EventPtr&) { ++clicks; }));
    validate();
    const auto skin = std::dynamic_pointer_cast<os::ui::skin::LinkButtonSkin>(button->skin());
    ASSERT_TRUE(skin) << "the link button's own look";
    EXPECT_EQ(skin->iconElement(), icon);
    EXPECT_EQ(icon->parent(), skin.get());
    const auto background = std::dynamic_pointer_cast<tk::Rect>(skin->getElementAt(0));
    ASSERT_TRUE(background);
    EXPECT_FALSE(background->visible());

    const double x = button->width() / 2;
    const double y = button->height() / 2;
    stage->mouseDown(x, y);
    stage->mouseUp(x, y);
    EXPECT_EQ(clicks, 1);
}

} // namespace
