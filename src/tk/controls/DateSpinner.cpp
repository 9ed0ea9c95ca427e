/*
 * Shows a date on three wheels and reads it back when one is turned. m_date is the one source of
 * truth: setSelectedDate changes it and showDate turns the wheels to match, while wheelChanged
 * reads the wheels into it, runs showDate again and announces the change. A new locale or year
 * range goes through rebuild, which refills the wheels and then sets the same date again. Wheel
 * indexes are offsets: from m_minYear for the year, from 1 for month and day.
 */
#include "tk/controls/DateSpinner.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "tk/controls/SpinnerList.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/graphics/Canvas.h"
#include "tk/styles/StyleManager.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(DateSpinner, "tk.controls::DateSpinner", b)
{
    b.base<UIComponent>()
        .property("locale", &DateSpinner::locale, &DateSpinner::setLocale)
        .property("selectedDate", &DateSpinner::selectedDate, &DateSpinner::setSelectedDate)
        .property("minYear", &DateSpinner::minYear, &DateSpinner::setMinYear)
        .property("maxYear", &DateSpinner::maxYear, &DateSpinner::setMaxYear);
}

namespace {
bool isChinese(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese;
}
} // namespace

DateSpinner::DateSpinner() : m_date(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(rt::Date::currentTime())))
{
    // Made here and not in createChildren, because rebuild and the setters fill and turn the
    // wheels before they are added as children.
    m_year = rt::make<SpinnerList>();
    m_month = rt::make<SpinnerList>();
    m_day = rt::make<SpinnerList>();
    for (const auto& wheel : {m_year, m_month, m_day})
        wheel->addEventListener(IndexChangeEvent::CHANGE, rt::Listener(this, &DateSpinner::wheelChanged));
    rebuild();
}

void DateSpinner::createChildren()
{
    UIComponent::createChildren();
    for (const auto& wheel : {m_year, m_month, m_day})
        addChild(wheel);
}

DateSpinner::~DateSpinner() = default;

void DateSpinner::setLocale(const QString& locale)
{
    if (!assign(m_locale, locale))
        return;
    m_qlocale = locale.isEmpty() ? QLocale() : QLocale(locale);
    rebuild();
}

rt::DatePtr DateSpinner::selectedDate() const
{
    return rt::Date::fromDateTime(m_date);
}

void DateSpinner::setSelectedDate(const rt::DatePtr& date)
{
    if (!date || !date->isValid())
        return;
    m_date = date->toDateTime();
    // The year wheel has no entry outside its range, so the year is clamped and the day cut to
    // that month: 29 February 2104 with a last year of 2100 becomes 28 February 2100.
    const int year = std::clamp(m_date.date().year(), m_minYear, m_maxYear);
    if (year != m_date.date().year())
        m_date.setDate(QDate(year, m_date.date().month(),
                             std::min(m_date.date().day(), QDate(year, m_date.date().month(), 1).daysInMonth())));
    showDate();
}

void DateSpinner::setMinYear(int year)
{
    if (assign(m_minYear, year))
        rebuild();
}

void DateSpinner::setMaxYear(int year)
{
    if (assign(m_maxYear, year))
        rebuild();
}

std::vector<std::shared_ptr<SpinnerList>> DateSpinner::wheels() const
{
    const std::array<std::shared_ptr<SpinnerList>, 3> all{m_year, m_month, m_day};
    return {all[m_order[0]], all[m_order[1]], all[m_order[2]]};
}

QString DateSpinner::yearText(int year) const
{
    // Outside Chinese the number may come grouped, as 2,014, and the separator is taken out.
    return isChinese(m_qlocale) ? QString::number(year) + u'年'
                                : m_qlocale.toString(year).remove(m_qlocale.groupSeparator());
}

QString DateSpinner::monthText(int month) const
{
    return isChinese(m_qlocale) ? QString::number(month) + u'月'
                                : m_qlocale.standaloneMonthName(month, QLocale::ShortFormat);
}

QString DateSpinner::dayText(int day) const
{
    return isChinese(m_qlocale) ? QString::number(day) + u'日' : m_qlocale.toString(day);
}

