// The flat text input skin: its default size by density, its measure and
// layout on mobile profiles (and nothing of its own elsewhere), the prompt
// made by skin state, the paddings it hands on, the iOS editing height, and
// the user's text never touched by measuring.

#include "os/ui/skin/flat/TextInputSkin.h"

#include "os/kernel/core/Core.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/loop/TestClock.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/StyleableTextField.h"

using os::ui::skin::flat::TextInputSkin;

namespace {

// Works like a small stage set: a test picks the profile, input() puts a field with this skin on
// the stage and validates it, and the assertions read the skin through skinOf(). Later changes to
// styles or text need another settle() before sizes and states are read.
class TextInputSkinTest : public uitest::UiTest {
protected:
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        tk::Fonts::registerFonts();
        stage = std::make_unique<tk::Stage>(QSizeF(360, 640), 1);
    }
    void TearDown() override
    {
        // The fields leave with the stage before the controller goes, and the shared instance is
        // cleared last so that the next test starts without this profile.
        stage.reset();
        controller.reset();
        os::ui::mvc::ApplicationController::resetInstance();
        uitest::UiTest::TearDown();
    }
    void profile(const QString& name)
    {
        if (!controller)
            controller = rt::make<os::ui::mvc::ApplicationController>();
        controller->setProfile(name);
    }
    // NAN leaves a size unset, so the skin's measure decides it. The skin is there to be used once
    // this returns, because the field is validated before that.
    std::shared_ptr<tk::TextInput> input(double width = 200, double height = 40)
    {
        auto field = rt::make<tk::TextInput>();
        field->setStyle(QStringLiteral("skinClass"), TextInputSkin::staticClass().value());
        field->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        if (!std::isnan(width))
            field->setWidth(width);
        if (!std::isnan(height))
            field->setHeight(height);
        stage->root()->addChild(field);
        settle();
        return field;
    }
    static TextInputSkin& skinOf(const tk::TextInput& field) { return dynamic_cast<TextInputSkin&>(*field.skin()); }
    static tk::StyleableTextField* textField(const tk::TextInput& field)
    {
        // Gives null when the text display is of another type, which is why the tests assert the
        // pointer before they use it.
        return dynamic_cast<tk::StyleableTextField*>(skinOf(field).textDisplay().get());
    }
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
};

TEST_F(TextInputSkinTest, TheDefaultSizeFollowsTheApplicationsDensity)
{
    const struct {
        // Not a straight scale: 480 gives 704 by 80 where 240 gives 352 by 40, but 640 gives 960
        // by 160. A density without a size of its own, such as 200, gets the 240 by 24 of 160.
        double dpi, width, height;
    } cases[] = {{640, 960, 160}, {480, 704, 80}, {320, 480, 56}, {240, 352, 40},
                 {120, 176, 16},  {160, 240, 24}, {200, 240, 24}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextInputSkin::defaultWidthFor(c.dpi), c.width) << c.dpi;
        EXPECT_EQ(TextInputSkin::defaultHeightFor(c.dpi), c.height) << c.dpi;
    }
    // Asked before profile() is called, so no mobile profile is set yet. The skins below are made
    // anew after the switch.
    EXPECT_EQ(rt::make<TextInputSkin>()->defaultWidth(), 0) << "other profiles have no default size";
    profile(os::ui::Surface::MOBILE);
    EXPECT_EQ(rt::make<TextInputSkin>()->defaultWidth(), 240) << "the application declares 160 unless set";
    EXPECT_EQ(rt::make<TextInputSkin>()->defaultHeight(), 24);
}

