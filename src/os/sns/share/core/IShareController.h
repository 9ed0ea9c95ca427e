#pragma once

#include "os/ui/mvc/controller/IController.h"

namespace os::sns::oauth::core {
class IOauthModel;
}

namespace os::sns::share::core {

// The controller that posts one share record to one outside service, for
// the signed-in target entry `oauthModel`.
class IShareController : public virtual ui::mvc::controller::IController {
    RT_INTERFACE
public:
    virtual void share(const rt::Value& content) = 0;
    virtual std::shared_ptr<oauth::core::IOauthModel> oauthModel() const = 0;
    virtual void setOauthModel(const std::shared_ptr<oauth::core::IOauthModel>& model) = 0;
};

using IShareControllerPtr = std::shared_ptr<IShareController>;

} // namespace os::sns::share::core
