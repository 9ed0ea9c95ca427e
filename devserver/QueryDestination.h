#pragma once

#include "devserver/DestinationRegistry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace devserver {

// The destination "queryServiceRO": sample queries over 25 sales rows
// (city, region, month, sales, cost) of the data source "vesk".
//
// - "findNamedQueryXML" (data source, query uri, parameter document, offset,
//   size) and "countNamedQueryXML" (data source, query uri, parameter
//   document): the named query "query:vesk/sales/byCity". A `parameter`
//   element whose name is "${field}" keeps the rows whose field holds its
//   text; `offset` and `size` page the rows (size 0: all). The find answers
//   the document <result><data><entity>...</entity>...</data></result> as
//   text, the count the number of matching rows.
// - "findQueryXML" and "countQueryXML": the same with a query document
//   (<query dataSource type><command>...</command></query>) in place of the
//   uri. No SQL is run: only the data source and command pairs listed in
//   COMMANDS answer, anything else faults. A real server must authorise the
//   data source and the command of every ad hoc query before it runs one.
class QueryDestination {
public:
    static inline const QString NAME = QStringLiteral("queryServiceRO");
    static inline const QString DATA_SOURCE = QStringLiteral("vesk");
    static inline const QString BY_CITY = QStringLiteral("query:vesk/sales/byCity");
    static inline const QStringList FIELDS{QStringLiteral("city"), QStringLiteral("region"), QStringLiteral("month"),
                                           QStringLiteral("sales"), QStringLiteral("cost")};
    // The ad hoc commands the fixture answers, on DATA_SOURCE.
    static inline const QStringList COMMANDS{QStringLiteral("SELECT city, region, month, sales, cost FROM sales")};

    explicit QueryDestination(DestinationRegistry& destinations);

    using Row = QStringList;
    const QList<Row>& rows() const { return m_rows; }
    // The calls received, as "operation:data source".
    const QStringList& calls() const { return m_calls; }

private:
    // The rows the parameter document keeps.
    QList<Row> matching(const QString& parameters) const;
    // Faults unless the ad hoc query document names a listed pair.
    void checkAdHoc(const QString& dataSource, const QString& document) const;
    static void checkNamed(const QString& dataSource, const QString& uri);
    QString resultDocument(const QList<Row>& rows, int offset, int size) const;

    QList<Row> m_rows;
    QStringList m_calls;
};

} // namespace devserver
