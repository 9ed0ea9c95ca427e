// The badge and the toggle switch: their defaults, a code write against a
// user's click, and their looks (golden image in tests/os/ui/golden).

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Badge.h"
#include "os/ui/control/ToggleSwitch.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/HGroup.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Ellipse.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using os::ui::control::Badge;
using os::ui::control::ToggleSwitch;

struct BadgeToggleTest : uitest::UiTest {
    tk::Stage stage{QSizeF(240, 60), 1};
    // Runs the pending layout at once, so sizes, positions and states can be read straight after a
    // write.
    void settle() { tk::LayoutManager::getInstance().validateNow(); }
    // Presses and releases at the control's centre in stage coordinates, so the control must be on
    // the stage and laid out before the call.
    void click(tk::UIComponent& c)
    {
        const QPointF centre = c.localToGlobal(QPointF(c.width() / 2, c.height() / 2));
        stage.root()->mouseDown(centre.x(), centre.y());
        stage.root()->mouseUp(centre.x(), centre.y());
        settle();
    }
    static std::uint32_t trackColor(const ToggleSwitch& s)
    {
        // The cast is unchecked and relies on the track being filled with a solid colour.
        return std::static_pointer_cast<tk::SolidColor>(s.background()->fill())->color();
    }
};

TEST_F(BadgeToggleTest, ACodeWriteMovesTheSwitchWithoutAChange)
{
    auto toggle = rt::make<ToggleSwitch>();
    stage.root()->addChild(toggle);
    settle();
    // Attached after the first layout, so the log holds only what the writes and clicks below
    // cause.
    uitest::EventLog log(*toggle, {"change", "propertyChange"});
    EXPECT_EQ(toggle->width(), 60);
    EXPECT_EQ(toggle->height(), 32);
    EXPECT_EQ(toggle->currentState(), QStringLiteral("normal"));
    EXPECT_TRUE(toggle->inside());
    EXPECT_EQ(toggle->ellipse()->x(), 0);

    toggle->setSelected(true);
    settle();
    EXPECT_EQ(toggle->currentState(), QStringLiteral("selected"));
    EXPECT_EQ(trackColor(*toggle), ToggleSwitch::ON_COLOR);
    // The knob starts at x 0; once selected, its right edge must meet the switch's own, at 60.
    EXPECT_EQ(toggle->ellipse()->x() + toggle->ellipse()->width(), toggle->width()) << "the knob at the right";
    EXPECT_FALSE(toggle->inside());
    EXPECT_EQ(log.lines, QStringList{"propertyChange:selected"}) << "a stored setting is shown, not saved again";
    // Writing the value already held announces nothing, so the log stays at one line.
    toggle->setSelected(true);
    EXPECT_EQ(log.lines.size(), 1);

    log.lines.clear();
    // A click flips the value and then also sends "change", after the property event. That extra
    // event is what tells a user's click from a write by code.
    click(*toggle);
    click(*toggle);
    EXPECT_EQ(log.lines, (QStringList{"propertyChange:selected", "change", "propertyChange:selected", "change"}));
    EXPECT_TRUE(toggle->selected()) << "two flips, back as before";
    EXPECT_EQ(trackColor(*toggle), ToggleSwitch::ON_COLOR);
}

TEST_F(BadgeToggleTest, ABadgeIsRedUnlessItsOwnerRecoloursIt)
{
    // The badge is never put on the stage, so its height and styles must hold from its creation
    // on.
    auto badge = rt::make<Badge>();
    badge->setText(QStringLiteral("12"));
    EXPECT_EQ(badge->height(), 16);
    EXPECT_EQ(badge->getStyle("backgroundColor").toNumber(), 0xFF0000);
    EXPECT_EQ(badge->getStyle("borderColor").toNumber(), 0xF8F8F8);
    EXPECT_EQ(badge->getStyle("cornerRadius").toNumber(), 8);
    EXPECT_EQ(badge->labelDisplay()->text(), QStringLiteral("12"));
    // Only the style that is written changes; the border keeps its default.
    badge->setStyle("backgroundColor", 0x3366CC);
    EXPECT_EQ(badge->getStyle("backgroundColor").toNumber(), 0x3366CC) << "the panel's style wins";
    EXPECT_EQ(badge->getStyle("borderColor").toNumber(), 0xF8F8F8);
}

TEST_F(BadgeToggleTest, Looks)
{
    // Fatal, because with another font the text would differ from the golden image and the
    // comparison would say nothing about the controls.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    auto row = rt::make<tk::HGroup>();
    row->setGap(12);
    row->setPaddings(10, 10, 10, 10);
    row->setVerticalAlign(QStringLiteral("middle"));
    auto badge = rt::make<Badge>();
    badge->setText(QStringLiteral("12"));
    // The text colour is set here by the owner, so the picture does not depend on the badge's
    // default for it.
    badge->setStyle("color", 0xFFFFFF);
    row->addElement(badge);
    // One switch is left off and the next turned on, so the image shows the knob and the track in
    // both positions.
    row->addElement(rt::make<ToggleSwitch>());
    auto on = rt::make<ToggleSwitch>();
    on->setSelected(true);
    row->addElement(on);
    stage.root()->addChild(row);
    // The path is joined to the source directory at compile time, so the test finds its images
    // from any working directory.
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("badge_toggle"));
}

} // namespace
