// The vertical stepper: entries, wrap-around clicks, the commit and its
// "change", disabled opacity; and its look in a golden image.

#include "os/ui/control/VerticalStepper.h"

#include "PickerTestSupport.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/stepper/VerticalStepperSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

using os::ui::control::VerticalStepper;
using os::ui::control::stepper::VerticalStepperSkin;

namespace {

using pickertest::numbers;

// Keeps one stepper on a stage and records its change events as "old>new" in changes, so a test
// can check both how many commits there were and at which index.
struct VerticalStepperTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(200, 200);
        stage->addChild(stepper);
        // Attached before a test sets any data, so the commit of the first list is recorded too;
        // tests that care only about later ones clear the list first.
        stepper->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener::function([this](const rt::EventPtr& e) {
                                      const auto& change = static_cast<const tk::IndexChangeEvent&>(*e);
                                      changes << QStringLiteral("%1>%2").arg(change.oldIndex).arg(change.newIndex);
                                      EXPECT_TRUE(e->cancelable());
                                      EXPECT_FALSE(e->bubbles());
                                  }));
    }
    static void validate() { pickertest::validate(); }
    VerticalStepperSkin& skin() { return dynamic_cast<VerticalStepperSkin&>(*stepper->skin()); }
    // Ends with a layout pass, so the new index, label and change event are there when it returns.
    void click(bool up) { pickertest::click(up ? *skin().upButton() : *skin().downButton()); }
    QString shown() { return skin().label()->text(); }

    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<VerticalStepper> stepper = rt::make<VerticalStepper>();
    QStringList changes;
};

TEST_F(VerticalStepperTest, TwelveEntriesWrapBothWays)
{
    stepper->setData(VerticalStepper::entries(numbers(1, 12)));
    // List and index are both set before the one pass, which is why a single "11>11" is recorded
    // and no stop at index 0 shows.
    stepper->setIndex(11);
    validate();
    EXPECT_EQ(shown(), "12");
    // Up from the last index 11 goes to 0, and down from 0 goes back to 11.
    click(true);
    EXPECT_EQ(stepper->index(), 0);
    EXPECT_EQ(shown(), "1");
    click(false);
    EXPECT_EQ(stepper->index(), 11);
    EXPECT_EQ(stepper->value(), 11) << "entries without data are numbered by position";
    // The old and new index are equal in each event: listeners learn where the stepper stands, not
    // where it came from.
    EXPECT_EQ(changes, (QStringList{"11>11", "0>0", "11>11"})) << "a list and an index: one commit";
}

TEST_F(VerticalStepperTest, OneEntryStillCommitsOnEveryClick)
{
    stepper->setData(VerticalStepper::entries({"only"}));
    validate();
    click(true);
    click(false);
    EXPECT_EQ(stepper->index(), 0);
    // The first "0>0" comes from setting the list, the other two from the clicks, though the index
    // cannot move in a list of one.
    EXPECT_EQ(changes, (QStringList{"0>0", "0>0", "0>0"}));
}

TEST_F(VerticalStepperTest, DataIsReadAsAnIntegerAndFalseLikeDataIsReplaced)
{
    auto list = rt::ArrayList::create();
    // Adds a record to the list and returns it, so the test can look at the same object after the
    // stepper has worked on it. An undefined value leaves the data property out altogether.
    const auto entry = [&](const rt::Value& data) {
        auto record = rt::PlainObject::create({{"label", "x"}});
        if (!data.isUndefined())
            record->writeProperty("data", data);
        list->addItem(rt::Value(record));
        return record;
    };
    entry(rt::Value("07"));
    const auto zero = entry(rt::Value(0));
    const auto empty = entry(rt::Value(""));
    entry(rt::Value(false));
    entry(rt::Value());
    entry(rt::Value(42.9));
    stepper->setData(list);
    EXPECT_EQ(zero->readProperty("data").toInt(), 1) << "the caller's own record, changed in place";
    EXPECT_EQ(empty->readProperty("data").toInt(), 2);
    // The text "07" reads as 7 and 42.9 is cut to 42. Zero, the empty text, false and the missing
    // property at positions 1 to 4 take their position as value.
    const int expected[] = {7, 1, 2, 3, 4, 42};
    for (int i = 0; i < 6; ++i) {
        stepper->setIndex(i);
        validate();
        EXPECT_EQ(stepper->value(), expected[i]) << i;
    }
}

TEST_F(VerticalStepperTest, PrefixAndSuffixShowAtTheNextCommit)
{
    stepper->setData(VerticalStepper::entries({"1", "2"}));
    validate();
    // Attached after the first commit, so the log holds just what setting the prefix and suffix
    // sends.
    uitest::EventLog events(*stepper, {"propertyChange"});
    stepper->setPrefix("第");
    stepper->setSuffix("月");
    validate();
    EXPECT_EQ(shown(), "1") << "nothing asks for a commit";
    // The click commits index 1, and the label is put together anew from prefix, entry and suffix.
    // toString() still gives the bare entry.
    click(true);
    EXPECT_EQ(shown(), "第2月");
    EXPECT_EQ(stepper->toString(), "2");
    EXPECT_EQ(events.lines, (QStringList{"propertyChange:prefix", "propertyChange:suffix"}));
}

TEST_F(VerticalStepperTest, DisabledShowsAtAQuarterOpacity)
{
    stepper->setData(VerticalStepper::entries({"1", "2"}));
    validate();
    // Drops the commit of the list, so the "0>0" below is the one that disabling causes.
    changes.clear();
    stepper->setEnabled(false);
    validate();
    EXPECT_DOUBLE_EQ(stepper->alpha(), 0.25);
    EXPECT_EQ(changes, QStringList{"0>0"});
    stepper->setEnabled(true);
    validate();
    EXPECT_DOUBLE_EQ(stepper->alpha(), 1);
}

TEST_F(VerticalStepperTest, AnIndexOutsideTheListIsHeldInItAndAnEmptyListCommitsNothing)
{
    stepper->setData(VerticalStepper::entries({"a", "b", "c"}));
    // With three entries 7 is held to the last index 2, and -3 further down to 0.
    stepper->setIndex(7);
    validate();
    EXPECT_EQ(stepper->index(), 2);
    EXPECT_EQ(shown(), "c");
    stepper->setIndex(-3);
    validate();
    EXPECT_EQ(stepper->index(), 0);
    changes.clear();
    // With no entries there is no index to commit, so neither the new list nor the click sends a
    // change, and the label is not redrawn.
    stepper->setData(rt::ArrayList::create());
    validate();
    click(true);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(shown(), "a") << "the last shown entry stays";
}

TEST_F(VerticalStepperTest, LooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage shown(QSizeF(140, 110), 1);
    // Puts one stepper at the given x. At 56 wide, the first covers 10 to 66 and the second starts
    // at 74, so enabled and disabled stand side by side. Index 2 of the entries 1 to 12 shows
    // "3月".
    const auto make = [&](double x, bool enabled) {
        auto one = rt::make<VerticalStepper>();
        one->setData(VerticalStepper::entries(numbers(1, 12)));
        one->setIndex(2);
        one->setSuffix("月");
        one->setEnabled(enabled);
        one->move(x, 8);
        one->setWidth(56);
        shown.root()->addChild(one);
    };
    make(10, true);
    make(74, false);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown.renderToImage(),
                                    QStringLiteral("vertical_stepper"));
}

} // namespace
