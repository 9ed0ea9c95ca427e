// The flat text area skin on mobile profiles: the iOS right margins, the
// measure, the field grown with its text inside the scrolled group, the
// caret kept in view as the user types and moves it, the caret's bounds
// reported, the iOS shrink and grow around the soft keyboard, the prompt's
// place; and on other profiles the two styles handed on.

#include "os/ui/skin/flat/TextAreaSkin.h"

#include "os/kernel/core/Core.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/controls/TextArea.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/events/CaretBoundsChangeEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/StyleableTextField.h"

#include <QPlainTextEdit>
#include <QTextCursor>

using os::ui::skin::flat::TextAreaSkin;

namespace {

// Numbered lines, none wrapping at the widths used here.
QString lines(int count)
{
    QStringList all;
    for (int i = 0; i < count; ++i)
        all << QStringLiteral("line %1").arg(i);
    // The break goes between entries only, so lines(3) has three lines and no empty fourth, and
    // the last line of lines(20) has index 19. Tests count on this when they name a line by its
    // index.
    return all.join(u'\n');
}

// Each test gets a 360 by 640 stage and a clock that moves only when settle() runs it. The usual
// order is profile() and, where it matters, the operating system first, then area(), then text or
// styles, then settle() before any size or scroll position is read.
class TextAreaSkinTest : public uitest::UiTest {
protected:
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    // Filled by the listener that area() adds to each skin it builds. Text set after area() can
    // add entries too, so a test that counts reports clears the list just before the step it
    // checks.
    std::vector<std::shared_ptr<tk::CaretBoundsChangeEvent>> reports;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        tk::Fonts::registerFonts();
        stage = std::make_unique<tk::Stage>(QSizeF(360, 640), 1);
    }
    void TearDown() override
    {
        // The stage and the fields on it go before the controller whose profile they were laid out
        // under. The shared instance is reset even if profile() was not called, so no profile
        // chosen here reaches the next test.
        stage.reset();
        controller.reset();
        os::ui::mvc::ApplicationController::resetInstance();
        uitest::UiTest::TearDown();
    }
    void profile(const QString& name)
    {
        // Made on the first call and kept, so a second call changes the profile of the same
        // controller. A test that skips this helper runs without a controller from the fixture.
        if (!controller)
            controller = rt::make<os::ui::mvc::ApplicationController>();
        controller->setProfile(name);
    }
    // NAN for a width or height leaves that size unset, so the skin's measure or a percent size
    // decides it. With the default arguments the inner area is 200 - 8 = 192 wide and 100 - 8 = 92
    // high, numbers the tests below rely on.
    std::shared_ptr<tk::TextArea> area(double width = 200, double height = 100, double paddings = 4)
    {
        auto field = rt::make<tk::TextArea>();
        field->setStyle(QStringLiteral("skinClass"), TextAreaSkin::staticClass().value());
        field->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        field->setStyle(QStringLiteral("fontSize"), rt::Value(14.0));
        for (const char* side : {"paddingLeft", "paddingTop", "paddingRight", "paddingBottom"})
            field->setStyle(QString::fromLatin1(side), rt::Value(paddings));
        if (!std::isnan(width))
            field->setWidth(width);
        if (!std::isnan(height))
            field->setHeight(height);
        stage->root()->addChild(field);
        // The next call dereferences the skin, so the field must be validated first. It also means
        // that whatever the skin reports during this first layout is missing from the list, since
        // the listener is added afterwards.
        settle();
        skinOf(*field).addEventListener(tk::CaretBoundsChangeEvent::CARET_BOUNDS_CHANGE,
                                        rt::Listener::function([this](const rt::EventPtr& e) {
                                            reports.push_back(std::dynamic_pointer_cast<tk::CaretBoundsChangeEvent>(e));
                                        }));
        return field;
    }
    // The casts are to references, so a field with another skin or text display throws
    // std::bad_cast and fails the test at once instead of going on with a null pointer.
    static TextAreaSkin& skinOf(const tk::TextArea& field) { return dynamic_cast<TextAreaSkin&>(*field.skin()); }
    static tk::StyleableTextField& textOf(const tk::TextArea& field)
    {
        return dynamic_cast<tk::StyleableTextField&>(*skinOf(field).textDisplay());
    }
    static tk::Group& groupOf(const tk::TextArea& field) { return *skinOf(field).textDisplayGroup(); }
    void settle()
    {
        // Layout runs before the clock, so work that the layout puts off to the clock is also done
        // by the time a test looks at the result.
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // A caret move the user made with an arrow key.
    void arrow(tk::StyleableTextField& text, int caret, std::uint32_t key)
    {
        // The selection is set before the key event goes out, so the skin hears of the key with
        // the caret already at its new place.
        text.selectRange(caret, caret);
        text.dispatchEvent(rt::makeEvent<tk::KeyboardEvent>(tk::KeyboardEvent::KEY_DOWN, true, false, 0, key));
        settle();
    }
    // What the user types in the native editor at a place.
    void type(tk::TextArea& field, int position, const QString& typed)
    {
        ASSERT_TRUE(field.editor());
        // textCursor() gives a copy, so the moved cursor must be set back on the editor before it
        // counts. The insertion then goes through the editor's document as an edit of its own and
        // leaves the caret behind the new text.
        QTextCursor cursor = field.editor()->textCursor();
        cursor.setPosition(position);
        field.editor()->setTextCursor(cursor);
        field.editor()->textCursor().insertText(typed);
        settle();
    }
    // The index of the first character of a line.
    static int lineStart(const tk::StyleableTextField& text, int line)
    {
        for (int i = 0; i <= static_cast<int>(text.text().size()); ++i)
            if (text.getLineIndexOfChar(i) == line)
                return i;
        return -1;
    }
};

TEST_F(TextAreaSkinTest, IosRightMarginsFollowTheDensities)
{
    const struct {
        // Only a runtime density of 320 changes the margin here, and then the application's
        // density decides: 9.4 at 160, 19 at 320. Runtime densities of 0 and 480 give the same
        // 20.6 as 160.
        double runtime, application, margin;
    } cases[] = {{320, 160, 9.4}, {320, 320, 19}, {160, 160, 20.6}, {0, 160, 20.6}, {480, 160, 20.6}};
    for (const auto& c : cases)
        EXPECT_EQ(TextAreaSkin::iosRightMarginFor(c.runtime, c.application), c.margin)
            << c.runtime << " / " << c.application;

    profile(os::ui::Surface::MOBILE);
    os::kernel::core::Core::setOs(os::kernel::core::Core::IOS);
    EXPECT_EQ(textOf(*area()).rightMargin(), 20.6) << "no runtime density exposed";
    // The margin is read from a second field built after the switch, not from the first one, which
    // stays on the stage.
    os::kernel::core::Core::setOs(QStringLiteral("android"));
    EXPECT_EQ(textOf(*area()).rightMargin(), 0) << "elsewhere the paddings alone";
}

TEST_F(TextAreaSkinTest, MeasuresTheDefaultWidthAndTheTextsHeightWithPaddings)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = area(200, NAN, 5);
    field->setText(lines(3));
    settle();
    TextAreaSkin& skin = skinOf(*field);
    const auto& text = textOf(*field);
    // The measure is the default width even though the field was given 200. The set width shows up
    // only in the layout, as the 200 last laid out and the inner 200 - 5 - 5 = 190.
    EXPECT_EQ(skin.measuredWidth(), 240);
    EXPECT_EQ(skin.measuredHeight(), text.measuredTextHeight() + 10);
    EXPECT_EQ(skin.oldUnscaledWidth, 200);
    EXPECT_EQ(text.width(), 190) << "the inner width";
    EXPECT_EQ(text.x(), 5);
    EXPECT_EQ(text.y(), 5);
}

