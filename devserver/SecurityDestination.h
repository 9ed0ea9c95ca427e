#pragma once

#include "devserver/DestinationRegistry.h"

#include <QString>

namespace devserver {

// The destination "securityServiceRO": the user-document calls of the
// client's security service. Sign-in and sign-out are not its operations
// (they are the broker's login and logout commands).
//
// - "isAuthenticated": whether the caller's session is signed in;
// - "getUserXML" (classification, domain, name, request text): the user
//   document, a `user` element holding the principal and the application
//   model (`application name="vesk"`), "${server}" in it standing for the
//   server's base URL; on a signed-in session the `user` element names that
//   session's user (classification, domain and name of
//   "classification:domain/name"), so that each user signs in as themself;
// - "setUserXML" (classification, domain, name, request text): keeps the
//   request text, answers true;
// - "getUsersXML" (classification, domain, request text): a `users` element
//   holding the document's `user`.
//
// Each request text is kept as the last one of its operation, for tests.
class SecurityDestination {
public:
    static inline const QString NAME = QStringLiteral("securityServiceRO");

    explicit SecurityDestination(DestinationRegistry& destinations);

    // The user document "getUserXML" answers (a fixture until replaced).
    const QString& userDocument() const { return m_userDocument; }
    void setUserDocument(const QString& document) { m_userDocument = document; }
    static QString defaultUserDocument();

    const QString& lastGetUserXML() const { return m_lastGetUserXML; }
    const QString& lastSetUserXML() const { return m_lastSetUserXML; }

private:
    QString m_userDocument;
    QString m_lastGetUserXML;
    QString m_lastSetUserXML;
};

} // namespace devserver
