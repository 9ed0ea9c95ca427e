#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Knows the profile it is shown for: "phone", "pad", "mobile", "web" or "desktop".
// A change is announced by a ChangeEvent "profileChange".
class IProfileAware {
    RT_INTERFACE
public:
    static inline const QString PROFILE_CHANGE = QStringLiteral("profileChange");

    virtual ~IProfileAware() = default;

    virtual QString profile() const = 0;
    virtual void setProfile(const QString& profile) = 0;
};

} // namespace os::kernel::lang
