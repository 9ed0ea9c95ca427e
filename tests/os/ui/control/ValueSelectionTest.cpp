// The value-bound combo box and drop-down list: which item a requested value
// selects, what `selectedValue` reads back, and their looks.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/ComboBox.h"
#include "os/ui/control/DropDownList.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using os::ui::control::ComboBox;
using os::ui::control::DropDownList;

// Builds an entry with a label and the value under the named property. The label is read as UTF-8
// because the tests use Chinese labels.
rt::Value item(const rt::Value& value, const char* label, const char* field = "value")
{
    auto o = rt::PlainObject::create({{"label", QString::fromUtf8(label)}});
    o->writeProperty(QString::fromLatin1(field), value);
    return rt::Value(o);
}

rt::IListPtr list(std::initializer_list<rt::Value> items)
{
    auto l = rt::ArrayList::create();
    for (const rt::Value& v : items)
        l->addItem(v);
    return l;
}

// The values are numbers one above their index, and the labels differ from both, so an expectation
// can tell index, value and label apart.
rt::IListPtr oneTwoThree()
{
    return list({item(rt::Value(1), "一"), item(rt::Value(2), "二"), item(rt::Value(3), "三")});
}

struct ValueSelectionTest : uitest::UiTest {
    rt::TestClock clock;
    tk::Stage stage{QSizeF(240, 240), 1};
    // Runs a layout pass and then what is pending on the test clock. The tests call it after
    // writing properties and before reading the results that depend on a commit.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // Adds the control to the stage and settles it before handing it back, so what a test writes
    // afterwards reaches a control that has already been through a layout pass.
    template <class T>
    std::shared_ptr<T> onStage(std::shared_ptr<T> control)
    {
        stage.root()->addChild(control);
        settle();
        return control;
    }
};

TEST_F(ValueSelectionTest, ARequestedValueSelectsTheFirstItemThatHoldsIt)
{
    struct Case {
        const char* name;
        // A function and not a list, so the two controls of a case each get a list of their own.
        std::function<rt::IListPtr()> items; // null: no list
        rt::Value requested;                 // undefined: none written
        bool autoSelect;
        const char* field;
        int combo; // the combo box's index
        const char* comboValue;
        int drop; // the drop-down list's index
        const char* dropValue;
    };
    // The null stands at index 0 and two items hold 2, so the expected index 1 covers both rules:
    // nulls still count as positions, and the earlier match wins.
    const auto withNulls = [] { return list({rt::Value::null(), item(rt::Value(2), "二"), item(rt::Value(2), "贰")}); };
    const auto coded = [] {
        return list(
            {item(rt::Value(QStringLiteral("a")), "甲", "code"), item(rt::Value(QStringLiteral("b")), "乙", "code")});
    };
    // The two controls part ways when no item holds the value. For 7 the combo box stays at -1 and
    // reads back "7", while the drop-down list falls to the first item and reads "1", or reads
    // null at -1 when auto-selection is off. Matching crosses types: the text "2" finds the number
    // 2, and true finds 1.
    for (const Case& t : {
             Case{"the text 2", oneTwoThree, rt::Value(QStringLiteral("2")), true, "value", 1, "2", 1, "2"},
             Case{"7, held by none", oneTwoThree, rt::Value(7), true, "value", -1, "7", 0, "1"},
             Case{"7 without auto-selection", oneTwoThree, rt::Value(7), false, "value", -1, "7", -1, "null"},
             Case{"no value, items", oneTwoThree, rt::Value(), true, "value", 0, "1", 0, "1"},
             Case{"no value, no items", [] { return list({}); }, rt::Value(), true, "value", -1, "", -1, "null"},
             Case{"null items are skipped, the first of two wins", withNulls, rt::Value(2), true, "value", 1, "2", 1,
                  "2"},
             Case{"another value field", coded, rt::Value(QStringLiteral("b")), true, "code", 1, "b", 1, "b"},
             Case{"true reads as 1", oneTwoThree, rt::Value(true), true, "value", 0, "1", 0, "1"},
         }) {
        SCOPED_TRACE(t.name);
        auto combo = onStage(rt::make<ComboBox>());
        auto drop = onStage(rt::make<DropDownList>());
        combo->setValueField(QString::fromLatin1(t.field));
        drop->setValueField(QString::fromLatin1(t.field));
        combo->setAutoSelectFirstItem(t.autoSelect);
        drop->setAutoSelectFirstItem(t.autoSelect);
        // The list is written before the value here; the reverse order, with a pass in between,
        // has its own test below.
        combo->setDataProvider(t.items());
        drop->setDataProvider(t.items());
        // Undefined means that nothing is written at all, which leaves the choice to
        // auto-selection.
        if (!t.requested.isUndefined()) {
            combo->setSelectedValue(t.requested);
            drop->setSelectedValue(t.requested);
        }
        settle();
        EXPECT_EQ(combo->selectedIndex(), t.combo);
        EXPECT_EQ(combo->selectedValue().toString(), QString::fromLatin1(t.comboValue));
        EXPECT_EQ(drop->selectedIndex(), t.drop);
        // A null is spelled out as "null" so that it cannot be confused with an empty text, which
        // is what the combo box reads when nothing is selected.
        EXPECT_EQ(drop->selectedValue().isNull() ? QStringLiteral("null") : drop->selectedValue().toString(),
                  QString::fromLatin1(t.dropValue));
        // All cases share one stage, so the controls are taken off before the next pair goes on.
        stage.root()->removeChild(combo);
        stage.root()->removeChild(drop);
    }
}

