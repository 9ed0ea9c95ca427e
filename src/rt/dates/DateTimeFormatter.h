#pragma once

#include <QLocale>
#include <QString>

#include <memory>

namespace rt {

// The locale-aware date-time formatter. Patterns follow the Unicode (CLDR)
// date-field convention: runs of a letter are one field ("y" year, "M" and
// "L" month, "d" day, "E" weekday, "a" AM/PM, "H" "h" "K" "k" hours, "m"
// minutes, "s" seconds, "S" fraction of a second), text between single
// quotes is literal ("''" is one quote), and every other character is copied.
// Month and weekday names come from the locale; numbers are written in ASCII
// digits. Dates are formatted in local time.
class DateTimeFormatter {
public:
    // The default style: the locale's short date and short time.
    explicit DateTimeFormatter(const QLocale& locale = QLocale());
    static std::shared_ptr<DateTimeFormatter> create(const QLocale& locale = QLocale());

    const QLocale& locale() const { return m_locale; }
    const QString& getDateTimePattern() const { return m_pattern; }
    void setDateTimePattern(const QString& pattern) { m_pattern = pattern; }

    // The time value (ms since 1970 UTC) by the pattern; "" for NaN.
    QString format(double time) const;

    // A pattern of Qt's date-time format language in CLDR letters.
    static QString fromQtPattern(const QString& qtPattern);

private:
    QLocale m_locale;
    QString m_pattern;
};

using DateTimeFormatterPtr = std::shared_ptr<DateTimeFormatter>;

} // namespace rt
