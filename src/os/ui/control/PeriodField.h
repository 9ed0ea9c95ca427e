#pragma once

#include "rt/dates/Date.h"
#include "tk/containers/HGroup.h"

namespace tk {
class Label;
}

namespace os::ui::control {

class DateField;

// Two date fields in a row for the begin and the end of a period, a "-"
// between them, centred vertically. `beginDate` and `endDate` read and
// write the fields' dates; writing another object announces
// "propertyChange" (a date picked inside a field announces only that
// field's own). `text`: both dates in the runtime's default date text
// ("null" for a missing one) joined by "-". The group owns its fields.
class PeriodField : public tk::HGroup {
    RT_OBJECT
public:
    static inline const QString SEPARATOR = QStringLiteral("-");

    PeriodField();
    ~PeriodField() override;

    const std::shared_ptr<DateField>& beginDateField() const { return m_beginDateField; }
    const std::shared_ptr<DateField>& endDateField() const { return m_endDateField; }
    rt::DatePtr beginDate() const;
    void setBeginDate(const rt::DatePtr& date);
    rt::DatePtr endDate() const;
    void setEndDate(const rt::DatePtr& date);
    QString text() const;

private:
    void setDateOf(DateField& field, const rt::DatePtr& date, const QString& property);

    std::shared_ptr<DateField> m_beginDateField;
    std::shared_ptr<tk::Label> m_separator;
    std::shared_ptr<DateField> m_endDateField;
};

using PeriodFieldPtr = std::shared_ptr<PeriodField>;

} // namespace os::ui::control
