#pragma once

#include "rt/modules/ModuleInfo.h"

namespace rt {

// The runtime's registry of module files: one record per address, kept for
// the life of the process.
class ModuleRegistry {
public:
    ModuleRegistry() = delete;

    // The record of the address, made on first request; `moduleId` names the
    // built-in module that the file stands for (the address itself when
    // none is given) and counts only when the record is made.
    static ModuleInfoPtr getModule(const QString& url, const QString& moduleId = QString());
};

} // namespace rt
