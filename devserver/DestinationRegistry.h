#pragma once

#include "devserver/Session.h"
#include "rt/core/Value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace devserver {

// The server's destinations and their operations: handlers registered in
// code, or fixed answers read from fixture files. A handler returns the
// result, or throws ServiceException (a fault of its choosing) or any other
// error (a "Server.Processing" fault).
class DestinationRegistry {
public:
    using Handler = std::function<rt::Value(const rt::ValueList& arguments, Session& session)>;

    void add(const QString& destination, const QString& operation, Handler handler);
    // A secured destination answers only a signed-in session.
    void setSecured(const QString& destination, bool secured);
    bool isSecured(const QString& destination) const;
    bool hasDestination(const QString& destination) const { return m_destinations.contains(destination); }
    // The handler of the operation, or none.
    std::optional<Handler> find(const QString& destination, const QString& operation) const;

    // One call routed to a handler, with the arguments it came with.
    struct Call {
        QString destination;
        QString operation;
        rt::ValueList arguments;
    };
    // Every call routed to a handler so far, in order, so that a test can
    // tell what a client asked for and not only what it got.
    const QList<Call>& calls() const { return m_calls; }
    void record(const QString& destination, const QString& operation, const rt::ValueList& arguments);
    void clearCalls() { m_calls.clear(); }

    // Reads every "<destination>.json" of the folder:
    //   {"secured": false,
    //    "operations": {"name": {"result": <JSON value>},
    //                   "list": {"page": [<JSON value>, ...]},
    //                   "other": {"fault": {"faultCode": ..., "faultString": ..., "faultDetail": ...}}}}
    // A "page" operation is a paged list: its last two arguments are the
    // offset and the size, and it answers the items from the offset on, at
    // most size of them; a call without them faults, so that a client that
    // leaves them out is caught. "${server}" in a result's texts stands for
    // serverUrl() at each answer.
    // false (and the reason) at the first file that cannot be read.
    bool loadFixtures(const QString& folder, QString* error = nullptr);

    // The offset and the size a paged call ends with, or none when its last
    // two arguments are no whole numbers of at least 0.
    static std::optional<std::pair<qsizetype, qsizetype>> pageOf(const rt::ValueList& arguments);

    static inline const QString SERVER_VARIABLE = QStringLiteral("${server}");
    // The server's base URL, for fixture results that name it.
    const QString& serverUrl() const { return m_serverUrl; }
    void setServerUrl(const QString& url) { m_serverUrl = url; }

private:
    struct Destination {
        bool secured = false;
        QHash<QString, Handler> operations;
    };
    bool loadFixture(const QString& path, const QString& destination, QString* error);
    // The answer of a fixture's result, "${server}" replaced.
    rt::Value withServerUrl(const QString& json) const;

    QList<Call> m_calls;

    QHash<QString, Destination> m_destinations;
    QString m_serverUrl;
};

} // namespace devserver