void DateSpinner::rebuild()
{
    // The wheels' order is the order of y, M and d in the locale's short date.
    const QString format = m_qlocale.dateFormat(QLocale::ShortFormat);
    // For "M/d/yy" the places are y 4, M 0 and d 2, and the sort gives {1, 2, 0}: month, day,
    // year. A letter the format lacks is placed at its end.
    std::array<qsizetype, 3> at{format.indexOf(u'y'), format.indexOf(u'M'), format.indexOf(u'd')};
    for (qsizetype& place : at)
        if (place < 0)
            place = format.size();
    m_order = {0, 1, 2};
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return at[a] < at[b]; });

    QStringList years;
    for (int year = m_minYear; year <= m_maxYear; ++year)
        years << yearText(year);
    m_year->setDataProvider(rt::ArrayList::create(rt::Array::fromStrings(years)));
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << monthText(month);
    m_month->setDataProvider(rt::ArrayList::create(rt::Array::fromStrings(months)));
    // An empty day wheel makes showDate refill it; otherwise a month of the same length would keep
    // the day texts of the old locale.
    m_day->setDataProvider(nullptr);
    // Setting the date to itself clamps it to the new year range and turns the refilled wheels.
    setSelectedDate(selectedDate());
    invalidateSize();
    invalidateDisplayList();
}

void DateSpinner::showDate()
{
    const QDate date = m_date.date();
    // The day entries depend only on the month's length, so they are replaced just when it
    // changes, say from 31 to 30.
    if (m_day->length() != date.daysInMonth()) {
        QStringList days;
        for (int day = 1; day <= date.daysInMonth(); ++day)
            days << dayText(day);
        m_day->setDataProvider(rt::ArrayList::create(rt::Array::fromStrings(days)));
    }
    m_year->setSelectedIndex(date.year() - m_minYear);
    m_month->setSelectedIndex(date.month() - 1);
    m_day->setSelectedIndex(date.day() - 1);
}

void DateSpinner::wheelChanged(const rt::EventPtr& /*event*/)
{
    const int year = m_minYear + m_year->selectedIndex();
    const int month = m_month->selectedIndex() + 1;
    // With 31 January 2014 shown, turning the month to February gives min(31, 28), so the 28th;
    // showDate then shortens the day wheel to match.
    const int day = std::min(m_day->selectedIndex() + 1, QDate(year, month, 1).daysInMonth());
    m_date.setDate(QDate(year, month, day));
    showDate();
    dispatchEvent(rt::makeEvent<rt::Event>(rt::Event::CHANGE));
}

void DateSpinner::measure()
{
    double width = 0;
    double height = 0;
    for (const auto& wheel : {m_year, m_month, m_day}) {
        width += wheel->getExplicitOrMeasuredWidth();
        height = std::max(height, wheel->getExplicitOrMeasuredHeight());
    }
    setMeasuredWidth(width);
    setMeasuredHeight(height);
}

void DateSpinner::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // The width goes to the wheels in proportion to what they measure.
    double measured = 0;
    for (const auto& wheel : {m_year, m_month, m_day})
        measured += wheel->getExplicitOrMeasuredWidth();
    double x = 0;
    for (const auto& wheel : wheels()) {
        const double share = measured > 0 ? wheel->getExplicitOrMeasuredWidth() / measured : 1.0 / 3;
        // Widths are rounded to whole units and x adds up the rounded ones, so neighbouring wheels
        // meet exactly. Measures of 80, 60 and 60 in a width of 300 give 120, 90 and 90.
        const double w = std::round(width * share);
        wheel->setActualSize(w, height);
        wheel->move(x, 0);
        x += w;
    }
}

void DateSpinner::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    const std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    if (color == StyleManager::NOT_A_COLOR)
        return;
    const rt::Value alpha = getStyle(QStringLiteral("backgroundAlpha"));
    canvas.drawRect(QRectF(0, 0, width(), height()), CornerRadii(),
                    FillStyle::solid(color, alpha.isNumber() ? alpha.toNumber() : 1), StrokeStyle());
}

} // namespace tk
