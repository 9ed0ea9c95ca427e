#pragma once

#include "os/ui/mvc/XmlApplicationController.h"

namespace os::ui::security {
class User;
}

namespace os::ui::mvc {

// The start-up controller that turns every application-model reply into the
// signed-in principal: after the base has applied the `application`
// elements, they are removed from the document and a new User reads the
// rest (its attributes, roles and groups). That User becomes `user` (and so
// `principal`, announced as "principalChange"), and the runtime context gets
// `user` and `application` (the root metamodel), from which navigation
// addresses are filled. The principal is replaced after every reply, never
// updated in place.
//
// Its class loader is the class UiApplicationClassLoader itself.
class UiApplicationController : public XmlApplicationController {
    RT_OBJECT
public:
    explicit UiApplicationController(const rt::Value& view = rt::Value::null(),
                                     const rt::Value& model = rt::Value::null());
    ~UiApplicationController() override;

    rt::Value createClassLoader() override;

    // The principal when it is a User, else null; setting it sets the principal.
    std::shared_ptr<security::User> user() const;
    void setUser(const std::shared_ptr<security::User>& user);

    void setApplicationXML(const rt::XmlPtr& xml) override;
};

using UiApplicationControllerPtr = std::shared_ptr<UiApplicationController>;

} // namespace os::ui::mvc
