#pragma once

#include "rt/modules/IModuleInfo.h"
#include "rt/events/ProgressEvent.h"

namespace rt {

// What a module record reports: load progress in bytes, the module set up
// and ready, an error with its text, the module unloaded.
class ModuleEvent : public ProgressEvent {
    RT_OBJECT
public:
    static inline const QString ERROR = QStringLiteral("error");
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString READY = QStringLiteral("ready");
    static inline const QString SETUP = QStringLiteral("setup");
    static inline const QString UNLOAD = QStringLiteral("unload");

    explicit ModuleEvent(QString type, bool bubbles = false, bool cancelable = false, std::uint32_t bytesLoaded = 0,
                         std::uint32_t bytesTotal = 0, QString errorText = {}, IModuleInfoPtr module = nullptr);

    const QString& errorText() const { return m_errorText; }
    void setErrorText(const QString& text) { m_errorText = text; }
    // The record that sent the event; null when none is named.
    const IModuleInfoPtr& module() const { return m_module; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    QString m_errorText;
    IModuleInfoPtr m_module;
};

using ModuleEventPtr = std::shared_ptr<ModuleEvent>;

} // namespace rt
