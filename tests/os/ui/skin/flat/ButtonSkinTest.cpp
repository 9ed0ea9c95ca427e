// The flat push button (its press mask by state, inside decorator and
// border) and the flat check box and radio button (the glyph of the box by
// the host's selection at each change of state), with a golden of all of
// them in their states.

#include "os/ui/skin/flat/ButtonSkin.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/Icon.h"
#include "os/ui/skin/flat/CheckBoxSkin.h"
#include "os/ui/skin/flat/RadioButtonSkin.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/RadioButton.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using os::ui::skin::flat::ButtonSkin;
using os::ui::skin::flat::CheckBoxSkin;
using os::ui::skin::flat::RadioButtonSkin;

// Layout is deferred, so this must run after styles or states change and before sizes are read.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// The stage is 400 by 170 at scale 1, which also fixes the size of the golden image.
struct FlatButtonSkinTest : uitest::UiTest {
    rt::TestClock clock;
    tk::Stage stage{QSizeF(400, 170), 1};

    // The skin class is set as a style before the button reaches the stage, so the first
    // validation already builds the flat skin.
    std::shared_ptr<os::ui::control::Button> pushButton(const QString& label)
    {
        auto b = rt::make<os::ui::control::Button>();
        b->setStyle("skinClass", ButtonSkin::staticClass().value());
        b->setLabel(label);
        return b;
    }
    // Pairs a host type with its skin, so check box and radio button go through the same set-up.
    template <class Box, class Skin>
    std::shared_ptr<Box> choice(const QString& label, bool selected)
    {
        auto b = rt::make<Box>();
        b->setStyle("skinClass", Skin::staticClass().value());
        b->setLabel(label);
        b->setSelected(selected);
        return b;
    }
    // Takes the check box skin but is called with the radio skin too, which relies on that one
    // converting to it.
    static QString glyph(const CheckBoxSkin& skin) { return skin.icon()->text().toString(); }
};

// Gives the button a decorator of 1 and a border of 2, walks it through its states, then takes
// both outlines away.
TEST_F(FlatButtonSkinTest, ThePushButtonsMaskShowsOnlyOverAndDownInsideDecoratorAndBorder)
{
    auto b = pushButton(QStringLiteral("确定"));
    b->setStyle("decoratorVisible", true);
    b->setStyle("decoratorWeight", 1);
    b->setStyle("borderVisible", true);
    b->setStyle("borderWeight", 2);
    b->setWidth(100);
    b->setHeight(40);
    stage.root()->addChild(b);
    validate();
    auto skin = std::dynamic_pointer_cast<ButtonSkin>(b->skin());
    ASSERT_TRUE(skin);
    // Later children are drawn over earlier ones, so the caption must have the last index and the
    // mask must come after the background, or the mask would darken the text or be covered.
    EXPECT_EQ(skin->getElementIndex(skin->labelDisplay()), skin->numElements() - 1) << "the caption on top";
    EXPECT_LT(skin->getElementIndex(skin->background()), skin->getElementIndex(skin->buttonMask()));
    // Where `mask` is false the mask's alpha of 0 is a filler and is not compared. `skinAlpha` is
    // compared in each state.
    const struct {
        const char* state;
        bool mask;
        double alpha;
        double skinAlpha;
    } states[] = {{"up", false, 0, 1}, {"over", true, 0.22, 1}, {"down", true, 0.33, 1}, {"disabled", false, 0, 0.5}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        skin->setCurrentState(QString::fromLatin1(s.state));
        validate();
        EXPECT_EQ(skin->buttonMask()->visible(), s.mask);
        if (s.mask) {
            const auto fill = std::dynamic_pointer_cast<tk::SolidColor>(skin->buttonMask()->fill());
            ASSERT_TRUE(fill);
            EXPECT_EQ(fill->color(), 0x000000u);
            EXPECT_DOUBLE_EQ(fill->alpha(), s.alpha);
        }
        EXPECT_EQ(skin->alpha(), s.skinAlpha);
    }
    EXPECT_TRUE(skin->decorator()->visible());
    // A reference to the skin's own mask, so the checks after the outlines are switched off read
    // the new geometry.
    const tk::Rect& mask = *skin->buttonMask();
    EXPECT_EQ(mask.x(), 3) << "decorator 1 and border 2";
    EXPECT_EQ(mask.y(), 3);
    // The inset of 3 comes off both sides: 100 - 6 = 94 wide and 40 - 6 = 34 high.
    EXPECT_EQ(mask.width(), 94);
    EXPECT_EQ(mask.height(), 34);

    // The weights stay set. With the visible flags off they must not count, so background and mask
    // return to 0 and the full width.
    b->setStyle("decoratorVisible", false);
    b->setStyle("borderVisible", false);
    validate();
    EXPECT_FALSE(skin->decorator()->visible());
    EXPECT_EQ(skin->background()->x(), 0);
    EXPECT_EQ(mask.x(), 0);
    EXPECT_EQ(mask.width(), 100);
    EXPECT_TRUE(skin->useChromeColor());
    EXPECT_EQ(skin->colorizeExclusions(), (QStringList{"iconDisplay", "labelDisplay"}));
}

