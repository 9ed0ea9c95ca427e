#pragma once

#include "rt/core/Value.h"
#include "rt/events/Event.h"

namespace os::kernel::module::events {

// The event of a module package's download and install, and of a module
// descriptor that could not be stored. Never bubbles, not cancelable.
class ModuleUpdaterEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString REFUSE_UPDATE = QStringLiteral("refuseUpdate");
    static inline const QString ACCEPT_UPDATE = QStringLiteral("acceptUpdate");
    static inline const QString SKIP_UPDATE = QStringLiteral("skipUpdate");
    static inline const QString DOWNLOAD_PROGRESS = QStringLiteral("downloadProgress");
    static inline const QString DOWNLOAD_COMPLETE = QStringLiteral("downloadComplete");
    static inline const QString DOWNLOAD_ERROR = QStringLiteral("downloadError");
    static inline const QString NO_UPDATE = QStringLiteral("noUpdate");

    explicit ModuleUpdaterEvent(QString type = {}, rt::Value detail = rt::Value());

    const rt::Value& detail() const { return m_detail; }

    rt::EventPtr clone() const override;
    QString toString() const override;

private:
    rt::Value m_detail;
};

using ModuleUpdaterEventPtr = std::shared_ptr<ModuleUpdaterEvent>;

} // namespace os::kernel::module::events