TEST_F(TextAreaSkinTest, TheFieldIsAsTallAsItsTextAndTheGroupScrollsIt)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = area();
    auto& text = textOf(*field);
    auto& group = groupOf(*field);
    EXPECT_EQ(text.height(), 92) << "short text: the inner height";

    field->setText(lines(20));
    settle();
    EXPECT_EQ(text.height(), text.measuredTextHeight());
    EXPECT_EQ(text.minHeight(), text.height());
    // The paddings count as content: 4 above and 4 below the text. The group itself keeps its
    // height of 100, and the difference between the two is the range it can scroll.
    EXPECT_EQ(group.contentHeight(), text.height() + 8);
    EXPECT_EQ(group.height(), 100);

    // The field scrolled by itself goes back at once: the group scrolls.
    text.setScrollV(3);
    // No settle() stands between the two lines, so the field must be put back within the call
    // itself. Line positions of the field start at 1, which is its top.
    EXPECT_EQ(text.scrollV(), 1);
}

TEST_F(TextAreaSkinTest, TypingANewLineAtTheEndScrollsToTheBottom)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = area();
    field->setText(lines(20));
    settle();
    auto& text = textOf(*field);
    auto& group = groupOf(*field);
    EXPECT_EQ(group.verticalScrollPosition(), 0);
    const int end = static_cast<int>(text.text().size());
    type(*field, end, QStringLiteral("\n"));
    EXPECT_EQ(text.selectionActivePosition(), end + 1);
    EXPECT_GT(group.verticalScrollPosition(), 0);
    EXPECT_EQ(group.verticalScrollPosition(), group.contentHeight() - group.height());
    EXPECT_EQ(group.contentHeight(), text.measuredTextHeight() + 8);
    EXPECT_EQ(text.text().size(), end + 1) << "only the user's new line";
    EXPECT_EQ(field->text(), text.text());
}

