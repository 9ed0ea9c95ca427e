// The text field and the check box: keys through the stage's routing, the
// events a user edit raises and a program's set does not, the password mode
// that never paints its characters, and the toggle of the check box.

#include "tk/controls/TextInput.h"

#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/controls/CheckBox.h"
#include "tk/core/Stage.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/native/NativeOverlay.h"
#include "tk/skins/CheckBoxSkin.h"
#include "tk/text/Label.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using namespace tk;

namespace {

class TextInputTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    Stage stage{QSizeF(360, 640), 1};
    // Entries of event type and text from the fields made by addField(), such as "change ab". The
    // check box test writes its own "change on" and "change off" here.
    QStringList log;

    // Adds a settled field whose change and enter events go to the log. As the logging closure is
    // stored in the field itself, it keeps only a raw pointer to it; an owning one would form a
    // cycle and the field could not be released.
    TextInputPtr addField(double x = 10, double y = 10)
    {
        auto field = rt::make<TextInput>();
        field->setX(x);
        field->setY(y);
        stage.root()->addChild(field);
        for (const QString& type : {rt::Event::CHANGE, TextInput::ENTER})
            field->addEventListener(type, rt::Listener::function([this, f = field.get()](const rt::EventPtr& e) {
                                        log.append(e->type() + u' ' + f->text());
                                    }));
        settle();
        return field;
    }
    // The layout manager is one shared instance, not this stage's own, so this also serves the
    // field that a later test places on a second stage.
    void settle()
    {
        LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // A key as the stage's window would hand it on (no native press behind it).
    void stageKey(std::uint32_t keyCode, char16_t charCode = 0) { stage.root()->keyDown(keyCode, charCode); }
    // A key pressed in the native editor itself.
    static void nativeKey(QLineEdit* editor, int qtKey, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor, &press);
    }
};

// Runs the same five keys by both routes and expects identical text, events and key codes. A key
// pressed in the editor must be dispatched on the stage and still edit only once.
TEST_F(TextInputTest, KeysFromTheStageAndFromTheEditorEditOnceAndRaiseChangePerEdit)
{
    QStringList heard;
    stage.root()->addEventListener(KeyboardEvent::KEY_DOWN, rt::Listener::function([&](const rt::EventPtr& e) {
                                       heard.append(QString::number(static_cast<KeyboardEvent&>(*e).keyCode));
                                   }));
    for (const bool native : {false, true}) {
        SCOPED_TRACE(native ? "native presses" : "stage keys");
        // Both rounds share the log and the stage, so the lists are emptied first and the field is
        // removed at the end of the round.
        log.clear();
        heard.clear();
        const auto field = addField();
        ASSERT_TRUE(field->editor());
        // Keys given to the stage root go to the component with the focus, so the stage round
        // depends on this.
        stage.root()->setFocus(field);
        const auto type = [&](std::uint32_t code, char16_t ch, int qtKey) {
            if (native)
                nativeKey(field->editor(), qtKey, ch ? QString(QChar(ch)) : QString());
            else
                stageKey(code, ch);
        };
        type(Keyboard::A, u'a', Qt::Key_A);
        type(Keyboard::A + 1, u'b', Qt::Key_B);
        type(Keyboard::BACKSPACE, 8, Qt::Key_Backspace);
        type(Keyboard::C, u'c', Qt::Key_C);
        type(Keyboard::ENTER, 13, Qt::Key_Return);
        EXPECT_EQ(field->text(), "ac");
        // Backspace counts as an edit and takes "ab" back to "a". Enter raises its own event with
        // the text unchanged, so five keys give four changes and one enter.
        EXPECT_EQ(log, (QStringList{"change a", "change ab", "change a", "change ac", "enter ac"}));
        EXPECT_EQ(heard, (QStringList{"65", "66", "8", "67", "13"})) << "every key is dispatched on the stage once";
        // The caret stands after the second and last character of "ac".
        EXPECT_EQ(field->selectionActivePosition(), 2);

        field->setText("程序");
        EXPECT_EQ(field->editor()->text(), "程序");
        EXPECT_EQ(log.size(), 5) << "a program's set raises no change";
        stage.root()->removeChild(field);
    }
}

