#pragma once

#include "rt/core/Object.h"

#include <QDateTime>

namespace rt {

// The platform's Date: a mutable reference holding milliseconds since 1970 UTC
// (NaN for an invalid date).
class Date final : public Object {
    RT_OBJECT
public:
    explicit Date(double time = currentTime()) : m_time(time) {}
    static std::shared_ptr<Date> create(double time = currentTime());
    static std::shared_ptr<Date> fromDateTime(const QDateTime& dateTime);

    // Wall clock in ms since 1970; tests pin it through the test clock.
    static double currentTime();

    double time() const { return m_time; }
    void setTime(double time) { m_time = time; }
    bool isValid() const;
    QDateTime toDateTime() const;

    QString toString() const override;
    Value primitiveValue() const override { return Value(m_time); }

private:
    double m_time;
};

using DatePtr = std::shared_ptr<Date>;

} // namespace rt
