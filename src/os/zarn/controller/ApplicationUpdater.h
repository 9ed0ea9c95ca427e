#pragma once

#include "os/ui/update/ApplicationUpdater.h"

namespace os::zarn::controller {

// The application modules' own version check, one updater per check. It
// asks "检测到新版本,是否更新" (title "版本检测") when the version that the
// application model offers (`version` of the `application` element inside
// `view`) differs from the running one and the offer is released for the
// running system: the `release` of the last `update` entry of `upgrade`
// whose `os` is that system's word is "1". No such element, no entry for the
// system: not released. Only the first check of an updater asks; Yes opens
// the `url` of the first entry for the system (the base class).
//
// Lifetime: whoever runs the check holds the updater while its question is
// open.
class ApplicationUpdater : public ui::update::ApplicationUpdater {
    RT_OBJECT
public:
    void checkForUpdate(const QString& version) override;
    // The `release` of the last entry for the running system, else "0".
    QString releaseState() const;
};

using ApplicationUpdaterPtr = std::shared_ptr<ApplicationUpdater>;

} // namespace os::zarn::controller
