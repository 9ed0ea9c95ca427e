#pragma once

#include "os/kernel/module/Modules.h"

namespace os::device::module {

// The module set of one list address on the device. Its loaders are the
// device's: the list reader stores each module's descriptor, the chain
// installs each package before loading it, and the module loader verifies
// packages. A stored descriptor named after the list (the list's file name
// plus ".xml") stands in for the list: read on the next loop turn, its one
// module is loaded from the package unpacked by an earlier run, with no
// request and no download. The list address must be https, or http on a
// loopback host; another is the set's "error". Passes on "refuseUpdate".
class DeviceModules : public kernel::module::Modules {
    RT_OBJECT
public:
    explicit DeviceModules(QString url = QString());

    void load(const rt::Value& applicationDomain = rt::Value(), const rt::Value& securityDomain = rt::Value(),
              const rt::Value& bytes = rt::Value(), const rt::Value& moduleFactory = rt::Value()) override;

    // The stored descriptor's path for a list address (it need not exist).
    static QString storedDescriptor(const QString& url);

protected:
    kernel::module::ModuleLoaderPtr createModuleLoader() override;
    kernel::module::ModuleXMLLoaderPtr createModuleXMLLoader() override;
    kernel::module::ModuleChainLoaderPtr
    createModuleChainLoader(const kernel::module::ModuleDescriptionIteratorPtr& iterator,
                            bool isErrorSilently = true) override;
    bool loadFromFile() override;

private:
    void loadStored(const QString& path);

    kernel::module::ModuleLoaderPtr m_storedLoader;
};

using DeviceModulesPtr = std::shared_ptr<DeviceModules>;

} // namespace os::device::module