TEST_F(TextInputSkinTest, MeasuresCharactersOfTheFontSizeOrTheDefaultWidth)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = input(NAN, NAN);
    EXPECT_EQ(field->skin()->measuredWidth(), 240) << "no limit";
    // Eight characters at font size 20 count 18 each, so the width is 8 * 18 + 10 = 154 plus the
    // text field's own padding. At size 2 a character still counts 1, giving 8 + 10 = 18 plus that
    // padding, so the text part does not shrink to nothing.
    const struct {
        double fontSize;
        double charWidth;
    } cases[] = {{20, 18}, {2, 1}};
    for (const auto& c : cases) {
        field->setMaxChars(8);
        field->setStyle(QStringLiteral("fontSize"), rt::Value(c.fontSize));
        field->setStyle(QStringLiteral("paddingLeft"), rt::Value(5.0));
        field->setStyle(QStringLiteral("paddingRight"), rt::Value(5.0));
        field->setStyle(QStringLiteral("paddingTop"), rt::Value(3.0));
        field->setStyle(QStringLiteral("paddingBottom"), rt::Value(2.0));
        field->skin()->invalidateSize();
        settle();
        EXPECT_EQ(field->skin()->measuredWidth(), c.charWidth * 8 + 10 + tk::StyleableTextField::TEXT_WIDTH_PADDING)
            << c.fontSize;
        const auto* text = textField(*field);
        ASSERT_TRUE(text);
        // Top padding 3, the line height rounded up to a whole pixel, the text field's own
        // padding, bottom padding 2. The text plays no part, as the field is empty.
        EXPECT_EQ(field->skin()->measuredHeight(),
                  3 + std::ceil(text->fontLineHeight()) + tk::StyleableTextField::TEXT_HEIGHT_PADDING + 2);
    }

    // Elsewhere the skin adds nothing to the toolkit's measure.
    controller->setProfile(os::ui::Surface::DESKTOP);
    const auto desktop = input(NAN, NAN);
    desktop->setMaxChars(8);
    desktop->skin()->invalidateSize();
    settle();
    // Neither mobile result may appear: not the default width, and not the width worked out from
    // eight characters at size 20.
    EXPECT_NE(desktop->skin()->measuredWidth(), 240);
    EXPECT_NE(desktop->skin()->measuredWidth(), 18 * 8 + 10 + tk::StyleableTextField::TEXT_WIDTH_PADDING);
}

TEST_F(TextInputSkinTest, LaysTheTextOutCentredWithinThePaddingsHalvesRoundedUp)
{
    profile(os::ui::Surface::MOBILE);
    // The text's height is the field's preferred one; the cases pick heights
    // that leave an even and an odd room around it.
    const struct {
        // The two android rows differ only in the spare room, the two ios rows only in the
        // keyboard. A changed height in the last row therefore comes from editing and not from the
        // system alone.
        const char* os;
        double extra;
        bool keyboard;
    } cases[] = {{"android", 12, false}, {"android", 13, false}, {"ios", 12, false}, {"ios", 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + std::to_string(c.extra) + (c.keyboard ? " keyboard" : ""));
        os::kernel::core::Core::setOs(QString::fromLatin1(c.os));
        // This field serves only to learn the text's preferred height at font size 14 under the
        // row's system. It is taken off the stage before the field under test is built.
        const auto probe = input(200, 40);
        probe->setStyle(QStringLiteral("fontSize"), rt::Value(14.0));
        settle();
        auto* probeText = textField(*probe);
        ASSERT_TRUE(probeText);
        const double textHeight = probeText->getExplicitOrMeasuredHeight();
        stage->root()->removeChild(probe);

        // With 12 spare the text starts at 4 + 6 = 10, with 13 at 4 + 7 = 11, whatever the font's
        // height is.
        const double height = 8 + textHeight + c.extra; // paddings 4 and 4
        const auto field = input(200, height);
        field->setStyle(QStringLiteral("fontSize"), rt::Value(14.0));
        field->setStyle(QStringLiteral("paddingTop"), rt::Value(4.0));
        field->setStyle(QStringLiteral("paddingBottom"), rt::Value(4.0));
        field->setStyle(QStringLiteral("paddingLeft"), rt::Value(6.0));
        auto* text = textField(*field);
        ASSERT_TRUE(text);
        // Asked for before the layout pass, since the height given to the text depends on whether
        // the field is being edited.
        if (c.keyboard)
            text->requestSoftKeyboard(QRectF(0, 400, 360, 240));
        field->skin()->invalidateDisplayList();
        settle();
        EXPECT_EQ(skinOf(*field).isEditing(), c.keyboard);
        // 6 for 12 spare pixels; 6.5 rounds up to 7 for 13.
        EXPECT_EQ(text->y(), 4 + std::floor(c.extra / 2 + 0.5));
        EXPECT_EQ(text->x(), 0) << "the field spans the skin; the paddings are its margins";
        EXPECT_EQ(text->width(), 200);
        EXPECT_EQ(text->leftMargin(), 6);
        EXPECT_EQ(text->height(), c.keyboard ? textHeight : textHeight + 4) << "editing on iOS: no bottom padding";
        // Runs for the rows without a keyboard too, and must leave each of them not editing.
        text->dismissSoftKeyboard();
        settle();
        EXPECT_FALSE(skinOf(*field).isEditing());
        stage->root()->removeChild(field);
    }
}