// A redraw that sets a part's constraints to what they were must not ask for
// another measure: an area whose height follows its parent settles.
TEST_F(TextAreaSkinTest, APercentSizedAreaSettlesAfterEachKeystroke)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = area(NAN, NAN);
    field->setPercentWidth(100);
    field->setPercentHeight(100);
    field->setText(lines(200));
    settle();
    const int unsettled = tk::LayoutManager::getInstance().unsettledCount();
    type(*field, 30, QStringLiteral("x"));
    type(*field, static_cast<int>(field->text().size()), QStringLiteral("\n"));
    EXPECT_EQ(tk::LayoutManager::getInstance().unsettledCount(), unsettled);
}

TEST_F(TextAreaSkinTest, ArrowKeysBringTheCaretsLineIntoView)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = area();
    field->setText(lines(20));
    settle();
    auto& text = textOf(*field);
    auto& group = groupOf(*field);

    // A line just below the view: scrolled by exactly its overhang.
    const int below = text.getLineIndexAtPoint(2, 100);
    ASSERT_GT(below, 0);
    const auto bounds = text.getCharBoundaries(lineStart(text, below));
    ASSERT_TRUE(bounds);
    const double viewBottom = 0 + 100 - 8;
    ASSERT_GT(bounds->bottom(), viewBottom);
    arrow(text, lineStart(text, below), tk::Keyboard::DOWN);
    EXPECT_DOUBLE_EQ(group.verticalScrollPosition(), bounds->bottom() - viewBottom);

    // The last line: the text's bottom and the paddings meet the group's bottom.
    arrow(text, lineStart(text, 19), tk::Keyboard::DOWN);
    // This is the end of the group's range, content height less group height. The line before was
    // brought in by its overhang alone, without the room for the paddings that the last line gets.
    EXPECT_DOUBLE_EQ(group.verticalScrollPosition(), text.measuredTextHeight() + 8 - group.height());

    // Line 0: to the top.
    arrow(text, 0, tk::Keyboard::UP);
    EXPECT_EQ(group.verticalScrollPosition(), 0);
}

TEST_F(TextAreaSkinTest, TypingWithinALineMeasuresNothing)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = area(200, NAN);
    field->setText(lines(3));
    settle();
    auto& text = textOf(*field);
    TextAreaSkin& skin = skinOf(*field);
    const double height = skin.measuredHeight();
    // The line stays far narrower than the inner 192, so it does not wrap and the height cannot
    // change. The break typed next at the same place splits it in two.
    type(*field, 2, QStringLiteral("xy"));
    EXPECT_EQ(skin.measuredHeight(), height) << "same height";
    type(*field, 2, QStringLiteral("\n"));
    EXPECT_GT(skin.measuredHeight(), height) << "a new line: measured again";

    // With explicit line breaks a wider text alone measures again.
    field->setStyle(QStringLiteral("lineBreak"), rt::Value(QStringLiteral("explicit")));
    settle();
    // Taken after the settle, so it is the width with wrapping already off. The 17 characters
    // typed next make the first line the widest, which is what has to trigger the new measure.
    const double width = text.measuredTextWidth();
    type(*field, 1, QStringLiteral("wider than before"));
    EXPECT_GT(text.measuredTextWidth(), width);
    EXPECT_EQ(text.width(), text.measuredTextWidth()) << "the field takes its natural width";
}

