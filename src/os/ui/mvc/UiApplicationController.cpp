/*
 * Turns the document of an application reply into the signed-in user. The base class handles the
 * document first, then a new User reads what is left of it and is stored as the principal, so
 * user() is a typed view of the principal and no second field has to be kept in step.
 */
#include "os/ui/mvc/UiApplicationController.h"

#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/UiApplicationClassLoader.h"
#include "os/ui/security/User.h"
#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(UiApplicationController, "os.ui.mvc::UiApplicationController", b)
{
    b.base<XmlApplicationController>().property("user", &UiApplicationController::user,
                                                &UiApplicationController::setUser);
}

UiApplicationController::UiApplicationController(const rt::Value& view, const rt::Value& model)
    : XmlApplicationController(view, model)
{
}

UiApplicationController::~UiApplicationController() = default;

rt::Value UiApplicationController::createClassLoader()
{
    return UiApplicationClassLoader::staticClass().value();
}

std::shared_ptr<security::User> UiApplicationController::user() const
{
    return principal().as<security::User>();
}

void UiApplicationController::setUser(const std::shared_ptr<security::User>& user)
{
    setPrincipal(rt::toValue(user));
}

void UiApplicationController::setApplicationXML(const rt::XmlPtr& xml)
{
    // The base has to come first, because the next step removes the `application` elements it
    // reads. The caller's own document is changed by this.
    XmlApplicationController::setApplicationXML(xml);
    xml->removeChildren(QStringLiteral("application"));
    const auto user = rt::make<security::User>();
    user->setXML(xml);
    setUser(user);
    const rt::Value context = this->context();
    // Without a context object the user is still set; just the two context entries are left out.
    if (!context.isObject())
        return;
    context.set(QStringLiteral("user"), rt::toValue(user));
    context.set(QStringLiteral("application"), rt::toValue(applicationMetamodel()));
}

} // namespace os::ui::mvc
