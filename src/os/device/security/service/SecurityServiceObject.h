#pragma once

#include "os/ui/rpc/local/LocalServiceObject.h"

namespace os::device::security::service {

// The local object of the service "securityService" (the entry of
// "serviceObjectFactory"): it lets the app start without its server by
// keeping the last user XML (the signed-in user's application model) in a
// file under the application storage, "<application>/<domain>/<user>.xml"
// (the application controller's `name`, or "application"; the domain, or
// "domain"; the user name, or "user"). The classification takes no part.
//
// Each of the three names becomes one path component
// (rt::ApplicationStorage::pathComponent: "%", "/", "\", NUL and the other
// control characters percent-escaped, "." and ".." encoded whole), so that a
// user name from outside can reach no file but its own.
//
// The cached document holds what the application model carries, its
// secrets among them (the `oauth` keys of the share targets), in the clear:
// each write leaves the file readable by the user alone (0600) and its two
// folders open to the user alone (0700), narrowing wider rights it finds.
//
// A file error is raised, which the local operation turns into its fault.
// The object holds its `authenticated` flag (which nothing here sets) and
// its service, weakly (the service owns it).
class SecurityServiceObject : public ui::rpc::local::LocalServiceObject {
    RT_OBJECT
public:
    bool authenticated() const { return m_authenticated; }
    void setAuthenticated(bool authenticated) { m_authenticated = authenticated; }

    // Nothing to do offline: every call answers with an empty result.
    void login() {}
    void logout() {}
    void getUsersXML() {}

    // With a cached file: its text at once, and a refresh of the file from
    // the server (updateUserXML). Without one: the remote operation, whose
    // reply is cached too.
    rt::Value getUserXML(const rt::Value& classification, const rt::Value& domain, const rt::Value& username,
                         const rt::Value& xml);
    // Replaces the cached file's content with the text of `xml`.
    void setUserXML(const rt::Value& classification, const rt::Value& domain, const rt::Value& username,
                    const rt::Value& xml);
    // "getUserXML" sent to the server whatever the network; a reply with a
    // document (not null, not empty) replaces the cached file (a file that cannot be written is only
    // logged: the reply still reaches the caller). Answers the operation.
    rt::Value updateUserXML(const rt::Value& classification, const rt::Value& domain, const rt::Value& username,
                            const rt::Value& xml);

    // The absolute path of the cached file for the domain and user name.
    static QString cacheFile(const QString& domain, const QString& username);

private:
    bool m_authenticated = false;
};

} // namespace os::device::security::service