TEST_F(TextInputTest, APreventedKeyNeverReachesTheEditor)
{
    const auto field = addField();
    stage.root()->setFocus(field);
    // Prevents X alone. The Y sent afterwards must still arrive, which shows that the listener
    // stops one key and not the whole route.
    stage.root()->addEventListener(KeyboardEvent::KEY_DOWN, rt::Listener::function([](const rt::EventPtr& e) {
                                       if (static_cast<KeyboardEvent&>(*e).keyCode == Keyboard::X)
                                           e->preventDefault();
                                   }),
                                   true);
    // X is tried by both routes, since a native press starts in the editor and could otherwise be
    // applied there before the stage's listeners have had their say.
    nativeKey(field->editor(), Qt::Key_X, "x");
    stageKey(Keyboard::X, u'x');
    nativeKey(field->editor(), Qt::Key_Y, "y");
    EXPECT_EQ(field->text(), "y");
}

TEST_F(TextInputTest, LimitsEditabilityAndSelectionReachTheEditor)
{
    const auto field = addField();
    stage.root()->setFocus(field);
    field->setMaxChars(2);
    // The range covers the literal's terminating zero as well, which the check inside the loop
    // skips. The key code is the letter's distance from 'a' added to the code of A.
    for (const char16_t ch : u"abc")
        if (ch)
            stageKey(Keyboard::A + (ch - u'a'), ch);
    EXPECT_EQ(field->text(), "ab");
    // Selects from 0 to 2 with the caret at the far end, so the anchor reads 0 and the active
    // position 2.
    field->selectRange(0, 2);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionActivePosition(), 2);
    // The text is already at its limit of two characters, yet this key is accepted: it replaces
    // both, leaving one.
    stageKey(Keyboard::Z, u'z');
    EXPECT_EQ(field->text(), "z") << "typing replaces the selection";
    field->setEditable(false);
    stageKey(Keyboard::Z - 1, u'y');
    stageKey(Keyboard::BACKSPACE, 8);
    EXPECT_EQ(field->text(), "z");
    // The refused "c" and the two keys sent while the field was not editable raise no change, so
    // three entries remain out of six keys.
    EXPECT_EQ(log, (QStringList{"change a", "change ab", "change z"}));
}

TEST_F(TextInputTest, TheRestrictionDropsWhatTheUserMayNotEnter)
{
    const auto field = addField();
    stage.root()->setFocus(field);
    field->setRestrict("0-9");
    field->setMaxChars(4);
    stageKey(Keyboard::NUMBER_0 + 1, u'1');
    stageKey(Keyboard::A, u'a');
    nativeKey(field->editor(), Qt::Key_2, "2");
    nativeKey(field->editor(), Qt::Key_Minus, "-");
    // An insert into the editor is filtered like typing, and before the limit is applied. The text
    // is "12", so "3x4y5" is reduced to "345" and only "34" fits under four characters.
    field->editor()->insert("3x4y5");
    EXPECT_EQ(field->text(), "1234") << "letters and signs dropped, the rest kept up to the limit";
    // The digits-only restriction is still in force here. It binds what the user enters, not what
    // the program sets.
    field->setText("ab");
    EXPECT_EQ(field->text(), "ab") << "a program's text is kept";
    field->setRestrict("");
    field->editor()->insert("c");
    EXPECT_EQ(field->text(), "abc");

    struct Case {
        const char* restrict;
        const char* typed;
        const char* kept;
    };
    // Patterns run against the filter alone, with no field or length limit involved. A leading "^"
    // starts from everything and takes characters out; a later one takes them out of what came
    // before, so "a-z^m" turns "lmn" into "ln". The escaped hyphen stands for itself, so "-1+2"
    // loses only the plus. A lone "^" removes nothing.
    for (const Case& c : std::initializer_list<Case>{
             {"^0-9", "a1b2", "ab"}, {"a-z^m", "lmn", "ln"}, {"\\-0-9", "-1+2", "-12"}, {"^", "a1", "a1"}})
        EXPECT_EQ(CharacterRestriction(c.restrict).filter(c.typed), c.kept) << c.restrict;
}

