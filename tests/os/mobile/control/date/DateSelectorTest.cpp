// The mobile date selector on a pinned clock and time zone: the entries and
// column order a pattern gives, the user's selections moving selectedDate in
// place with one "change" each, years outside the bounds, a pattern without
// a letter; the date field picking through it; and both in golden images.

#include "os/mobile/control/date/DateSelector.h"

#include "os/mobile/MobileClasses.h"
#include "os/mobile/control/date/DateFieldSkin.h"
#include "os/mobile/control/date/DateSelectorPopUp.h"
#include "os/mobile/control/date/DateSelectorSkin.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/DateField.h"
#include "os/ui/control/date/SelectorSkin.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "support/LocalTimeOverride.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Fonts.h"

#include <QDate>

using os::mobile::control::date::DateSelector;
using os::mobile::control::date::DateSelectorPopUp;
using os::mobile::control::date::DateSelectorSkin;
using MobileDateFieldSkin = os::mobile::control::date::DateFieldSkin;

namespace {

// The QDateTime names no zone, so it is read in the process's local time; call this while the
// fixture's zone override stands. Month and day count from 1, unlike the list indexes, so June is
// 6 here and row 5 in the month list. Each call makes a new Date, which matters because a selector
// changes its date in place.
rt::DatePtr local(int y, int m, int d, int h = 0, int min = 0)
{
    return rt::Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

// Property writes and selections take effect in the layout passes. Running them at once lets a
// test read the result on its next line, without waiting for a frame.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// Sends the CLICK event alone, with no press or release before it, then runs the passes so that
// the handlers' effects can be read.
void click(tk::DisplayObject& target)
{
    target.dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    validate();
}

// A tap on the row of an index, brought into view first.
void tapRow(tk::List& list, int index)
{
    // The search below sees the active renderers only, so a row far down, such as a year late in
    // the list, has to be scrolled in and laid out first.
    list.ensureIndexIsVisible(index);
    validate();
    // The click runs the passes, which may change the renderers being walked; returning with it
    // ends the loop before the next step.
    for (const auto& [at, renderer] : list.dataGroup()->activeRenderers())
        if (at == index)
            return click(*renderer);
    // Records a failure without ending the test, so the caller's later checks still run.
    ADD_FAILURE() << "no row " << index;
}

// A null list gives an empty result, so a missing provider shows up as a wrong size instead of a
// crash.
QStringList texts(const rt::IListPtr& list)
{
    QStringList out;
    for (int i = 0; list && i < list->length(); ++i)
        out << list->getItemAt(i).toString();
    return out;
}

struct MobileDateSelectorTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        os::mobile::registerMobileClasses();
        stage->setStageSize(360, 640);
    }
    // A selector on the stage with a pattern (and a date), its passes run.
    std::shared_ptr<DateSelector> make(const QString& pattern, const rt::DatePtr& date = nullptr)
    {
        auto selector = rt::make<DateSelector>();
        selector->setDatePattern(pattern);
        if (date)
            selector->setSelectedDate(date);
        // The listener is in place before the first validation, so a "change" raised while the
        // initial date is committed would be counted too. The counter is shared by the selectors
        // of one test; a test that needs a fresh count sets it to 0 itself.
        selector->addEventListener(tk::IndexChangeEvent::CHANGE,
                                   rt::Listener::function([this](const rt::EventPtr&) { ++changes; }));
        stage->addChild(selector);
        validate();
        return selector;
    }
    // Needs a selector that has been validated and so has its skin. A skin of another class makes
    // the reference cast throw.
    static DateSelectorSkin& skinOf(const DateSelector& selector)
    {
        return dynamic_cast<DateSelectorSkin&>(*selector.skin());
    }
    // The columns' order in dateInput, by id.
    static QStringList columns(const DateSelector& selector)
    {
        // Reads the order of the children themselves, which is what a pattern rearranges; an id
        // such as "yearGroup" tells which column stands at each place.
        const auto& input = *skinOf(selector).dateInput();
        QStringList out;
        for (int i = 0; i < input.numElements(); ++i)
            out << std::dynamic_pointer_cast<tk::UIComponent>(input.getElementAt(i))->id();
        return out;
    }
    // Selected indexes year/month/day.
    static QString selected(const DateSelector& selector)
    {
        // Indexes count from 0 and the year's from the first year entry. With years from 1980,
        // "44/5/14" is 2024, June, the 15th.
        auto& skin = skinOf(selector);
        return QStringLiteral("%1/%2/%3")
            .arg(skin.yearList()->selectedIndex())
            .arg(skin.monthList()->selectedIndex())
            .arg(skin.dayList()->selectedIndex());
    }

