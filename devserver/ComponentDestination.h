#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace devserver {

// The destination "componentServiceRO", secured: it runs the actions of the
// sample component COMPONENT (a sql connector) for a signed-in session, and
// only those action uris that GRANTS give to the session's user.
//
// - "invokeAction" (action uri, context, properties) answers the record
//   {action, user, context}: the uri, the signed-in principal and the
//   context as it came.
// - "invokeActionXML" (action uri, context XML text, properties) answers
//   the text <result action user>CONTEXT</result>; a context that is no XML
//   faults.
// An action the user is not granted faults with "Server.Authorization",
// whatever the uri names, so that a client learns nothing of what exists.
// A real server authorises every action for the signed-in user the same way
// before it runs one.
class ComponentDestination {
public:
    static inline const QString NAME = QStringLiteral("componentServiceRO");
    static inline const QString CREATE_ORDER = QStringLiteral("sys:/erp/crm:orders.create");
    static inline const QString LIST_ORDERS = QStringLiteral("sys:/erp/crm:orders.list");
    static inline const QString COMPONENT = QStringLiteral(
        "<component classification=\"sys\" category=\"/erp/\" name=\"crm\" label=\"Orders\" type=\"sql\" "
        "adapter=\"jdbc\"><interfaces><interface name=\"orders\"><actions>"
        "<action name=\"create\" uri=\"sys:/erp/crm:orders.create\" pattern=\"inout\"/>"
        "<action name=\"list\" uri=\"sys:/erp/crm:orders.list\" pattern=\"out\"/>"
        "</actions></interface></interfaces></component>");
    // Per principal, the action uris it may run: the sample user may create
    // and list orders, the other sample user only list them.
    static inline const QHash<QString, QStringList> GRANTS{
        {QStringLiteral("user:vesk/demo"), {CREATE_ORDER, LIST_ORDERS}},
        {QStringLiteral("user:qiv/demo"), {LIST_ORDERS}},
    };

    explicit ComponentDestination(DestinationRegistry& destinations);

    // The actions run, as "principal uri", in order.
    const QStringList& runs() const { return m_runs; }

private:
    // Faults unless the session's user is granted the uri.
    void authorise(const QString& uri, const Session& session);

    QStringList m_runs;
};

} // namespace devserver