TEST_F(TextInputTest, TheKeyboardTypeAndThePasswordModeReachTheInputMethod)
{
    const auto field = addField();
    field->setSoftKeyboardType("number");
    // The hints are a set of flags, so single bits are tested and other hints may be present
    // beside them.
    EXPECT_TRUE(field->editor()->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
    // Checked before the password mode is switched on, so that the hint found afterwards is known
    // to come from it.
    EXPECT_FALSE(field->editor()->inputMethodHints() & Qt::ImhHiddenText);
    field->setDisplayAsPassword(true);
    EXPECT_TRUE(field->editor()->inputMethodHints() & Qt::ImhHiddenText);
    EXPECT_EQ(field->editor()->echoMode(), QLineEdit::Password);
}

TEST_F(TextInputTest, SelectionAndTheClipboardAreTheEditorsOwn)
{
    const auto field = addField();
    stage.root()->setFocus(field);
    field->setText("复制");
    // Passes a zero character code along with the modifier, so the key can act only as a shortcut
    // and types nothing.
    const auto control = [&](std::uint32_t keyCode) { stage.root()->keyDown(keyCode, 0, StageRoot::Control); };
    control(Keyboard::A); // select all
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionActivePosition(), 2);
    control(Keyboard::C);
    // Moves the caret to the end and drops the selection. Without it the paste would replace the
    // selected text and the field would still hold one copy.
    stageKey(Keyboard::END);
    control(Keyboard::V);
    EXPECT_EQ(field->text(), "复制复制");
    // One entry in total: neither the program's set at the start nor selecting and copying counts
    // as a change.
    EXPECT_EQ(log, QStringList{"change 复制复制"}) << "a paste is a user edit";
}

TEST_F(TextInputTest, ThePromptShowsOnlyWhileTheTextIsEmpty)
{
    const auto field = addField();
    field->setPrompt("用户名");
    // Brings the prompt part up to date. The visibility checks below run without another settle,
    // so the prompt has to follow the text within the edit itself.
    settle();
    const auto prompt = field->partAs<Label>("promptDisplay");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(), "用户名");
    EXPECT_TRUE(prompt->visible());
    stage.root()->setFocus(field);
    stageKey(Keyboard::A, u'a');
    EXPECT_FALSE(prompt->visible());
    stageKey(Keyboard::BACKSPACE, 8);
    EXPECT_TRUE(prompt->visible());
    // The prompt depends on the text and not on who changed it, so a program's set hides it as
    // typing did.
    field->setText("x");
    EXPECT_FALSE(prompt->visible());
}

TEST_F(TextInputTest, ThePaintedFormStepsAsideWhileTheEditorShows)
{
    const auto field = addField();
    field->setText("abc");
    settle();
    const auto display = field->partAs<Label>("textDisplay");
    ASSERT_TRUE(display);
    EXPECT_TRUE(field->overlay()->isShown());
    // The label is hidden through its alpha while the native editor covers it. It keeps its text
    // meanwhile, which the last check reads once the label is opaque again.
    EXPECT_EQ(display->alpha(), 0);
    // No settle follows: leaving the stage must hide the editor and bring the label back within
    // this call, or the field would show no text for a while.
    stage.root()->removeChild(field);
    EXPECT_FALSE(field->overlay()->isShown());
    EXPECT_EQ(display->alpha(), 1);
    EXPECT_EQ(display->text(), "abc");
}

// Two fields in password mode whose texts differ but have one length: what
// is painted must not tell them apart, with the native editor shown and in
// the painted form alike.
TEST_F(TextInputTest, MaskedTextNeverPaintsItsCharacters)
{
    const auto field = addField(0, 0);
    field->setWidth(200);
    field->setDisplayAsPassword(true);
    EXPECT_EQ(field->editor()->echoMode(), QLineEdit::Password);
    // Sets the text and returns the stage's top left 200 by 40 pixels, the area where the field
    // was placed at the origin.
    const auto snap = [&](const QString& text) {
        field->setText(text);
        return stage.renderToImage().copy(0, 0, 200, 40);
    };
    // A picture of the empty field guards against a hollow pass: if nothing were painted at all,
    // the two masked texts would match as well.
    const QImage blank = snap("");
    const QImage secret = snap("secret");
    EXPECT_EQ(snap("xxxxxx"), secret);
    EXPECT_NE(secret, blank) << "the bullets show";

    // This field is put in a group that is on no stage, so no native editor is shown for it and
    // the picture comes from its painted form.
    auto offStage = rt::make<TextInput>();
    offStage->setWidth(200);
    offStage->setDisplayAsPassword(true);
    auto holder = rt::make<Group>();
    holder->addElement(offStage);
    offStage->setText("secret");
    // The display text holds one bullet for each of the six characters, so the length is visible
    // but the characters are not.
    EXPECT_EQ(offStage->displayText(), QString(6, QChar(0x2022)));
    const QImage painted = tkrender::paintToImage(*holder, QSizeF(200, 40));
    offStage->setText("xxxxxx");
    EXPECT_EQ(tkrender::paintToImage(*holder, QSizeF(200, 40)), painted);
}

