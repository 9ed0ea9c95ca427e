#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace devserver {

// A destination that hands out the definitions of one kind of model (the
// sample processes of "processServiceRO", the sample forms of
// "formServiceRO"). Its one operation takes a request document
// <ROOT><ENTRY domain category name/>...</ROOT> as text and answers the
// document <ROOT>...</ROOT> as text, holding the definition of every entry
// whose domain, category and name are a held one's, in the request's order.
// An entry it does not hold adds nothing, so a request for an unknown
// definition gets a root without children. A request that is no XML faults.
class DefinitionDestination {
public:
    static inline const QString PROCESS_SERVICE = QStringLiteral("processServiceRO");
    static inline const QString FORM_SERVICE = QStringLiteral("formServiceRO");
    static inline const QString REPORT_SERVICE = QStringLiteral("reportServiceRO");
    // process:vesk/orders/approve, of the type "approval": a sequence of three steps.
    static inline const QString APPROVE_PROCESS =
        QStringLiteral("<process classification=\"process\" domain=\"vesk\" category=\"/orders/\" name=\"approve\" "
                       "label=\"Order approval\" type=\"approval\" state=\"active\">"
                       "<model><task classification=\"process\" domain=\"vesk\" category=\"/orders/\" name=\"approve\" "
                       "state=\"-1\"/><bpel><variables><variable name=\"handler\" value=\"orders.approve\"/>"
                       "<variable name=\"limit\" value=\"5000\"/></variables>"
                       "<sequence name=\"main\"><receive name=\"order\" label=\"Order received\"/>"
                       "<invoke name=\"check\" label=\"Credit check\"/><reply name=\"answer\" label=\"Answer sent\"/>"
                       "</sequence></bpel></model></process>");
    // form:vesk/orders/entry: an order's customer, amount and city.
    static inline const QString ENTRY_FORM = QStringLiteral(
        "<form classification=\"form\" domain=\"vesk\" category=\"/orders/\" name=\"entry\" type=\"order\" "
        "label=\"Order entry\" description=\"A new order\" state=\"open\">"
        "<meta><type className=\"Order\" name=\"order\"/></meta></form>");

    // The sample reports under report:vesk/sales/: one chart report of each
    // kind (revenue a line chart, share a pie, regions a bar, months a
    // column chart, table a grid), each fetching its rows from
    // "reportDataRO" (ReportDataDestination), and the cube report "overview".
    static QStringList sampleReports();

    // The destination `name` answering `operation` with the definitions, each
    // an element named `entry`, inside elements named `root`.
    DefinitionDestination(DestinationRegistry& destinations, const QString& name, const QString& operation,
                          const QString& root, const QString& entry, const QStringList& definitions);

    // The requests received, as "domain|category|name" per entry.
    const QStringList& requests() const { return m_requests; }

private:
    static QString keyOf(const QString& domain, const QString& category, const QString& name);
    QString answer(const QString& request);

    QString m_root;
    QString m_entry;
    // By "domain|category|name".
    QHash<QString, QString> m_definitions;
    QStringList m_requests;
};

} // namespace devserver