    // The pop-up's panel fades in or out over 200 ms; the passes follow.
    void runFade()
    {
        // One frame beyond the 200 ms lets a frame fall after the fade's end, so that its closing
        // work is done as well.
        clock.advance(200 + rt::Loop::FRAME_INTERVAL);
        validate();
    }

    // Declared before the clock, whose start is computed from a local QDateTime: members are
    // initialised in this order, so 10:30 is already read in this zone. Destruction runs the other
    // way, and the zone is restored last.
    testsupport::LocalTimeOverride zone{"Asia/Shanghai"};
    rt::TestClock clock{double(QDateTime(QDate(2024, 6, 15), QTime(10, 30)).toMSecsSinceEpoch())};
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    // Number of "change" events heard from the selectors that make() built.
    int changes = 0;
};

TEST_F(MobileDateSelectorTest, PatternsGiveEntriesAndColumnOrder)
{
    struct Case {
        QString pattern;
        QStringList columns;
        QString firstYear, year2000, year2005, lastYear, june, firstDay, lastDay;
    };
    // The columns follow the order of the letters in the pattern. A single y drops the leading
    // zero, so 2000 is "0" and 2005 is "5", where yy gives "00" and "05"; 1980 is "80" in both.
    const Case cases[] = {
        {"yyyy/MM/dd", {"yearGroup", "monthGroup", "dayGroup"}, "1980", "2000", "2005", "2040", "06", "01", "30"},
        {"d.M.yy", {"dayGroup", "monthGroup", "yearGroup"}, "80", "00", "05", "40", "6", "1", "30"},
        {"M/d/y", {"monthGroup", "dayGroup", "yearGroup"}, "80", "0", "5", "40", "6", "1", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        const auto selector = make(c.pattern);
        EXPECT_EQ(columns(*selector), c.columns);
        const QStringList years = texts(selector->yearProvider());
        // 1980 to 2040 with both ends is 61 entries, so a year's index is the year less 1980. The
        // assertion guards the indexing below.
        ASSERT_EQ(years.size(), 61);
        EXPECT_EQ(years.front(), c.firstYear);
        EXPECT_EQ(years[2000 - 1980], c.year2000);
        EXPECT_EQ(years[2005 - 1980], c.year2005);
        EXPECT_EQ(years.back(), c.lastYear);
        EXPECT_EQ(texts(selector->monthProvider()).size(), 12);
        EXPECT_EQ(texts(selector->monthProvider())[5], c.june);
        const QStringList days = texts(selector->dayProvider());
        EXPECT_EQ(days.size(), 30) << "June";
        EXPECT_EQ(days.front(), c.firstDay);
        EXPECT_EQ(days.back(), c.lastDay);
        EXPECT_EQ(selected(*selector), "44/5/14") << "opens on now, 15 June 2024";
        // The lists must show the very provider objects the selector hands out, not copies with
        // equal entries.
        EXPECT_EQ(skinOf(*selector).yearList()->dataProvider(), selector->yearProvider());
        EXPECT_EQ(skinOf(*selector).dayList()->dataProvider(), selector->dayProvider());
        stage->removeChild(selector);
    }
    // Checked after the loop, so the count covers all three selectors.
    EXPECT_EQ(changes, 0) << "the commit's selections raise nothing";
}

TEST_F(MobileDateSelectorTest, UserSelectionsMoveTheDateInPlace)
{
    // The date in from is changed by the tap and then compared with to; days is the length the day
    // list should have afterwards.
    struct Case {
        const char* name;
        rt::DatePtr from;
        bool yearList;
        int index;
        rt::DatePtr to;
        int days;
    };
    // A day the new month lacks becomes its last day: 31 January 2023 gives 28 February, and 29
    // February 2000 moved to year index 21, which is 2001, gives 28 February. The 15th exists in
    // April and stays. The time of day is kept in each case.
    const Case cases[] = {
        {"31 January of a common year to February", local(2023, 1, 31, 18, 45), false, 1, local(2023, 2, 28, 18, 45),
         28},
        {"29 February 2000 to the next year", local(2000, 2, 29, 9, 5), true, 2001 - 1980, local(2001, 2, 28, 9, 5),
         28},
        {"15 March to April", local(2024, 3, 15), false, 3, local(2024, 4, 15), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes = 0;
        const auto selector = make("yyyy/MM/dd", c.from);
        auto& skin = skinOf(*selector);
        tapRow(c.yearList ? *skin.yearList() : *skin.monthList(), c.index);
        // Shared pointers compare by identity, so this proves the caller's own Date was changed;
        // the next line checks its new value.
        EXPECT_EQ(selector->selectedDate(), c.from) << "the same object";
        EXPECT_EQ(c.from->time(), c.to->time()) << c.from->toDateTime().toString().toStdString();
        EXPECT_EQ(selector->dayProvider()->length(), c.days);
        // In the first case the day selection has to move as well, from the 31st to the 28th, yet
        // the tap counts as one change.
        EXPECT_EQ(changes, 1);
        stage->removeChild(selector);
    }
    // 2000 is a leap year: its February has 29 days.
    EXPECT_EQ(make("yyyy/MM/dd", local(2000, 2, 10))->dayProvider()->length(), 29);
}

TEST_F(MobileDateSelectorTest, DaySelectionAndProgrammaticChangesRaiseOnlyTheUsers)
{
    const auto date = local(2024, 6, 15, 10, 30);
    const auto selector = make("yyyy/MM/dd", date);
    // Held from the start to show later that the list is the same object, with entries removed and
    // appended in place.
    const rt::IListPtr days = selector->dayProvider();
    // Row 2 is the 3rd of the month.
    tapRow(*skinOf(*selector).dayList(), 2);
    EXPECT_EQ(date->time(), local(2024, 6, 3, 10, 30)->time());
    EXPECT_EQ(changes, 1);

    selector->setSelectedDate(nullptr);
    EXPECT_EQ(selector->selectedDate(), date) << "null is ignored";
    // The four writes are validated together: another month, another text form and both year
    // bounds have to come out right from a single run of the passes.
    selector->setSelectedDate(local(2023, 2, 1));
    selector->setDatePattern("d.M.yy");
    selector->setMinYear(1990);
    selector->setMaxYear(2030);
    validate();
    EXPECT_EQ(changes, 1) << "writes from code raise nothing";
    EXPECT_EQ(selector->dayProvider(), days) << "one day list for the selector's life";
    // 1990 to 2030 with both ends is 41 entries, so the year list was rebuilt for the new bounds.
    EXPECT_EQ(texts(selector->yearProvider()).size(), 41);
    EXPECT_EQ(texts(selector->yearProvider()).front(), "90");
    EXPECT_EQ(texts(selector->monthProvider())[1], "2");
    // June's 30 entries are cut to the 28 of February 2023.
    EXPECT_EQ(texts(days).size(), 28);
    EXPECT_EQ(texts(days).front(), "01") << "entries already there keep their text";
    // March has 31 days, so three entries are appended after the 28 already there; index 28 is the
    // first of them.
    selector->setSelectedDate(local(2023, 3, 1));
    validate();
    EXPECT_EQ(texts(days)[28], "29") << "appended ones take the new form";
    EXPECT_EQ(texts(days).size(), 31);
    // Year indexes now count from 1990, so 2023 is 33; March is 2 and the 1st is 0.
    EXPECT_EQ(selected(*selector), "33/2/0");
}

TEST_F(MobileDateSelectorTest, YearsOutsideTheBoundsSelectTheEnds)
{
    const auto early = local(1975, 5, 1);
    const auto before = make("yyyy/MM/dd", early);
    // 1975 lies before the first entry, so year index 0 is selected while May and the 1st keep
    // their own indexes.
    EXPECT_EQ(selected(*before), "0/4/0");
    EXPECT_EQ(early->toDateTime().date(), QDate(1975, 5, 1)) << "kept until the user picks";
    // Picking a day writes the selected year too, so the date goes from 1975 to 1980 although the
    // year list was not touched.
    tapRow(*skinOf(*before).dayList(), 1);
    EXPECT_EQ(early->toDateTime().date(), QDate(1980, 5, 2));
    // 2050 lies past the last entry, 2040, which has index 60.
    const auto after = make("yyyy/MM/dd", local(2050, 5, 1));
    EXPECT_EQ(selected(*after), "60/4/0") << "the last year entry";
}

TEST_F(MobileDateSelectorTest, APatternWithoutALetterIsLoggedAndKeepsTheColumns)
{
    QStringList errors;
    // The sink holds a reference to the local errors list, so the previous sink has to be back
    // before that list goes out of scope. Records below Error are left out of the list.
    const auto previous = rt::Log::setSink([&](const rt::LogRecord& record) {
        if (record.level == rt::LogLevel::Error)
            errors << record.message;
    });
    const rt::LogLevel previousLevel = rt::Log::level();
    rt::Log::setLevel(rt::LogLevel::Error);
    const auto selector = make("yyyy/MM/dd");
    // This pattern has no d. The selector has already been laid out with a full pattern, and that
    // is the column order expected to remain.
    selector->setDatePattern("yyyy-MM");
    // A non-fatal check, so that a throw here would still reach the two lines that restore the
    // log's level and sink.
    EXPECT_NO_THROW(validate());
    rt::Log::setLevel(previousLevel);
    rt::Log::setSink(previous);
    // The whole list is compared, so the message must come exactly once for the pattern.
    EXPECT_EQ(errors, QStringList{"datePattern must contain d, M and y"});
    EXPECT_EQ(columns(*selector), (QStringList{"yearGroup", "monthGroup", "dayGroup"}));
    EXPECT_EQ(texts(selector->yearProvider()).front(), "1980") << "the lists were rebuilt";
    EXPECT_EQ(selected(*selector), "44/5/14");
}

// Adds a date field to the selector fixture. The skin is set as a style on this one field, before
// it goes on the stage, so no theme entry is needed and the first validation attaches it.
struct MobileDateFieldPickTest : MobileDateSelectorTest {
    void SetUp() override
    {
        MobileDateSelectorTest::SetUp();
        field->setStyle(QStringLiteral("skinClass"), MobileDateFieldSkin::staticClass().value());
        stage->addChild(field);
        validate();
    }
    MobileDateFieldSkin& fieldSkin() { return dynamic_cast<MobileDateFieldSkin&>(*field->skin()); }
    // Valid only while the pop-up is open, since popUp() is null again once the closing fade has
    // run. Fetch the buttons through it before calling runFade.
    os::ui::control::date::SelectorSkin& popUpSkin()
    {
        return dynamic_cast<os::ui::control::date::SelectorSkin&>(*fieldSkin().popUp()->skin());
    }
    std::shared_ptr<os::ui::control::DateField> field = rt::make<os::ui::control::DateField>();
};

TEST_F(MobileDateFieldPickTest, ATapOnTheInputPicksInAModalPopUp)
{
    const auto date = local(2024, 12, 31, 23, 59);
    field->setDate(date);
    click(*field->input());
    const auto dp = fieldSkin().dp();
    ASSERT_TRUE(dp);
    ASSERT_TRUE(fieldSkin().popUp());
    EXPECT_EQ(fieldSkin().popUp()->selector(), dp);
    EXPECT_TRUE(tk::PopUpManager::getInstance().modalLayerOf(fieldSkin().popUp().get())) << "modal";
    // The pop-up's selector changes its date in place, so working on the field's own object would
    // alter the field before OK and leave Cancel nothing to return to.
    EXPECT_NE(dp->selectedDate(), date) << "a copy";
    EXPECT_EQ(selected(*dp), "44/11/30");
    // The copy goes from 31 December to February 2024, a leap year, and so to the 29th.
    tapRow(*skinOf(*dp).monthList(), 1);
    EXPECT_EQ(date->time(), local(2024, 12, 31, 23, 59)->time()) << "the field keeps its date until OK";
    click(*popUpSkin().okButton());
    // The selector and its pop-up are let go when the closing fade is over, so the checks for null
    // below need this.
    runFade();
    ASSERT_TRUE(field->date());
    EXPECT_EQ(field->date()->time(), local(2024, 2, 29, 23, 59)->time());
    EXPECT_EQ(field->input()->text(), "2024-02-29");
    EXPECT_FALSE(fieldSkin().dp()) << "dropped at its close";
    EXPECT_FALSE(fieldSkin().popUp());

    click(*field->input());
    // Opening again has made a new selector, so it is fetched afresh from the skin. Row 0 is 1980,
    // which would show in the text if Cancel let the pick through.
    tapRow(*skinOf(*fieldSkin().dp()).yearList(), 0);
    click(*popUpSkin().cancelButton());
    runFade();
    EXPECT_EQ(field->input()->text(), "2024-02-29") << "Cancel keeps the date";
    EXPECT_FALSE(fieldSkin().dp());
}

TEST_F(MobileDateFieldPickTest, WithoutADateItOpensOnNow)
{
    click(*field->input());
    ASSERT_TRUE(fieldSkin().dp());
    // The field has no date, so the pinned clock supplies it: 2024 is index 44, June 5 and the
    // 15th 14.
    EXPECT_EQ(selected(*fieldSkin().dp()), "44/5/14");
    click(*popUpSkin().okButton());
    runFade();
    ASSERT_TRUE(field->date());
    // The expected time is exact to the millisecond, so now must be read before runFade moves the
    // clock on.
    EXPECT_EQ(field->date()->time(), local(2024, 6, 15, 10, 30)->time());
}

TEST_F(MobileDateSelectorTest, TheSelectorInBothPatternsLooksLikeThis)
{
    // The images depend on the font, so a machine without it stops here with a clear message
    // instead of a picture mismatch.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage screen(QSizeF(500, 230), 1);
    // Uses a screen of its own, not the fixture's stage, and a fixed date, so the picture does not
    // depend on the current day. The selectors stand side by side at x 10 and 260.
    const auto shown = [&](const QString& pattern, double x) {
        auto selector = rt::make<DateSelector>();
        selector->setDatePattern(pattern);
        selector->setSelectedDate(local(2014, 3, 5));
        selector->move(x, 10);
        screen.root()->addChild(selector);
    };
    shown("yyyy/MM/dd", 10);
    shown("d.M.yy", 260);
    validate();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"), screen.renderToImage(),
                                    QStringLiteral("mobile_date_selector_patterns"));
}

TEST_F(MobileDateFieldPickTest, ThePickingPopUpLooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage screen(QSizeF(360, 420), 1);
    auto shownField = rt::make<os::ui::control::DateField>();
    shownField->setStyle(QStringLiteral("skinClass"), MobileDateFieldSkin::staticClass().value());
    shownField->setWidth(200);
    shownField->move(10, 10);
    shownField->setDate(local(2014, 3, 5));
    screen.root()->addChild(shownField);
    validate();
    auto& skin = dynamic_cast<MobileDateFieldSkin&>(*shownField->skin());
    // Opens the pop-up directly, without a tap. The selector exists only from here on, which is
    // why its pattern is set afterwards.
    skin.showDateSelector();
    skin.dp()->setDatePattern("yyyy/MM/dd");
    validate();
    // The panel is still fading in until this has run, and the picture should show it complete.
    runFade();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"), screen.renderToImage(),
                                    QStringLiteral("mobile_date_field_picking"));
    // Closed, and its fade run to the end, while the local screen and field still exist, so no
    // open pop-up outlasts them.
    skin.popUp()->close();
    runFade();
}

} // namespace