TEST_F(TextInputTest, TheOverlayFollowsTheFieldAndHidesWhereItCannotBeSeen)
{
    auto scroller = rt::make<Group>();
    scroller->setWidth(360);
    scroller->setHeight(100);
    scroller->setY(50);
    stage.root()->addChild(scroller);
    auto field = rt::make<TextInput>();
    field->setX(20);
    field->setY(30);
    field->setWidth(150);
    field->setHeight(30);
    scroller->addElement(field);
    settle();
    QLineEdit* editor = field->editor();
    QWidget* window = stage.window();
    // Gives the editor's rectangle in window coordinates, or a null rectangle if it is not in the
    // window or is hidden. It settles first, so callers may change the layout and ask at once.
    // isVisibleTo() is used because this test does not show the window, and plain isVisible()
    // would then be false.
    const auto shownAt = [&]() -> QRect {
        settle();
        return editor->parentWidget() == window && editor->isVisibleTo(window) ? editor->geometry() : QRect();
    };
    // The editor stands over the painted text, inside the box.
    const auto text = field->partAs<Label>("textDisplay");
    ASSERT_TRUE(text);
    // The label's box relative to the field, taken once after layout. Moving the field or the
    // scroller leaves it unchanged, so fieldAt() only has to shift it by the field's position on
    // the stage.
    const QRect inset(qRound(text->x()), qRound(text->y()), qRound(text->width()), qRound(text->height()));
    ASSERT_GT(inset.y(), 0);
    const auto fieldAt = [&](int x, int y) { return inset.translated(x, y); };
    // The scroller stands at y 50 and the field at 30 within it, which makes 80.
    EXPECT_EQ(shownAt(), fieldAt(20, 80));

    field->setX(40);
    EXPECT_EQ(shownAt(), fieldAt(40, 80)) << "moves with the field";
    scroller->setY(60);
    EXPECT_EQ(shownAt(), fieldAt(40, 90)) << "moves with an ancestor";

    // The scroll offset is subtracted: 60 for the scroller plus 30 for the field minus 10 gives
    // 80. The text still lies below the scroller's top edge at 60, so nothing is clipped.
    scroller->setScrollRect(QRectF(0, 10, 360, 100));
    EXPECT_EQ(shownAt(), fieldAt(40, 80));
    EXPECT_TRUE(editor->mask().isEmpty()) << "unclipped: no mask";
    // The field now stands at 60 + 30 - 42 = 48, its text just above the scroller's top edge (60).
    scroller->setScrollRect(QRectF(0, 42, 360, 100));
    const QRect cutAt = fieldAt(40, 48);
    EXPECT_EQ(shownAt(), cutAt);
    // How many rows of the editor lie above the scroller. The check below it makes sure the
    // label's inset has not pushed the text fully into view, which would leave no clipping to
    // test.
    const int hidden = 60 - cutAt.y();
    ASSERT_GT(hidden, 0);
    // The mask is in the editor's own coordinates: it starts below the hidden rows and keeps the
    // full width and the remaining height.
    EXPECT_EQ(editor->mask().boundingRect(), QRect(0, hidden, inset.width(), inset.height() - hidden))
        << "the part above the scroller is cut";
    // Puts the field at 60 + 30 - 200 = -110. With a height of 30 it ends at -80, wholly above the
    // scroller.
    scroller->setScrollRect(QRectF(0, 200, 360, 100));
    EXPECT_EQ(shownAt(), QRect()) << "scrolled out of sight";
    scroller->setScrollRect(std::nullopt);
    EXPECT_NE(shownAt(), QRect());

    scroller->setVisible(false);
    EXPECT_EQ(shownAt(), QRect()) << "an invisible ancestor hides it";
    scroller->setVisible(true);
    EXPECT_NE(shownAt(), QRect());

    stage.root()->removeChild(scroller);
    EXPECT_EQ(editor->parentWidget(), nullptr) << "off the stage, the editor leaves the window";
    EXPECT_FALSE(field->overlay()->isShown());
    // Adding the same tree again must bring the same editor back, at 40 across and 60 + 30 = 90
    // down, with no new setup of the field.
    stage.root()->addChild(scroller);
    EXPECT_EQ(shownAt(), fieldAt(40, 90));
}

