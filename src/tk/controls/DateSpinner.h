#pragma once

#include "rt/dates/Date.h"
#include "tk/core/UIComponent.h"

#include <QLocale>

#include <array>

namespace tk {

class SpinnerList;

// A date picker of three wheels (SpinnerList): year, month and day, in the
// order the locale writes a short date, each entry written as the locale
// has it (for "zh_CN": 2014年, 3月, 5日). `locale` is a locale name such as
// "zh_CN"; empty is the system's.
//
// `selectedDate` is a new date object, the current moment unless set; a
// written date is copied (the caller's object is never changed) and the
// wheels turn to it. The wheels hold the years minYear to maxYear and the
// days of the selected month; a day beyond the end of a newly chosen month
// becomes the month's last. The time of day stays as it was.
//
// A turn of a wheel by the user announces "change". The style
// "backgroundColor" (with "backgroundAlpha") fills the spinner when set.
class DateSpinner : public UIComponent {
    RT_OBJECT
public:
    static constexpr int DEFAULT_MIN_YEAR = 1900;
    static constexpr int DEFAULT_MAX_YEAR = 2100;

    DateSpinner();
    ~DateSpinner() override;

    const QString& locale() const { return m_locale; }
    void setLocale(const QString& locale);
    // A copy of the date shown.
    rt::DatePtr selectedDate() const;
    void setSelectedDate(const rt::DatePtr& date);
    int minYear() const { return m_minYear; }
    void setMinYear(int year);
    int maxYear() const { return m_maxYear; }
    void setMaxYear(int year);

    // The wheels, from left to right.
    std::vector<std::shared_ptr<SpinnerList>> wheels() const;
    const std::shared_ptr<SpinnerList>& yearList() const { return m_year; }
    const std::shared_ptr<SpinnerList>& monthList() const { return m_month; }
    const std::shared_ptr<SpinnerList>& dayList() const { return m_day; }

    void paintContent(Canvas& canvas) override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void rebuild();
    void showDate();
    void wheelChanged(const rt::EventPtr& event);
    QString yearText(int year) const;
    QString monthText(int month) const;
    QString dayText(int day) const;

    QString m_locale;
    QLocale m_qlocale;
    QDateTime m_date;
    int m_minYear = DEFAULT_MIN_YEAR;
    int m_maxYear = DEFAULT_MAX_YEAR;
    std::shared_ptr<SpinnerList> m_year;
    std::shared_ptr<SpinnerList> m_month;
    std::shared_ptr<SpinnerList> m_day;
    // The wheels in the locale's order: indexes into year, month, day.
    std::array<int, 3> m_order{0, 1, 2};
};

using DateSpinnerPtr = std::shared_ptr<DateSpinner>;

} // namespace tk
