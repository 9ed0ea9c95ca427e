/*
 * Checks the editable text field without a stage: how it breaks lines, where it places characters
 * and caret, how it scrolls, and which events typing and the soft keyboard cause. A helper builds
 * a field with fixed font and size, and each test then drives it by direct calls and reads the
 * result at once. Expected positions are built from the field's own line metrics and padding
 * constants, so they do not depend on the exact height of the font.
 */
#include "tk/text/StyleableTextField.h"

#include "tk/QStringPrinter.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/text/Fonts.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

class StyleableTextFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tk::Fonts::registerFonts(); }

    // A multi-line field in the project's CJK face at 20 px, `width` wide.
    static std::shared_ptr<tk::StyleableTextField> field(const QString& text, double width = 200, bool multiline = true)
    {
        auto f = rt::make<tk::StyleableTextField>();
        f->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        f->setStyle(QStringLiteral("fontSize"), rt::Value(20.0));
        f->setMultiline(multiline);
        f->setText(text);
        // Sets the size directly, as no layout runs here to do it. The height of 100 is what
        // limits the visible lines in the scroll tests.
        f->setActualSize(width, 100);
        return f;
    }
};

TEST_F(StyleableTextFieldTest, LinesBreakAtLineEndsAndWrapUnlessExplicit)
{
    auto f = field(QStringLiteral("one\ntwo\n\nthree"));
    EXPECT_EQ(f->numLines(), 4);
    EXPECT_EQ(f->getLineIndexOfChar(0), 0);
    EXPECT_EQ(f->getLineIndexOfChar(4), 1);
    EXPECT_EQ(f->getLineIndexOfChar(9), 3);
    const double lineHeight = f->getLineMetrics(0).height;
    EXPECT_GT(lineHeight, 0);
    // The total is rounded up to whole pixels, and the tolerance of 1 leaves room for rounding in
    // the single lines.
    EXPECT_NEAR(f->textHeight(), std::ceil(4 * lineHeight), 1);
    EXPECT_EQ(f->measuredTextHeight(), f->textHeight() + tk::StyleableTextField::TEXT_HEIGHT_PADDING);

    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");
    auto wrapped = field(words, 120);
    EXPECT_GT(wrapped->numLines(), 2);
    // Text wraps at the width inside the padding, not at the full 120.
    EXPECT_LE(wrapped->textWidth(), 120 - tk::StyleableTextField::TEXT_WIDTH_PADDING);

    // Switches wrapping off for text already laid out. The single line may then be wider than the
    // field.
    wrapped->setStyle(QStringLiteral("lineBreak"), rt::Value(QStringLiteral("explicit")));
    EXPECT_EQ(wrapped->numLines(), 1);
    EXPECT_GT(wrapped->textWidth(), 120);

    auto single = field(QStringLiteral("a\nb"), 200, false);
    EXPECT_EQ(single->numLines(), 1) << "a single-line field shows line ends as spaces";
}

TEST_F(StyleableTextFieldTest, CharacterBoundsLinesAtPointsAndTheCaretAtTheEnd)
{
    auto f = field(QStringLiteral("ab\ncd"));
    // The padding constants cover both sides together, so text starts half of each from the top
    // left corner.
    const double gutterX = tk::StyleableTextField::TEXT_WIDTH_PADDING / 2;
    const double gutterY = tk::StyleableTextField::TEXT_HEIGHT_PADDING / 2;
    const auto a = f->getCharBoundaries(0);
    // Index 3, because the line end at index 2 counts as a character: "a" 0, "b" 1, line end 2,
    // "c" 3, "d" 4.
    const auto c = f->getCharBoundaries(3);
    ASSERT_TRUE(a && c);
    EXPECT_DOUBLE_EQ(a->x(), gutterX);
    EXPECT_DOUBLE_EQ(a->y(), gutterY);
    EXPECT_GT(a->width(), 0);
    EXPECT_DOUBLE_EQ(c->y(), gutterY + f->getLineMetrics(0).height);
    // Five characters have the indices 0 to 4, so 5 is valid for the caret but not for a
    // character.
    EXPECT_FALSE(f->getCharBoundaries(5)) << "no character past the end";
    EXPECT_FALSE(f->getCharBoundaries(-1));

    // The caret at the end stands after "d", on the last line.
    const auto end = f->getCaretBoundaries(5);
    const auto d = f->getCharBoundaries(4);
    ASSERT_TRUE(end && d);
    EXPECT_DOUBLE_EQ(end->x(), d->right());
    EXPECT_DOUBLE_EQ(end->y(), d->y());
    EXPECT_EQ(f->text(), QStringLiteral("ab\ncd")) << "measuring the caret leaves the text alone";

    EXPECT_EQ(f->getLineIndexAtPoint(2, c->center().y()), 1);
    EXPECT_EQ(f->getLineIndexAtPoint(2, a->center().y()), 0);
    // A point below the last line gives -1, not the nearest line.
    EXPECT_EQ(f->getLineIndexAtPoint(2, 1000), -1);

    // The margin comes on top of the gutter: it moves the characters right and adds the same 10 to
    // the measured width.
    f->setLeftMargin(10);
    EXPECT_DOUBLE_EQ(f->getCharBoundaries(0)->x(), gutterX + 10);
    EXPECT_EQ(f->measuredTextWidth(), f->textWidth() + tk::StyleableTextField::TEXT_WIDTH_PADDING + 10);

    auto empty = field(QString());
    const auto caret = empty->getCaretBoundaries(0);
    ASSERT_TRUE(caret);
    EXPECT_GT(caret->height(), 0) << "an empty field still has a caret line";
}