TEST_F(TextInputSkinTest, AKeyboardNoticePreventedEarlierStartsNoEditing)
{
    profile(os::ui::Surface::MOBILE);
    os::kernel::core::Core::setOs(os::kernel::core::Core::IOS);
    const auto field = input();
    auto* text = textField(*field);
    ASSERT_TRUE(text);
    // The listener is in place before the request, and the state is read straight after it without
    // a settle(), so editing must not begin even for a moment that a later layout would undo.
    text->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                           rt::Listener::function([](const rt::EventPtr& e) { e->preventDefault(); }));
    text->requestSoftKeyboard(QRectF(0, 400, 360, 240));
    EXPECT_FALSE(skinOf(*field).isEditing());
}

TEST_F(TextInputSkinTest, ThePromptIsMadeFreshForEachPromptState)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = input();
    field->setPrompt(QStringLiteral("请输入手机号"));
    settle();
    TextInputSkin& skin = skinOf(*field);
    EXPECT_EQ(skin.currentState(), QStringLiteral("normalWithPrompt"));
    // A copy of the pointer keeps the first prompt alive after the skin lets it go. Without it a
    // new prompt could land at the same address and the comparison further down would prove
    // nothing.
    const auto first = skin.promptDisplay();
    ASSERT_TRUE(first);
    EXPECT_EQ(field->part(QStringLiteral("promptDisplay")), first) << "the host knows its prompt";
    EXPECT_EQ(dynamic_cast<tk::StyleableTextField&>(*first).text(), QStringLiteral("请输入手机号"));
    EXPECT_EQ(skin.alpha(), 1);

    field->setText(QStringLiteral("1"));
    settle();
    EXPECT_EQ(skin.currentState(), QStringLiteral("normal"));
    // Both the skin and the host must drop the prompt, or the host would go on writing to a label
    // that is no longer shown.
    EXPECT_FALSE(skin.promptDisplay());
    EXPECT_FALSE(field->part(QStringLiteral("promptDisplay")));

    // Text and enabled state change before one settle(), so the skin goes from normal straight to
    // disabledWithPrompt and has to make a prompt on the way.
    field->setText(QString());
    field->setEnabled(false);
    settle();
    EXPECT_EQ(skin.currentState(), QStringLiteral("disabledWithPrompt"));
    ASSERT_TRUE(skin.promptDisplay());
    EXPECT_NE(skin.promptDisplay(), first);
    EXPECT_EQ(skin.alpha(), 0.5);

    // Other profiles keep the prompt made with the skin.
    controller->setProfile(os::ui::Surface::DESKTOP);
    const auto desktop = input();
    // The label is there before any prompt text is set. It must remain the same object once a
    // prompt is shown and again once text hides it.
    const auto label = skinOf(*desktop).promptDisplay();
    ASSERT_TRUE(label);
    desktop->setPrompt(QStringLiteral("x"));
    settle();
    desktop->setText(QStringLiteral("y"));
    settle();
    EXPECT_EQ(skinOf(*desktop).promptDisplay(), label);
}

