#pragma once

#include "devserver/DestinationRegistry.h"

#include <QStringList>

namespace devserver {

// The destination "reportDataRO" that the sample chart reports fetch their
// rows from: "getChartData" (context) answers an XML text
// <result><data><entity .../>...</data></result>, one entity per region, or,
// when the context record names a `region`, one per city of that region
// (a region it does not know gives no entities). Every entity carries
// `region` (the region's or city's name), `month` (1月 to 6月 by position),
// `sales` and `cost`.
class ReportDataDestination {
public:
    static inline const QString NAME = QStringLiteral("reportDataRO");
    static inline const QString OPERATION = QStringLiteral("getChartData");

    explicit ReportDataDestination(DestinationRegistry& destinations);

    // The region each call named ("" for none), in order.
    const QStringList& requests() const { return m_requests; }

    static QString answer(const rt::Value& context);

private:
    QStringList m_requests;
};

} // namespace devserver
