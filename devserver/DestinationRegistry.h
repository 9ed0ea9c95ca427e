#pragma once

#include "devserver/Session.h"
#include "rt/core/Value.h"

#include <QHash>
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

    // Reads every "<destination>.json" of the folder:
    //   {"secured": false,
    //    "operations": {"name": {"result": <JSON value>},
    //                   "other": {"fault": {"faultCode": ..., "faultString": ..., "faultDetail": ...}}}}
    // "${server}" in a result's texts stands for serverUrl() at each answer.
    // false (and the reason) at the first file that cannot be read.
    bool loadFixtures(const QString& folder, QString* error = nullptr);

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

    QHash<QString, Destination> m_destinations;
    QString m_serverUrl;
};

} // namespace devserver