TEST_F(TextInputSkinTest, PaddingsAreHandedOnAndIosHidesThePromptWhenFocused)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = input();
    TextInputSkin& skin = skinOf(*field);
    EXPECT_FALSE(skin.paddingChangedFlag());
    field->setStyle(QStringLiteral("fontSize"), rt::Value(18.0));
    EXPECT_FALSE(skin.paddingChangedFlag()) << "a font size is no padding";
    field->setStyle(QStringLiteral("paddingLeft"), rt::Value(7.0));
    // The flag goes up as soon as the style is set and comes down in the validation that hands the
    // padding to the text, so it can be seen only between the two.
    EXPECT_TRUE(skin.paddingChangedFlag());
    settle();
    EXPECT_FALSE(skin.paddingChangedFlag());
    EXPECT_EQ(skin.textDisplay()->getStyle(QStringLiteral("paddingLeft")).toNumber(), 7);

    field->setStyle(QStringLiteral("showPromptWhenFocused"), rt::Value(true));
    settle();
    EXPECT_TRUE(field->getStyle(QStringLiteral("showPromptWhenFocused")).toBoolean()) << "not on iOS";
    os::kernel::core::Core::setOs(os::kernel::core::Core::IOS);
    // The system is switched behind the skin's back, so the pass that turns the style off has to
    // be asked for by hand.
    skin.invalidateProperties();
    settle();
    EXPECT_FALSE(field->getStyle(QStringLiteral("showPromptWhenFocused")).toBoolean());
}

TEST_F(TextInputSkinTest, MeasuringNeverTouchesTheUsersText)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = input(NAN, NAN);
    ASSERT_TRUE(field->editor());
    QStringList heard;
    // One listener serves the host's change event and both events of the text field, and keeps
    // their types so that a failure names what was heard. It is added before the text is set, so
    // setting text from code must stay silent as well.
    const auto record = rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); });
    field->addEventListener(rt::Event::CHANGE, record);
    auto* text = textField(*field);
    ASSERT_TRUE(text);
    text->addEventListener(tk::StyleableTextField::CHANGE, record);
    text->addEventListener(QStringLiteral("valueCommit"), record);
    field->setText(QStringLiteral("口令"));
    // Several passes, each with size and layout invalidated, so that a measure that swaps the text
    // only on a repeated pass would show up too.
    for (int pass = 0; pass < 3; ++pass) {
        field->skin()->invalidateSize();
        field->skin()->invalidateDisplayList();
        settle();
    }
    EXPECT_TRUE(heard.isEmpty()) << heard.join(u',').toStdString();
    EXPECT_EQ(text->text(), QStringLiteral("口令"));
    EXPECT_FALSE(field->editor()->isUndoAvailable()) << "the undo stack holds only what the user typed";
}

TEST_F(TextInputSkinTest, TheChromeTintLeavesTheBackgroundTextAndPromptAlone)
{
    const auto field = input();
    field->setPrompt(QStringLiteral("手机号"));
    field->setStyle(QStringLiteral("chromeColor"), rt::Value(0xDDCCBB));
    settle();
    TextInputSkin& skin = skinOf(*field);
    ASSERT_TRUE(skin.colorTransform());
    // Against 0xCC the red 0xDD is 0x11 higher and the blue 0xBB is 0x11 lower, so the tint has a
    // sign in each channel. The parts below carry the opposite red offset, and skin and part
    // together come to 0.
    EXPECT_EQ(skin.colorTransform()->redOffset, 0x11);
    EXPECT_EQ(skin.colorTransform()->blueOffset, -0x11);
    ASSERT_TRUE(skin.promptDisplay());
    // The prompt text was set above so that there is a label to check here along with the
    // background and the text.
    for (const auto& part : {std::static_pointer_cast<tk::DisplayObject>(skin.background()),
                             std::static_pointer_cast<tk::DisplayObject>(skin.textDisplay()),
                             std::static_pointer_cast<tk::DisplayObject>(skin.promptDisplay())}) {
        ASSERT_TRUE(part->colorTransform()) << part->id().toStdString();
        EXPECT_EQ(part->colorTransform()->redOffset, -0x11) << part->id().toStdString();
    }
    EXPECT_EQ(skin.blendMode(), QStringLiteral("normal"));
}

} // namespace
