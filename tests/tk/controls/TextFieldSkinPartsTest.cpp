// The text fields over a mobile skin's parts: a StyleableTextField that paints
// the text and follows the native editor's edits, caret and keys, the
// "…WithPrompt" skin states, the soft keyboard raised on focus, and the
// native editor taking the keys while its field has the stage's focus.

#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/skins/Skin.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"
#include "tk/text/StyleableTextField.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A skin in the manner of the mobile ones: a text field, a label prompt and
// the four states.
class FieldProbeSkin : public Skin {
    RT_OBJECT
public:
    FieldProbeSkin()
    {
        setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled")),
                   rt::make<State>(QStringLiteral("normalWithPrompt")),
                   rt::make<State>(QStringLiteral("disabledWithPrompt"))});
    }
    // Stays null until createChildren() runs. The tests look the field up by its part id through
    // fieldOf() instead.
    std::shared_ptr<StyleableTextField> field;

protected:
    void createChildren() override
    {
        Skin::createChildren();
        auto prompt = rt::make<Label>();
        prompt->setId(QStringLiteral("promptDisplay"));
        // No registerPart() call is made here: the ids set on the two elements are what the
        // control's part lookup goes by, so they must stay "promptDisplay" and "textDisplay".
        addElement(prompt);
        field = rt::make<StyleableTextField>();
        field->setId(QStringLiteral("textDisplay"));
        // Fills the skin, so the field gets the whole 200 by 60 box of onStage(). The focus test
        // at the end undoes the height to get a field shorter than its box.
        field->setPercentWidth(100);
        field->setPercentHeight(100);
        addElement(field);
    }
};

} // namespace

RT_DEFINE_CLASS(FieldProbeSkin, "tk.test::FieldProbeSkin", b)
{
    b.base<Skin>();
}

namespace {

class TextFieldSkinPartsTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    Stage stage{QSizeF(360, 640), 1};
    // What listen() recorded, in order of dispatch. It grows over the whole test, so a test with
    // several phases clears it between them.
    QStringList heard;

