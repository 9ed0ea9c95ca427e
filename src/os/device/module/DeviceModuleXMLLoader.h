#pragma once

#include "os/kernel/module/ModuleXMLLoader.h"

namespace os::device::module {

// The module list reader of the device: it keeps every `module` element it
// reads as a stored descriptor, the file `id` + ".xml" in the application
// storage (UTF-8, replacing an earlier one), so that a later run can load
// from it. A descriptor that cannot be stored is logged and raises
// "refuseUpdate" (ModuleUpdaterEvent); the list loads all the same.
// `isForceInstall` is true when its element is present at all.
class DeviceModuleXMLLoader : public kernel::module::ModuleXMLLoader {
    RT_OBJECT
public:
    DeviceModuleXMLLoader() = default;

    // The description of a `module` element; the resource path gets the
    // server in front only `withServer` (a stored descriptor keeps its own).
    static kernel::module::ModuleDescriptionPtr describeModule(const rt::Xml& module, bool withServer);

    void saveModuleXML(const QString& id, const rt::XmlPtr& module) override;

protected:
    kernel::module::ModuleDescriptionPtr describe(const rt::Xml& module) const override;
};

using DeviceModuleXMLLoaderPtr = std::shared_ptr<DeviceModuleXMLLoader>;

} // namespace os::device::module
