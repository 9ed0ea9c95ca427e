#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/xml/Xml.h"

#include <utility>

namespace os::ui::update {

// Asks once per run whether to install a newer version of the app. It reads
// the `application` element inside `view` of the application model's XML:
// its `version`, its `release` ("1": released) and its `upgrade` child,
// which holds one `update` element (`os`, `url`) per operating system.
//
// checkForUpdate(version) sets `versionChanged` when the published version
// is newer than the given one (versions compare as dotted numbers, other
// texts by equality) and released; only the first check that finds the
// element can ask ("检测到新版本,是否更新"), later ones only update the flag.
// Yes opens the address of the first `update` of the running system in the
// system browser.
//
// Lifetime: getInstance() is a singleton until exit (rt::Singletons). A
// subclass may judge the offer its own way (checkForUpdate) and keeps the
// question and the address. An open question holds nothing: its close
// listener is held weakly, so whoever runs a check holds the updater.
class ApplicationUpdater : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString QUESTION = QStringLiteral("检测到新版本,是否更新");
    static inline const QString TITLE = QStringLiteral("版本检测");

    static std::shared_ptr<ApplicationUpdater> getInstance();

    // Announced as "propertyChange".
    bool versionChanged() const { return m_versionChanged; }
    void setVersionChanged(bool changed);
    // The `upgrade` element, kept from the first read that finds one.
    rt::XmlPtr upgradeXML() const;

    virtual void checkForUpdate(const QString& version);
    // Asks when `versionChanged` is true.
    void notify();
    // Opens the address for the running system, when there is one.
    void update();

protected:
    // The `application` element inside `view`, or null.
    static rt::XmlPtr applicationXML();
    // True on the first call only: a check asks at most once per updater.
    bool takeFirstCheck() { return std::exchange(m_firstCheck, false); }

private:
    void questionHandler(const rt::EventPtr& event);

    bool m_versionChanged = false;
    bool m_firstCheck = true;
    mutable rt::XmlPtr m_upgradeXML;
};

using ApplicationUpdaterPtr = std::shared_ptr<ApplicationUpdater>;

} // namespace os::ui::update