TEST_F(TextAreaSkinTest, CaretBoundsAreReportedWhenTheirLineChanges)
{
    profile(os::ui::Surface::MOBILE);
    const auto field = area();
    field->setText(lines(20));
    settle();
    auto& text = textOf(*field);
    // Setting the text may have reported the caret already; those entries would spoil the counts
    // below.
    reports.clear();
    arrow(text, lineStart(text, 2), tk::Keyboard::DOWN);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0]->oldCaretBounds) << "the first layout reported the caret at the start";
    ASSERT_TRUE(reports[0]->newCaretBounds);
    const QRectF first = *reports[0]->newCaretBounds;
    // In the skin's coordinates: the field sits at the paddings.
    EXPECT_DOUBLE_EQ(first.top(), text.getCharBoundaries(lineStart(text, 2))->top() + 4);

    arrow(text, lineStart(text, 2) + 2, tk::Keyboard::RIGHT);
    EXPECT_EQ(reports.size(), 1u) << "same line: no report";
    arrow(text, lineStart(text, 3), tk::Keyboard::DOWN);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]->oldCaretBounds, first);
    EXPECT_TRUE(reports[1]->bubbles());

    // The keyboard coming up with a rectangle reports the caret; without one it does not.
    text.requestSoftKeyboard(QRectF());
    EXPECT_EQ(reports.size(), 2u);
    // The keyboard is put away first so that the second request brings it up afresh. The caret has
    // not moved since, so the third report comes from the keyboard alone, and the total shows that
    // dismissing adds none.
    text.dismissSoftKeyboard();
    text.requestSoftKeyboard(QRectF(0, 400, 360, 240));
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(TextAreaSkinTest, IosShrinksWhileTheKeyboardIsUpAndGrowsBackOnTheSameLine)
{
    profile(os::ui::Surface::MOBILE);
    os::kernel::core::Core::setOs(os::kernel::core::Core::IOS);
    const auto field = area();
    field->setText(lines(20));
    settle();
    auto& text = textOf(*field);
    auto& group = groupOf(*field);
    TextAreaSkin& skin = skinOf(*field);
    // Scrolled to show line 5 first.
    const double lineTop = text.getCharBoundaries(lineStart(text, 5))->top();
    // The group's position is the only record of what the user sees while the field is tall.
    // Shrinking has to turn it into a line of the field, and growing has to turn that line back
    // into a group position.
    group.setVerticalScrollPosition(lineTop);
    settle();

    text.requestSoftKeyboard(QRectF(0, 400, 360, 240));
    settle();
    EXPECT_FALSE(skin.textDisplayTall());
    EXPECT_EQ(text.height(), 92) << "the inner height";
    EXPECT_EQ(group.verticalScrollPosition(), 0);
    // Field positions count from 1, so line index 5 is position 6. The group goes to 0 at the same
    // time, or the text would be scrolled twice.
    EXPECT_EQ(text.scrollV(), 6) << "the field shows line 5 first";
    text.setScrollV(8);
    EXPECT_EQ(text.scrollV(), 8) << "the field scrolls itself on iOS";

    text.dismissSoftKeyboard();
    settle();
    EXPECT_TRUE(skin.textDisplayTall());
    EXPECT_EQ(text.scrollV(), 1);
    EXPECT_EQ(text.height(), text.measuredTextHeight());
    EXPECT_DOUBLE_EQ(group.verticalScrollPosition(), text.getCharBoundaries(lineStart(text, 7))->top());

    // A keyboard notice prevented earlier shrinks nothing.
    text.addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                          rt::Listener::function([](const rt::EventPtr& e) { e->preventDefault(); }));
    // The same rectangle shrank the field above, so the prevented event is the only difference.
    text.requestSoftKeyboard(QRectF(0, 400, 360, 240));
    settle();
    EXPECT_TRUE(skin.textDisplayTall());
}

TEST_F(TextAreaSkinTest, APromptFillsTheInnerAreaAndLeavesTheField)
{
    profile(os::ui::Surface::MOBILE);
    // Paddings of 6 on both sides leave 200 - 12 = 188 by 100 - 12 = 88 for the prompt.
    const auto field = area(200, 100, 6);
    field->setPrompt(QStringLiteral("说点什么"));
    settle();
    TextAreaSkin& skin = skinOf(*field);
    EXPECT_EQ(skin.currentState(), QStringLiteral("normalWithPrompt"));
    const auto& prompt = skin.promptDisplay();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->x(), 6);
    EXPECT_EQ(prompt->y(), 6);
    EXPECT_EQ(prompt->width(), 188);
    EXPECT_EQ(prompt->height(), 88);
}

