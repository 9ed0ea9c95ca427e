// The spinner list (one wheel that always has a selected entry) and the date
// spinner built on three of them, in the order and words of a locale.

#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/DateSpinner.h"
#include "tk/controls/SpinnerList.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"

#include <gtest/gtest.h>

namespace {

// The fixed wall clock is what the date spinner takes as today, so its opening entries are the
// same on any day the test runs.
class SpinnerTest : public ::testing::Test {
protected:
    // The wall clock at 2024-06-15 10:30, local time.
    rt::TestClock clock{static_cast<double>(QDateTime(QDate(2024, 6, 15), QTime(10, 30)).toMSecsSinceEpoch())};
    tk::Stage stage{QSizeF(360, 640), 1};

    // Hands the click to the wheel directly with a position in its own coordinates; the height
    // along the wheel decides the entry.
    static void tap(tk::UIComponent& target, double localY)
    {
        target.dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK, true, false, 10, localY));
    }
    static QString shown(const tk::SpinnerList& wheel) { return wheel.itemToLabel(wheel.selectedItem()); }
    // Months count from 1 as in QDate: local(1990, 1, 31, 8, 5) is 31 January, 08:05.
    static rt::DatePtr local(int y, int m, int d, int h = 0, int min = 0)
    {
        return rt::Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
    }
};

TEST_F(SpinnerTest, TheWheelAlwaysHasASelectedEntry)
{
    auto wheel = rt::make<tk::SpinnerList>();
    EXPECT_EQ(wheel->selectedIndex(), -1) << "no entries";
    auto entries = rt::ArrayList::create(rt::Array::fromStrings({"男", "女", "保密"}));
    wheel->setDataProvider(entries);
    EXPECT_EQ(shown(*wheel), "男") << "the first until another is chosen";
    // Written indices are bounded to the three entries: -1 becomes 0 and 7 becomes 2, while 1 is
    // kept.
    for (const auto& [written, kept] : std::vector<std::pair<int, int>>{{-1, 0}, {7, 2}, {1, 1}}) {
        wheel->setSelectedIndex(written);
        EXPECT_EQ(wheel->selectedIndex(), kept) << written;
    }
    // "女" was at index 1; the new entry in front pushes it to 2 and the selection follows the
    // entry, not the number.
    entries->addItemAt(rt::Value(QStringLiteral("未知")), 0);
    EXPECT_EQ(shown(*wheel), "女") << "the selection stays on its entry";
    // An empty list is the one case without a selection, and the next entry added is chosen at
    // once.
    entries->removeAll();
    EXPECT_EQ(wheel->selectedIndex(), -1);
    entries->addItem(rt::Value(QStringLiteral("x")));
    EXPECT_EQ(wheel->selectedIndex(), 0);

    auto records = rt::Array::create();
    records->push(rt::Value(rt::PlainObject::create({{"label", QStringLiteral("一")}})));
    wheel->setDataProvider(rt::ArrayList::create(records));
    EXPECT_EQ(shown(*wheel), "一") << "records show their label field";
}

// The wheel is 200 high, so the band is centred on y = 100. Whole rows away from it give the step:
// two rows down from 0 select 2, then one row up selects 1.
TEST_F(SpinnerTest, ATapAboveOrBelowTheBandTurnsTheWheel)
{
    auto wheel = rt::make<tk::SpinnerList>();
    wheel->setDataProvider(rt::ArrayList::create(rt::Array::fromStrings({"a", "b", "c", "d"})));
    wheel->setHeight(200);
    stage.root()->addChild(wheel);
    tk::LayoutManager::getInstance().validateNow();
    QStringList changes;
    wheel->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                                changes << QString::number(static_cast<tk::IndexChangeEvent&>(*e).newIndex);
                            }));
    tap(*wheel, 100 + 2 * tk::SpinnerList::ROW_HEIGHT);
    tap(*wheel, 100);
    tap(*wheel, 100 - tk::SpinnerList::ROW_HEIGHT);
    // Nine rows below index 1 would be 10; it is bounded to the last entry, 3.
    tap(*wheel, 100 + 9 * tk::SpinnerList::ROW_HEIGHT);
    EXPECT_EQ(changes, (QStringList{"2", "1", "3"})) << "a tap on the band itself changes nothing";
    wheel->setSelectedIndex(0);
    EXPECT_EQ(changes.size(), 3) << "writes from code announce nothing";
}

TEST_F(SpinnerTest, TheDateSpinnerSpeaksItsLocale)
{
    auto spinner = rt::make<tk::DateSpinner>();
    spinner->setLocale("zh_CN");
    stage.root()->addChild(spinner);
    tk::LayoutManager::getInstance().validateNow();
    const auto wheels = spinner->wheels();
    ASSERT_EQ(wheels.size(), 3u);
    // Joined in wheel order, so one comparison covers both the order and the words. Month and day
    // carry no leading zero.
    EXPECT_EQ(shown(*wheels[0]) + shown(*wheels[1]) + shown(*wheels[2]), "2024年6月15日") << "today, year first";
    EXPECT_LT(wheels[0]->x(), wheels[1]->x());
    EXPECT_LT(wheels[1]->x(), wheels[2]->x());

    const auto birthday = local(1990, 1, 31, 8, 5);
    spinner->setSelectedDate(birthday);
    EXPECT_EQ(shown(*spinner->dayList()), "31日");
    // The month wheel turned to February by the user: the day becomes its last.
    tap(*spinner->monthList(), spinner->monthList()->height() / 2 + tk::SpinnerList::ROW_HEIGHT);
    EXPECT_EQ(spinner->selectedDate()->toDateTime(), QDateTime(QDate(1990, 2, 28), QTime(8, 5)));
    EXPECT_EQ(spinner->dayList()->length(), 28);
    EXPECT_EQ(birthday->toDateTime().date(), QDate(1990, 1, 31)) << "the caller's date is a copy";

    spinner->setLocale("en_US");
    // The wheels are asked for anew because the locale changes their order, while monthList() and
    // yearList() name a wheel by its role wherever it stands.
    EXPECT_EQ(spinner->wheels().front(), spinner->monthList()) << "month first in the United States";
    EXPECT_EQ(shown(*spinner->yearList()), "1990");
}

} // namespace
