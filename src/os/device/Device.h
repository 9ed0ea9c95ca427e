#pragma once

#include <memory>

namespace os::ui::mvc {
class UiApplicationController;
}

namespace os::device {

namespace persistence {
class FileManager;
}

// The device layer's static facade: the managers that only a device has.
class Device {
public:
    Device() = delete;

    // The device file manager, FileManager::getInstance().
    static std::shared_ptr<persistence::FileManager> fileManager();
    // The one application controller; null before it is made and when it
    // is none of the user-interface layer's.
    static std::shared_ptr<ui::mvc::UiApplicationController> applicationController();
};

} // namespace os::device