TEST_F(TextAreaSkinTest, OtherProfilesHandOnLineBreakAndVerticalAlign)
{
    profile(os::ui::Surface::DESKTOP);
    const auto field = area();
    TextAreaSkin& skin = skinOf(*field);
    ASSERT_TRUE(skin.scroller());
    EXPECT_EQ(skin.scroller()->getStyle(QStringLiteral("minViewportInset")).toNumber(), 1);
    // Both styles are set on the field after its skin exists, so they have to pass down during the
    // next validation and not only when the parts are made.
    field->setStyle(QStringLiteral("lineBreak"), rt::Value(QStringLiteral("explicit")));
    field->setStyle(QStringLiteral("verticalAlign"), rt::Value(QStringLiteral("bottom")));
    settle();
    EXPECT_EQ(skin.textDisplay()->getStyle(QStringLiteral("lineBreak")).toString(), QStringLiteral("explicit"));
    EXPECT_EQ(skin.textDisplay()->getStyle(QStringLiteral("verticalAlign")).toString(), QStringLiteral("bottom"));
    EXPECT_EQ(skin.promptDisplay()->getStyle(QStringLiteral("verticalAlign")).toString(), QStringLiteral("bottom"));
}

TEST_F(TextAreaSkinTest, ATextScrolledToItsCaretLooksRight)
{
    // Replaces the stage from SetUp before the field is added. The field of 240 by 120 at (10, 10)
    // leaves an even border of 10 in the 260 by 140 picture.
    stage = std::make_unique<tk::Stage>(QSizeF(260, 140), 1);
    profile(os::ui::Surface::MOBILE);
    const auto field = area(240, 120, 6);
    field->move(10, 10);
    field->setStyle(QStringLiteral("backgroundColor"), rt::Value(0xFFFFFF));
    field->setStyle(QStringLiteral("borderVisible"), rt::Value(true));
    field->setText(lines(12));
    settle();
    auto& text = textOf(*field);
    arrow(text, lineStart(text, 9), tk::Keyboard::DOWN);
    // Makes sure the picture shows a scrolled text before it is compared with the stored one.
    EXPECT_GT(groupOf(*field).verticalScrollPosition(), 0);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage->renderToImage(),
                                    QStringLiteral("flat_text_area_caret"));
}

TEST_F(TextAreaSkinTest, TheChromeTintLeavesTheScrollerAloneAndTheFocusRingTheText)
{
    const auto field = area();
    field->setStyle(QStringLiteral("chromeColor"), rt::Value(0xBBCCDD));
    settle();
    TextAreaSkin& skin = skinOf(*field);
    ASSERT_TRUE(skin.colorTransform());
    // The blue part of 0xBBCCDD is 0xDD, which is 0x11 above 0xCC. A part that must keep its
    // colours carries the opposite offset, so the two add up to 0.
    EXPECT_EQ(skin.colorTransform()->blueOffset, 0x11);
    for (const auto& part : {std::static_pointer_cast<tk::DisplayObject>(skin.background()),
                             std::static_pointer_cast<tk::DisplayObject>(skin.scroller())}) {
        ASSERT_TRUE(part->colorTransform()) << part->id().toStdString();
        EXPECT_EQ(part->colorTransform()->blueOffset, -0x11) << part->id().toStdString();
    }
    // The text lies inside the scroller, whose offset already cancels the tint; one of its own
    // would shift the colours a second time.
    EXPECT_FALSE(skin.textDisplay()->colorTransform()) << "undone with the scroller that holds it";

    ASSERT_TRUE(skin.textDisplay()->visible());
    // The text is hidden only between the two capture calls, so each begin needs its end or the
    // field would stay blank.
    EXPECT_TRUE(skin.beginFocusCapture());
    EXPECT_FALSE(skin.textDisplay()->visible());
    EXPECT_TRUE(skin.endFocusCapture());
    EXPECT_TRUE(skin.textDisplay()->visible());
}

} // namespace