TEST_F(TextInputTest, AStageThatGoesFirstGivesTheEditorBack)
{
    // Declared outside the inner block so that the field outlives the second stage, which ends at
    // the closing brace.
    auto field = rt::make<TextInput>();
    {
        Stage other(QSizeF(100, 100), 1);
        other.root()->addChild(field);
        settle();
        EXPECT_TRUE(field->overlay()->isShown());
    }
    // A Qt parent deletes its child widgets, so the editor has to be out of the window before the
    // window is destroyed.
    ASSERT_TRUE(field->editor()) << "the window's end did not take the editor with it";
    EXPECT_FALSE(field->overlay()->isShown());
    field->setText("still here");
    EXPECT_EQ(field->editor()->text(), "still here");
}

// A sign-in form closes on "enter": the field's last holder lets go while the
// editor is still inside its own key press.
TEST_F(TextInputTest, AFieldDroppedByItsOwnListenerLeavesTheEditorToFinish)
{
    for (const bool native : {false, true}) {
        SCOPED_TRACE(native ? "native press" : "stage key");
        auto field = addField();
        stage.root()->setFocus(field);
        // Turns null by itself once the widget is deleted, which lets the test watch the editor's
        // life after the field has gone.
        QPointer<QLineEdit> editor = field->editor();
        // Captures the test's own handle by reference. Taking the field off the stage and
        // resetting the handle drops the two holders the test knows of, so the field can end while
        // its event is still being dispatched.
        field->addEventListener(TextInput::ENTER, rt::Listener::function([&](const rt::EventPtr&) {
                                    stage.root()->removeChild(field);
                                    field.reset();
                                }));
        if (native)
            nativeKey(editor, Qt::Key_Return);
        else
            stageKey(Keyboard::ENTER, 13);
        EXPECT_FALSE(field);
        if (native)
            EXPECT_TRUE(editor) << "the editor inside its own key press goes on a later turn";
        // No event loop runs here, so deletions put off with deleteLater() are delivered by hand.
        // By then the key press has returned and the editor may go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(editor);
    }
}

TEST_F(TextInputTest, ACheckBoxTogglesOnClicksOnly)
{
    auto box = rt::make<CheckBox>();
    box->setLabel("记住我");
    stage.root()->addChild(box);
    settle();
    box->addEventListener(rt::Event::CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                              log.append(e->type() + (box->selected() ? " on" : " off"));
                          }));
    // A press and a release at the same point, inside the box at the stage's origin. The settle
    // lets the skin's state catch up before it is read.
    const auto click = [&] {
        stage.root()->mouseDown(5, 5);
        stage.root()->mouseUp(5, 5);
        settle();
    };
    const auto skin = std::dynamic_pointer_cast<CheckBoxSkin>(box->skin());
    ASSERT_TRUE(skin);
    click();
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(skin->tickShown());
    // The pointer was not moved away after the release, so the state shows hovering as well as
    // selection.
    EXPECT_EQ(skin->currentState(), "overAndSelected");
    click();
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(log, (QStringList{"change on", "change off"}));

    // Ticks the box from the program. The log must still hold just the two user clicks at the end.
    box->setSelected(true);
    settle();
    EXPECT_TRUE(skin->tickShown());
    box->setEnabled(false);
    settle();
    EXPECT_EQ(skin->currentState(), "disabledAndSelected");
    // The box is ticked and disabled at this point, so a toggle would show as a cleared tick and a
    // third log entry.
    click();
    EXPECT_TRUE(box->selected()) << "a disabled box does not toggle";
    EXPECT_EQ(log.size(), 2) << "a program's set raises nothing";
}

} // namespace

namespace {

TEST_F(TextInputTest, ItsBaselineIsThePaintedTextsBeforeAndAfterAPlacing)
{
    auto field = rt::make<TextInput>();
    field->setText("城市之声");
    stage.root()->addChild(field);
    // Validates this field alone, ahead of the full pass in settle(), so that a baseline can be
    // read at this early stage and compared with the later one.
    LayoutManager::getInstance().validateClient(field.get(), true);
    const double measured = field->baselinePosition();
    settle();
    const auto display = field->partAs<Label>("textDisplay");
    ASSERT_TRUE(display);
    // Rules out a baseline of zero, with which the comparison at the end could hold without any
    // text having been measured.
    EXPECT_GT(measured, 0);
    // The label's baseline counts from its own top, so its y is added to express it in the field's
    // coordinates.
    EXPECT_DOUBLE_EQ(field->baselinePosition(), display->y() + display->baselinePosition());
    EXPECT_DOUBLE_EQ(measured, field->baselinePosition());
}

} // namespace