// Starts with a selected box and an unselected radio button, then flips each, so both glyphs of
// the radio button and both of the box are seen.
TEST_F(FlatButtonSkinTest, TheChoicesShowTheirSelectionAsAGlyphAtEachChangeOfState)
{
    auto box = choice<tk::CheckBox, CheckBoxSkin>(QStringLiteral("记住密码"), true);
    auto radio = choice<tk::RadioButton, RadioButtonSkin>(QStringLiteral("男"), false);
    stage.root()->addChild(box);
    stage.root()->addChild(radio);
    validate();
    auto boxSkin = std::dynamic_pointer_cast<CheckBoxSkin>(box->skin());
    auto radioSkin = std::dynamic_pointer_cast<RadioButtonSkin>(radio->skin());
    ASSERT_TRUE(boxSkin && radioSkin);
    // The selection is part of the state's name, so selecting a host also changes its state.
    EXPECT_EQ(boxSkin->currentState(), QStringLiteral("upAndSelected"));
    EXPECT_EQ(glyph(*boxSkin), QStringLiteral("\uF05D"));
    EXPECT_EQ(glyph(*radioSkin), QStringLiteral("\uF10C"));
    EXPECT_EQ(boxSkin->iconElement(), boxSkin->icon()) << "the skin's own icon, beside the caption";
    EXPECT_EQ(boxSkin->labelDisplay()->parent(), boxSkin->iconGroup().get());
    EXPECT_EQ(boxSkin->icon()->fontFamily(), QStringLiteral("FontAwesome"));
    EXPECT_EQ(boxSkin->icon()->fontSize(), 24);

    radio->setSelected(true);
    validate();
    EXPECT_EQ(glyph(*radioSkin), QStringLiteral("\uF192"));
    // Sets a state directly while the selection stays the same; the glyph must not change.
    radioSkin->setCurrentState(QStringLiteral("downAndSelected"));
    validate();
    EXPECT_EQ(glyph(*radioSkin), QStringLiteral("\uF192"));
    // The two elements are the icon and the caption. A third would mean that an icon had been
    // added on the change.
    EXPECT_EQ(radioSkin->iconGroup()->numElements(), 2) << "the same icon: nothing rebuilt";

    box->setSelected(false);
    validate();
    // An unselected box shows the same glyph as the unselected radio button above.
    EXPECT_EQ(glyph(*boxSkin), QStringLiteral("\uF10C"));
    // A disabled box is dimmed to 0.5 only while unselected; a selected one keeps alpha 1.
    const struct {
        bool selected;
        double alpha;
    } disabled[] = {{false, 0.5}, {true, 1}};
    // Disabled once, before the loop, so the selection changes while the box is already disabled.
    box->setEnabled(false);
    for (const auto& d : disabled) {
        box->setSelected(d.selected);
        validate();
        EXPECT_EQ(boxSkin->alpha(), d.alpha) << d.selected;
    }
}

TEST_F(FlatButtonSkinTest, GoldenOfTheFlatButtonAndChoicesInTheirStates)
{
    // Another font would change the pixels, so a missing family stops the test here with a message
    // instead of failing in the image comparison.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::ICON_FAMILY)) << "fonts-font-awesome is not installed";
    auto column = rt::make<tk::VGroup>();
    column->setGap(8);
    column->setPaddings(10, 10, 10, 10);
    column->setStyle("fontSize", 14);
    const QString states[] = {QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"),
                              QStringLiteral("disabled")};
    // Remembers each button with its state, because the skins that take the state do not exist
    // until the validation below.
    std::vector<std::pair<std::shared_ptr<os::ui::control::Button>, QString>> forced;
    auto buttons = rt::make<tk::HGroup>();
    for (const QString& state : states) {
        auto b = pushButton(state);
        b->setStyle("backgroundColor", 0x007AFF);
        b->setStyle("color", 0xFFFFFF);
        b->setStyle("cornerRadius", 4);
        // The host is disabled as well, so its own state agrees with the one forced on its skin.
        b->setEnabled(state != QLatin1String("disabled"));
        buttons->addElement(b);
        forced.emplace_back(b, state);
    }
    column->addElement(buttons);
    // Check boxes make the first row, radio buttons the second.
    for (const bool radio : {false, true}) {
        auto row = rt::make<tk::HGroup>();
        for (const QString& state : {QStringLiteral("up"), QStringLiteral("upAndSelected"), QStringLiteral("disabled"),
                                     QStringLiteral("disabledAndSelected")}) {
            // The name carries both settings: "disabledAndSelected" ends in "Selected" and starts
            // with "disabled", so it gives a selected, disabled host.
            const bool selected = state.endsWith(QLatin1String("Selected"));
            tk::ButtonPtr b;
            if (radio)
                b = choice<tk::RadioButton, RadioButtonSkin>(QStringLiteral("单选"), selected);
            else
                b = choice<tk::CheckBox, CheckBoxSkin>(QStringLiteral("多选"), selected);
            b->setEnabled(!state.startsWith(QLatin1String("disabled")));
            row->addElement(b);
        }
        column->addElement(row);
    }
    stage.root()->addChild(column);
    validate();
    // Forced after validation, when the skins are there. "over" and "down" are shown this way
    // without any pointer input.
    for (const auto& [b, state] : forced)
        b->skin()->setCurrentState(state);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("flat_buttons"));
}

} // namespace