TEST_F(StyleableTextFieldTest, LineScrollCountsFromOneAndStaysWithinTheLines)
{
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("line %1").arg(i);
    auto f = field(lines.join(QLatin1Char('\n')));
    int scrolls = 0;
    f->addEventListener(tk::StyleableTextField::SCROLL,
                        rt::Listener::function([&](const rt::EventPtr&) { ++scrolls; }));
    EXPECT_EQ(f->scrollV(), 1);
    const int max = f->maxScrollV();
    // The last scroll position still fills the field with lines. As several fit into it, the
    // maximum lies below the 20 lines.
    EXPECT_GT(max, 1);
    EXPECT_LT(max, 20);
    f->setScrollV(5);
    EXPECT_EQ(f->scrollV(), 5);
    // Out-of-range values are moved to the nearest valid line: 1000 to the maximum, and 0 to 1, as
    // the count starts at one.
    f->setScrollV(1000);
    EXPECT_EQ(f->scrollV(), max);
    f->setScrollV(0);
    EXPECT_EQ(f->scrollV(), 1);
    // One notice for each of the three calls, as each moved the position: from 1 to 5, to the
    // maximum and back to 1.
    EXPECT_EQ(scrolls, 3);

    // Without a hook the field brings the caret's line into view by itself.
    f->selectRange(lines.join(QLatin1Char('\n')).size(), lines.join(QLatin1Char('\n')).size());
    f->scrollToRange(f->selectionAnchorPosition(), f->selectionActivePosition());
    EXPECT_EQ(f->scrollV(), max);
    f->scrollToRange(0, 0);
    EXPECT_EQ(f->scrollV(), 1);

    // Wrapping must be off here: a wrapped line would fit the width and leave nothing to scroll
    // sideways.
    f->setStyle(QStringLiteral("lineBreak"), rt::Value(QStringLiteral("explicit")));
    f->setText(QStringLiteral("a long line that does not fit the field at all, far from it"));
    f->setScrollH(30);
    EXPECT_EQ(f->scrollH(), 30);
    f->setScrollH(-5);
    EXPECT_EQ(f->scrollH(), 0);
}

TEST_F(StyleableTextFieldTest, TypingReplacesTheSelectionAndAsksTheHookToShowIt)
{
    auto f = field(QStringLiteral("hello world"));
    QStringList changes;
    // The listener reads the text back from the field, so the list also proves that the event
    // comes after the text has changed.
    f->addEventListener(tk::StyleableTextField::CHANGE,
                        rt::Listener::function([&](const rt::EventPtr&) { changes << f->text(); }));
    std::vector<std::pair<int, int>> shown;
    f->setScrollToRangeDelegate([&](int anchor, int active) { shown.emplace_back(anchor, active); });

    // Characters 6 to 11 are "world". The replacement is five characters long too, so the caret
    // ends at 6 + 5 = 11.
    f->selectRange(6, 11);
    f->insertText(QStringLiteral("there"));
    EXPECT_EQ(f->text(), QStringLiteral("hello there"));
    EXPECT_EQ(f->selectionActivePosition(), 11);
    f->insertText(QStringLiteral("\n!"));
    EXPECT_EQ(changes, QStringList({QStringLiteral("hello there"), QStringLiteral("hello there\n!")}));
    // The hook gets an empty range at the caret after each insertion: 11, then 13 after the two
    // characters of the second one.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{11, 11}, {13, 13}}));

    f->setText(QStringLiteral("set"));
    EXPECT_EQ(changes.size(), 2) << "a text set by the program is no change";
    // The caret is placed at the end of the new text, three characters in, wherever it was before.
    EXPECT_EQ(f->selectionActivePosition(), 3);

    int editableChanges = 0;
    f->addEventListener(tk::StyleableTextField::EDITABLE_CHANGED,
                        rt::Listener::function([&](const rt::EventPtr&) { ++editableChanges; }));
    f->setEditable(false);
    // Setting the same value again sends no second notice, hence the count of 1.
    f->setEditable(false);
    // Typed text is ignored while the field is not editable; setText above is the program's way
    // in.
    f->insertText(QStringLiteral("x"));
    EXPECT_EQ(f->text(), QStringLiteral("set"));
    EXPECT_EQ(editableChanges, 1);
}

TEST_F(StyleableTextFieldTest, APreventedActivatingNoticeKeepsTheKeyboardDown)
{
    auto f = field(QStringLiteral("x"));
    // Types from all three listeners in one list, which makes their order visible.
    QStringList heard;
    bool prevent = true;
    for (const QString& type :
         {tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING, tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
          tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE})
        f->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) {
                                heard << e->type();
                                // Only a cancelable notice is stopped, and only while the flag is
                                // set. The flag is captured by reference, so changing it below
                                // changes what the listeners do.
                                if (prevent && e->cancelable())
                                    e->preventDefault();
                            }));
    EXPECT_FALSE(f->requestSoftKeyboard(QRectF(0, 300, 360, 200)));
    // The keyboard never came up, so dismissing it sends no deactivate notice.
    f->dismissSoftKeyboard();
    EXPECT_EQ(heard, QStringList({tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING}));

    prevent = false;
    heard.clear();
    EXPECT_TRUE(f->requestSoftKeyboard(QRectF(0, 300, 360, 200)));
    f->dismissSoftKeyboard();
    EXPECT_EQ(heard, QStringList({tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                                  tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                                  tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE}));
}

} // namespace
