// The toolkit's form controls beyond the text input: the numeric stepper
// and the text area.

#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/Button.h"
#include "tk/controls/NumericStepper.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/FocusEvent.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The clock is declared before the stage and so outlives it. Controls live under stage.root(), and
// one log collects their change and valueCommit events.
struct FormControlsTest : ::testing::Test {
    rt::TestClock clock;
    Stage stage{QSizeF(360, 640), 1};
    QStringList log;

    // Layout comes first and the clock's pending work second, so work that the layout queues also
    // runs before the test looks.
    void settle()
    {
        LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // The listeners are attached before the first settle(), so an event raised while the control
    // is first laid out would show in the log too.
    template <class T>
    std::shared_ptr<T> onStage()
    {
        auto control = rt::make<T>();
        stage.root()->addChild(control);
        for (const QString& type : {rt::Event::CHANGE, ComponentEvent::VALUE_COMMIT})
            control->addEventListener(type,
                                      rt::Listener::function([this](const rt::EventPtr& e) { log << e->type(); }));
        settle();
        return control;
    }
    // Works from the control's laid-out size, so it must have been through settle(); onStage()
    // sees to that.
    void click(UIComponent& control)
    {
        const QPointF centre = control.localToGlobal(QPointF(control.width() / 2, control.height() / 2));
        stage.root()->mouseDown(centre.x(), centre.y());
        stage.root()->mouseUp(centre.x(), centre.y());
        settle();
    }
    // Sends the key straight to the editor widget and returns when it has been handled, so no real
    // window or keyboard focus is needed.
    static void press(QWidget* editor, int key, const QString& text)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor, &event);
    }
};

TEST_F(FormControlsTest, AStepperStepsWithinItsRangeAndTellsUserSteps)
{
    const auto stepper = onStage<NumericStepper>();
    // The buttons are held by raw pointer, so they stay valid just as long as the stepper keeps
    // its parts.
    auto* up = stepper->partAs<Button>(QStringLiteral("incrementButton")).get();
    auto* down = stepper->partAs<Button>(QStringLiteral("decrementButton")).get();
    const auto field = stepper->partAs<TextInput>(QStringLiteral("textDisplay"));
    ASSERT_TRUE(up && down && field);
    stepper->setMaximum(2);
    click(*up);
    click(*up);
    // The value goes 0, 1, 2 and stays at 2. The third click logs nothing, and the user's steps
    // log "change" without "valueCommit".
    click(*up);
    EXPECT_EQ(stepper->value(), 2);
    EXPECT_EQ(field->text(), QStringLiteral("2"));
    EXPECT_EQ(log, (QStringList{"change", "change"})) << "a step past the maximum changes nothing";
    click(*down);
    EXPECT_EQ(stepper->value(), 1);

    log.clear();
    stepper->setValue(0);
    EXPECT_EQ(log, QStringList{"valueCommit"}) << "a value from the program is no user's change";
    // -5 is bounded to 0, which is already the value, so no second valueCommit follows.
    stepper->setValue(-5);
    EXPECT_EQ(stepper->value(), 0);
    EXPECT_EQ(log.size(), 1);

    field->setText(QStringLiteral("7"));
    // The text alone does not commit; the ENTER event does. 7 is brought down to the maximum of 2,
    // and the field is rewritten to match.
    field->dispatchEvent(rt::makeEvent<rt::Event>(TextInput::ENTER));
    EXPECT_EQ(stepper->value(), 2) << "a typed value is bounded as well";
    EXPECT_EQ(field->text(), QStringLiteral("2"));
    EXPECT_EQ(log.last(), QStringLiteral("change"));
}

TEST_F(FormControlsTest, ATextAreaKeepsWhatItsLimitAndLineSwitchAllow)
{
    const auto area = onStage<TextArea>();
    ASSERT_TRUE(area->editor());
    area->setMaxChars(3);
    area->setMultiline(false);
    press(area->editor(), Qt::Key_A, QStringLiteral("a"));
    // With multiline off the return is swallowed. It uses up none of the three characters, so "b"
    // and "c" still fit and "d" is the one refused.
    press(area->editor(), Qt::Key_Return, QStringLiteral("\r"));
    press(area->editor(), Qt::Key_B, QStringLiteral("b"));
    press(area->editor(), Qt::Key_C, QStringLiteral("c"));
    press(area->editor(), Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(area->text(), QStringLiteral("abc"));
    EXPECT_EQ(area->editor()->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(log, (QStringList{"change", "change", "change"})) << "one per edit that changed the text";

    log.clear();
    area->setMultiline(true);
    // Zero means no limit. The text set next has 3 characters, and the return typed later makes 4,
    // which the old limit of 3 would have refused.
    area->setMaxChars(0);
    area->setText(QStringLiteral("一\n二"));
    EXPECT_TRUE(log.isEmpty()) << "the program's text raises nothing";
    EXPECT_EQ(area->editor()->toPlainText(), QStringLiteral("一\n二"));
    // Puts the return after the last line, wherever setText() left the cursor.
    area->editor()->moveCursor(QTextCursor::End);
    press(area->editor(), Qt::Key_Return, QStringLiteral("\r"));
    // The key carries a carriage return, but the text stores a line feed.
    EXPECT_EQ(area->text(), QStringLiteral("一\n二\n"));
}

TEST_F(FormControlsTest, ATextAreaWhoseEditorTakesTheKeyboardHasTheStagesFocus)
{
    const auto area = onStage<TextArea>();
    ASSERT_TRUE(area->editor());
    QStringList heard;
    area->addEventListener(FocusEvent::FOCUS_IN,
                           rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    // The event is made by hand, so the test does not depend on the platform giving a window the
    // focus.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(area->editor(), &focus);
    // The stage's focus is the text area component, not the editor widget inside it that received
    // the event.
    EXPECT_EQ(stage.root()->focus(), area.get());
    EXPECT_EQ(heard, QStringList{FocusEvent::FOCUS_IN});
}

} // namespace
