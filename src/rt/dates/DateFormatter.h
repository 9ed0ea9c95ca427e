#pragma once

#include "rt/dates/Date.h"

#include <QString>

#include <memory>

namespace rt {

// The toolkit's date formatter, with its upper-case pattern letters: runs of
// "Y" year ("YY" its last two digits), "M" month ("MMM" and "MMMM" its short
// and full English name), "D" day of the month, "E" weekday (0 Sunday to 6;
// "EEE" and "EEEE" names), "A" AM or PM, "J" hours 0-23, "H" hours 1-24, "K"
// hours 0-11, "L" hours 1-12, "N" minutes, "S" seconds, "Q" milliseconds.
// Numbers are zero-padded to the run's length; every other character is
// copied ("YYYY年MM月" gives 2014年03月). Dates are formatted in local time.
class DateFormatter {
public:
    explicit DateFormatter(QString formatString = QString());
    static std::shared_ptr<DateFormatter> create(QString formatString = QString());

    const QString& formatString() const { return m_formatString; }
    void setFormatString(const QString& formatString) { m_formatString = formatString; }

    // "" for a null or invalid date.
    QString format(const DatePtr& date) const;

    // Reads a year-first date with "-" or "/" between the numbers
    // ("2014-03-05", "2014/3/5"), optionally followed by a blank and a time
    // of day ("09:05", "09:05:03"); month-first "3/5/2014" is read too.
    // Null when the text is none of these or names no real day or time.
    static DatePtr parseDateString(const QString& text);

private:
    QString m_formatString;
};

using DateFormatterPtr = std::shared_ptr<DateFormatter>;

} // namespace rt
