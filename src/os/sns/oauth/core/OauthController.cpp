/*
 * Shared ground for the sign-in controllers: it finds the entry and web view, reads the token
 * reply and raises the result events. A subclass obtains a token reply its own way and hands it to
 * acceptToken(), which fills the entry before announcing success. The constructor subscribes the
 * controller to its own events, so raising one also closes the view, and a fault shows an alert
 * first.
 */
#include "os/sns/oauth/core/OauthController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/media/WebView.h"
#include "os/sns/oauth/core/IOauthModel.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Alert.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/json/Json.h"
#include "tk/containers/SkinnableContainer.h"

namespace os::sns::oauth::core {

RT_DEFINE_CLASS(OauthController, "os.sns.oauth.core::OauthController", b)
{
    b.base<ui::mvc::controller::Controller>()
        .property("oauthModel", &OauthController::oauthModel)
        .property("webView", &OauthController::webView)
        .method("authorize", &OauthController::authorize)
        // "register" is a word C++ keeps for itself.
        .method("register", &OauthController::register_)
        .method("getUserInfo", &OauthController::getUserInfo);
}

OauthController::OauthController(const rt::Value& view, const rt::Value& model) : Controller(view, model)
{
    // Added first, so heard before any listener of a caller.
    addEventListener(AUTHORIZE_SUCCESS, rt::Listener(this, &OauthController::closeViewHandler));
    addEventListener(REGISTER_SUCCESS, rt::Listener(this, &OauthController::closeViewHandler));
    addEventListener(AUTHORIZE_FAULT, rt::Listener(this, &OauthController::faultHandler));
    addEventListener(REGISTER_FAULT, rt::Listener(this, &OauthController::faultHandler));
}

OauthController::~OauthController() = default;

std::shared_ptr<IOauthModel> OauthController::oauthModel() const
{
    return model().as<IOauthModel>();
}

std::shared_ptr<mobile::media::WebView> OauthController::webView() const
{
    // A view that is no container, an empty one and a first element of another class all give
    // null, so callers can simply ask again later.
    const auto container = view().as<tk::SkinnableContainer>();
    if (!container || container->numElements() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<mobile::media::WebView>(container->getElementAt(0));
}

void OauthController::raise(const QString& type)
{
    // The data is the model as it stands, so without a model the event still goes out, carrying
    // null.
    dispatchEvent(rt::make<kernel::event::ActionEvent>(type, model()));
}

void OauthController::acceptToken(bool ok, const QByteArray& body, const QString& uidField)
{
    const auto entry = oauthModel();
    rt::Value reply;
    // The body of a failed call is not parsed. Malformed JSON throws, and the catch turns it into
    // an empty reply, so both take the fault path below.
    if (ok) {
        try {
            reply = rt::Json::parse(QString::fromUtf8(body));
        } catch (const rt::Error&) {
            reply = rt::Value();
        }
    }
    // Valid JSON that is not an object, such as [1], counts as having no token.
    const rt::Value token = reply.isObject() ? reply.get(QStringLiteral("access_token")) : rt::Value();
    if (!entry || token.isNullish() || token.toString().isEmpty()) {
        raise(AUTHORIZE_FAULT);
        return;
    }
    // Token and uid are stored before the event is raised, so listeners find the entry already
    // filled.
    entry->setToken(token.toString());
    // A missing uid does not fail the sign-in; it overwrites any earlier uid with an empty one.
    const rt::Value uid = reply.get(uidField);
    entry->setUid(uid.isNullish() ? QString() : uid.toString());
    raise(AUTHORIZE_SUCCESS);
}

void OauthController::closeViewHandler(const rt::EventPtr&)
{
    closeView();
}

void OauthController::faultHandler(const rt::EventPtr&)
{
    ui::window::Alert::show(FAULT_MESSAGE, FAULT_TITLE);
    closeView();
}

void OauthController::closeView()
{
    // A controller may run without a page, as when only registering; then there is nothing to
    // close.
    const rt::Value shown = view();
    if (!shown.isNullish())
        ui::Surface::viewManager()->close(shown);
}

} // namespace os::sns::oauth::core
