#pragma once

#include "rt/collections/IList.h"
#include "rt/dates/Date.h"
#include "tk/skins/SkinnableComponent.h"

namespace os::mobile::control::date {

// A date picker with one list each for the day, the month and the year,
// placed in `dateInput` in the order in which `datePattern` names them. The
// entries are written in the pattern's forms (yyyy/MM/dd: 2024, 06, 01;
// d.M.yy: 24, 6, 1). A tap in a list sets the year, month and day of
// `selectedDate` in place (its time of day stays; the day is held in the
// chosen month) and raises "change" (IndexChangeEvent); nothing else does.
//
// `selectedDate` (now at first) is taken as the very object given (null is
// ignored). Years
// run from `minYear` (1980) to `maxYear` (2040); a date outside them selects
// the first or the last year entry and keeps its year until the user picks.
// The day entries are one list for the selector's life, changed in place
// to the month's number of days. A pattern without d, M or y is logged as an
// error ("datePattern must contain d, M and y"); the columns then keep their
// places.
//
// Skin parts (required): "dateInput", "dayGroup", "monthGroup",
// "yearGroup", "dayList", "monthList", "yearList"; (optional) "dayLabel",
// "monthLabel", "yearLabel", given the "i18n" texts "day.label",
// "month.label", "year.label". Default skin: DateSelectorSkin of this package.
class DateSelector : public tk::SkinnableComponent {
    RT_OBJECT
public:
    static constexpr int MIN_YEAR = 1980;
    static constexpr int MAX_YEAR = 2040;
    static inline const QString PATTERN_ERROR = QStringLiteral("datePattern must contain d, M and y");

    DateSelector();
    ~DateSelector() override;

    const rt::DatePtr& selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const rt::DatePtr& date);
    const QString& datePattern() const { return m_datePattern; }
    void setDatePattern(const QString& pattern);
    int minYear() const { return m_minYear; }
    void setMinYear(int year);
    int maxYear() const { return m_maxYear; }
    void setMaxYear(int year);

    const rt::IListPtr& dayProvider() const { return m_dayProvider; }
    const rt::IListPtr& monthProvider() const { return m_monthProvider; }
    const rt::IListPtr& yearProvider() const { return m_yearProvider; }

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void commitProperties() override;

private:
    void createMonthProvider();
    void createYearProvider();
    // Brings the day entries to n in place: surplus ones leave the end,
    // missing ones are appended in the pattern's day form.
    void createDayProvider(int days);
    // False (and logged) when the pattern lacks one of the letters.
    bool updateListPositions();
    void onMonthOrYearChange(const rt::EventPtr& event);
    void onDayChange(const rt::EventPtr& event);
    // Moves selectedDate to the lists' year, month and day.
    void takeListsDate();

    rt::DatePtr m_selectedDate;
    QString m_datePattern;
    int m_minYear = MIN_YEAR;
    int m_maxYear = MAX_YEAR;
    rt::IListPtr m_dayProvider;
    rt::IListPtr m_monthProvider;
    rt::IListPtr m_yearProvider;
    bool m_patternChanged = true;
    bool m_dateChanged = true;
    bool m_newMonths = false;
    bool m_newYears = false;
};

using DateSelectorPtr = std::shared_ptr<DateSelector>;

} // namespace os::mobile::control::date
