#pragma once

#include "os/ui/mvc/UiApplicationController.h"

namespace os::device::mvc {

// The application controller of the device runtime. Its start (init, run
// only at the end of reading a boot document) lets the program keep running
// in the background, answers the runtime's exiting notice with exit(false),
// and leaves the model request to the network probe when networks are
// configured (the "networkChange" the probe raises runs it).
//
// exit(true) clears the framework's image cache, deletes the device file
// manager's temporary directory and then quits the runtime, in that order;
// exit() asks "是否退出应用?" first and does the same on Yes only. Both
// answer true at once, before the question is answered.
//
// A cancelled sign-in quits (forced) when the application requires one;
// otherwise nothing follows it.
class DeviceApplicationController : public ui::mvc::UiApplicationController {
    RT_OBJECT
public:
    explicit DeviceApplicationController(const rt::Value& view = rt::Value::null(),
                                         const rt::Value& model = rt::Value::null());
    ~DeviceApplicationController() override;

    bool init() override;
    bool exit(bool force = false) override;

protected:
    virtual void exitHandler(const rt::EventPtr& event);
    void loginCancelHandler(const rt::EventPtr& event) override;

private:
    void quit();
};

using DeviceApplicationControllerPtr = std::shared_ptr<DeviceApplicationController>;

} // namespace os::device::mvc
