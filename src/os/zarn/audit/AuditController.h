#pragma once

#include "rt/events/EventDispatcher.h"

namespace os::zarn::audit {

// The usage audit: records that a screen was opened. Each record (a plain
// object: `clientId`, `context`, `path`, `userId`, `domain`,
// `classification`, `type`) is raised as the ActionEvent "viewOpened" on
// the user-interface application controller, the app-wide event bus.
//
// Lifetime: the application modules' controller holds it as its
// `auditManager`.
class AuditController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString VIEW_OPENED = QStringLiteral("viewOpened");

    // Starts the audit for the installation's client record.
    void init(const rt::Value& client);
    const rt::Value& client() const { return m_client; }
    const rt::Value& userId() const { return m_userId; }
    void setUserId(const rt::Value& userId) { m_userId = userId; }

    // The path is the view's `name`; a null domain or classification is the
    // client's. A null view or a missing client raises an error, which the
    // screens swallow.
    void dispatchViewOpenEvent(const rt::Value& userId, const rt::Value& view, const rt::Value& context,
                               const rt::Value& domain = rt::Value::null(),
                               const rt::Value& classification = rt::Value::null(),
                               const rt::Value& type = rt::Value::null());

private:
    rt::Value m_client = rt::Value::null();
    rt::Value m_userId = rt::Value::null();
};

using AuditControllerPtr = std::shared_ptr<AuditController>;

} // namespace os::zarn::audit