    // Puts a control of type T on the stage, with its skin built and laid out by the time it is
    // returned. The skin class is set before the control is added, so the settle() here already
    // works with the probe skin and its parts can be looked up at once.
    template <class T>
    std::shared_ptr<T> onStage()
    {
        auto control = rt::make<T>();
        control->setStyle(QStringLiteral("skinClass"), FieldProbeSkin::staticClass().value());
        control->setWidth(200);
        control->setHeight(60);
        stage.root()->addChild(control);
        settle();
        return control;
    }
    static std::shared_ptr<StyleableTextField> fieldOf(const SkinnableComponent& control)
    {
        return control.partAs<StyleableTextField>(QStringLiteral("textDisplay"));
    }
    // Logs an entry of type and text for the given events, and for key events also the key code
    // and caret: X typed into an empty field gives "keyDown x 88@1". The closure holds the field
    // by raw pointer, because a shared one stored in the field's own listener would keep the field
    // alive for good.
    void listen(const std::shared_ptr<StyleableTextField>& field, const QStringList& types)
    {
        for (const QString& type : types)
            field->addEventListener(type, rt::Listener::function([this, f = field.get()](const rt::EventPtr& e) {
                                        QString entry = e->type() + u' ' + f->text();
                                        // Only key events carry a code, so a change entry ends
                                        // after the text.
                                        if (const auto* key = dynamic_cast<const KeyboardEvent*>(e.get()))
                                            entry += u' ' + QString::number(key->keyCode) + u'@' +
                                                     QString::number(f->selectionActivePosition());
                                        heard << entry;
                                    }));
    }
    // Layout runs first, then the work waiting on the test clock. The tests call it before reading
    // a skin state, as the state is not expected to follow a setter at once.
    void settle()
    {
        LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // Sends one key press straight to the widget, past the stage's key routing. Delivery is
    // synchronous, so the result can be read on return, and the event may live on the stack
    // because sendEvent() takes no ownership. The text is what gets inserted; keys such as
    // Backspace and Up leave it empty.
    static void press(QWidget* editor, int qtKey, const QString& text = {})
    {
        QKeyEvent key(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor, &key);
    }
};

TEST_F(TextFieldSkinPartsTest, TheSkinStateCarriesThePromptWhileTheTextIsEmpty)
{
    const auto input = onStage<TextInput>();
    ASSERT_TRUE(input->editor());
    ASSERT_TRUE(fieldOf(*input));
    EXPECT_EQ(input->skin()->currentState(), QStringLiteral("normal")) << "no prompt, no prompt state";
    input->setPrompt(QStringLiteral("用户名"));
    settle();
    EXPECT_EQ(input->skin()->currentState(), QStringLiteral("normalWithPrompt"));
    input->setEnabled(false);
    settle();
    EXPECT_EQ(input->skin()->currentState(), QStringLiteral("disabledWithPrompt"));
    // Not settled on its own: the next settle() covers both the enabling and the typed character,
    // so the state goes from "disabledWithPrompt" to "normal" in one observed step.
    input->setEnabled(true);
    press(input->editor(), Qt::Key_A, QStringLiteral("a"));
    settle();
    EXPECT_EQ(input->skin()->currentState(), QStringLiteral("normal"));
    // Deletes the only character, which makes the text empty again and brings the prompt state
    // back.
    press(input->editor(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(input->skin()->currentState(), QStringLiteral("normalWithPrompt"));

    // Focused, the prompt stays away where the style says so.
    input->setStyle(QStringLiteral("showPromptWhenFocused"), rt::Value(false));
    // The text is empty and the prompt is set, so focus is the only thing that can take the prompt
    // state away here, and dropping it must restore that state.
    stage.root()->setFocus(input);
    settle();
    EXPECT_EQ(input->skin()->currentState(), QStringLiteral("normal"));
    stage.root()->setFocus(nullptr);
    settle();
    EXPECT_EQ(input->skin()->currentState(), QStringLiteral("normalWithPrompt"));
}

TEST_F(TextFieldSkinPartsTest, TheTextFieldFollowsTheUsersEditsAndTheProgramsText)
{
    const auto input = onStage<TextInput>();
    const auto field = fieldOf(*input);
    ASSERT_TRUE(input->editor() && field);
    listen(field, {StyleableTextField::CHANGE});
    press(input->editor(), Qt::Key_A, QStringLiteral("a"));
    press(input->editor(), Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    EXPECT_EQ(field->selectionActivePosition(), 2);
    // The text is read back with no settle() between: the control hands it to the field within the
    // call.
    input->setText(QStringLiteral("set"));
    EXPECT_EQ(field->text(), QStringLiteral("set"));
    EXPECT_EQ(heard, QStringList({QStringLiteral("change a"), QStringLiteral("change ab")}))
        << "the program's text is no edit of the user";
    input->setEditable(false);
    EXPECT_FALSE(field->editable());

    const auto area = onStage<TextArea>();
    const auto areaField = fieldOf(*area);
    ASSERT_TRUE(area->editor() && areaField);
    EXPECT_TRUE(areaField->multiline());
    // The log still holds the input's two changes. Both fields write into the same list, so it is
    // emptied before the area is tested.
    heard.clear();
    listen(areaField, {StyleableTextField::CHANGE, KeyboardEvent::KEY_DOWN});
    press(area->editor(), Qt::Key_X, QStringLiteral("x"));
    press(area->editor(), Qt::Key_Return, QStringLiteral("\r"));
    // Up edits nothing, so it adds a keyDown entry but no change. The caret stood at 2, at the
    // start of the empty second line, and moves to the start of the first, which is 0.
    press(area->editor(), Qt::Key_Up);
    // Each key reaches the field once the editor applied it: the caret has moved already.
    EXPECT_EQ(heard,
              QStringList({QStringLiteral("change x"), QStringLiteral("keyDown x 88@1"), QStringLiteral("change x\n"),
                           QStringLiteral("keyDown x\n 13@2"), QStringLiteral("keyDown x\n 38@0")}));
    // The Return press carried "\r", while the control's text holds the line break as "\n".
    EXPECT_EQ(area->text(), QStringLiteral("x\n"));
}

TEST_F(TextFieldSkinPartsTest, FocusRaisesTheSoftKeyboardUnlessAListenerPreventsIt)
{
    const auto area = onStage<TextArea>();
    const auto field = fieldOf(*area);
    ASSERT_TRUE(field);
    // The logged names end in a space because the entry appends the field's text, which is empty
    // throughout this test.
    listen(field, {SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING, SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                   SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE});
    stage.root()->setFocus(area);
    stage.root()->setFocus(nullptr);
    EXPECT_EQ(heard, QStringList({QStringLiteral("softKeyboardActivating "), QStringLiteral("softKeyboardActivate "),
                                  QStringLiteral("softKeyboardDeactivate ")}));

    heard.clear();
    // Added beside the logging listener, which stays in place, so the activating event is still
    // recorded in the second round. Once it is prevented, neither the activation nor, on losing
    // focus, the deactivation may follow.
    field->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                            rt::Listener::function([](const rt::EventPtr& e) { e->preventDefault(); }));
    stage.root()->setFocus(area);
    stage.root()->setFocus(nullptr);
    EXPECT_EQ(heard, QStringList({QStringLiteral("softKeyboardActivating ")}));
}

TEST_F(TextFieldSkinPartsTest, TheStagesFocusHandsTheKeysToTheAreasEditorWithTheCaretAfterTheText)
{
    // The field is as tall as its text: a tap on the box below it focuses
    // the area through the stage, not the editor.
    const auto area = onStage<TextArea>();
    // Drops the 100 percent height the skin gave the field, so that it takes the height of its
    // text.
    fieldOf(*area)->setPercentHeight(NAN);
    area->setText(QStringLiteral("ab"));
    // Qt gives a widget the keyboard focus only in a shown, active window, so the test needs both
    // calls and the event processing below before hasFocus() can mean anything.
    stage.show();
    stage.window()->activateWindow();
    settle();
    QApplication::processEvents();
    QPlainTextEdit* editor = area->editor();
    ASSERT_TRUE(editor && editor->isVisible());
    // The window's activation may have focused its only editor.
    stage.root()->setFocus(nullptr);
    // The starting point has to be an unfocused editor, or the focus check after the next call
    // would prove nothing.
    ASSERT_FALSE(editor->hasFocus());

    stage.root()->setFocus(area);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->textCursor().position(), 2);
    // A focus listener that rewrites the text leaves the caret after it.
    area->setText(QStringLiteral(" ab"));
    EXPECT_EQ(editor->textCursor().position(), 3);
    EXPECT_EQ(fieldOf(*area)->selectionActivePosition(), 3);
    // Goes to whichever widget has the focus rather than to the editor by name, so the "c" reaches
    // the area only if the focus was really handed over. It lands at caret 3, after " ab".
    press(QApplication::focusWidget(), Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(area->text(), QStringLiteral(" abc"));

    stage.root()->setFocus(nullptr);
    EXPECT_FALSE(editor->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), stage.window()) << "keys go back to the stage's window";
    // Set while unfocused, the text keeps the editor's own caret.
    area->setText(QStringLiteral("xyz"));
    // Contrast with the focused case above: there the caret was put after the new text, here it
    // stays at the start of "xyz".
    EXPECT_EQ(editor->textCursor().position(), 0);
}

} // namespace