TEST_F(ValueSelectionTest, AValueBeforeTheListIsMatchedOnceTheListComes)
{
    auto drop = onStage(rt::make<DropDownList>());
    uitest::EventLog log(*drop, {"propertyChange"});
    drop->setSelectedValue(rt::Value(3));
    // Checked before settle(): the write itself announces the value, without waiting for a pass or
    // for a list to match it against.
    EXPECT_EQ(log.lines, QStringList{"propertyChange:selectedValue"});
    settle();
    EXPECT_EQ(drop->selectedIndex(), -1);
    // The value 3 written earlier is still wanted, so the new list selects index 2 and not the
    // first item.
    drop->setDataProvider(oneTwoThree());
    settle();
    EXPECT_EQ(drop->selectedIndex(), 2);
    // A missing label part gives an empty string, so the check fails with a message and does not
    // crash.
    EXPECT_EQ(drop->part(QStringLiteral("labelDisplay")).get()
                  ? std::static_pointer_cast<tk::Label>(drop->part(QStringLiteral("labelDisplay")))->text()
                  : QString(),
              QStringLiteral("三"));

    log.lines.clear();
    // Clearing the selection does not last: with auto-selection at its default the next pass picks
    // index 0, whose value is 1. That is why writing 1 further down changes nothing and sends no
    // event.
    drop->setSelectedIndex(-1);
    settle();
    EXPECT_EQ(drop->selectedIndex(), 0) << "the first item again";
    EXPECT_TRUE(log.lines.isEmpty()) << "only a written value is announced";
    drop->setSelectedValue(rt::Value(1));
    EXPECT_TRUE(log.lines.isEmpty()) << "what it reads already";
}

TEST_F(ValueSelectionTest, AComboBoxShowsAnUnmatchedValueAndTheUsersText)
{
    auto combo = onStage(rt::make<ComboBox>());
    combo->setDataProvider(oneTwoThree());
    // Set up before the value is written, because the warning about the unmatched value is logged
    // while it is committed.
    rt::LogCapture log;
    combo->setSelectedValue(rt::Value(7));
    settle();
    ASSERT_TRUE(combo->textInput());
    EXPECT_EQ(combo->textInput()->text(), QStringLiteral("7"));
    EXPECT_TRUE(log.contains(QStringLiteral("comboBox.commitProperties: 没有发现匹配的项目,显示用户输入的值7")))
        << log.messages().join(u'\n').toStdString();

    // The text "3" matches the number 3, so the input shows that item's label and not the text
    // written.
    combo->setSelectedValue(rt::Value(QStringLiteral("3")));
    settle();
    EXPECT_EQ(combo->textInput()->text(), QStringLiteral("三"));
    ASSERT_TRUE(combo->textInput()->editor());
    // The key goes to the input's inner editor and lands behind the label there, which makes "三x".
    // No item matches it, so the index becomes -1 and the typed text itself is the value.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(combo->textInput()->editor(), &key);
    settle();
    EXPECT_EQ(combo->selectedIndex(), -1) << "a text of the user's own";
    EXPECT_EQ(combo->selectedValue().toString(), QStringLiteral("三x"));
}

TEST_F(ValueSelectionTest, Looks)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    auto column = rt::make<tk::VGroup>();
    column->setGap(10);
    column->setPaddings(10, 10, 10, 10);
    column->setStyle("fontSize", 14);
    auto drop = rt::make<DropDownList>();
    drop->setDataProvider(oneTwoThree());
    drop->setSelectedValue(rt::Value(2));
    column->addElement(drop);
    auto combo = rt::make<ComboBox>();
    combo->setDataProvider(oneTwoThree());
    // No item holds this text, so the picture shows the combo box with free text beside a
    // drop-down list that has a matching item.
    combo->setSelectedValue(QStringLiteral("城市之声"));
    column->addElement(combo);
    stage.root()->addChild(column);
    settle();
    // Opened only after a pass has laid out both controls; the second pass lays out the opened
    // list for the picture.
    combo->openDropDown();
    settle();
    EXPECT_TRUE(combo->isDropDownOpen());
    EXPECT_FALSE(drop->isDropDownOpen());
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("drop_downs"));

    // A press outside closes it.
    stage.root()->mouseDown(200, 230);
    stage.root()->mouseUp(200, 230);
    settle();
    EXPECT_FALSE(combo->isDropDownOpen());
}

} // namespace
