/*
 * Signs in through the messaging SDK instead of a web page. register_() reports the SDK's answer
 * as an event, and authorize() subscribes to the SDK's responses. A response carrying a code leads
 * to a token request, whose reply goes to the base class to be stored and announced.
 */
#include "os/sns/oauth/controller/WechatOauthController.h"

#include "os/device/extension/sns/SnsContext.h"
#include "os/sns/oauth/core/IOauthModel.h"
#include "os/sns/util/HttpCall.h"
#include "os/sns/util/SnsSettings.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "rt/loop/Loop.h"

namespace os::sns::oauth::controller {

using device::extension::sns::SnsContext;

RT_DEFINE_CLASS(WechatOauthController, "os.sns.oauth.controller::WechatOauthController", b)
{
    b.base<core::OauthController>();
}

WechatOauthController::WechatOauthController(const rt::Value& view, const rt::Value& model)
    : OauthController(view, model)
{
}

WechatOauthController::~WechatOauthController() = default;

bool WechatOauthController::register_()
{
    // A listener may let go of the controller while it is announced.
    const auto self = shared_from_this();
    const auto entry = oauthModel();
    // Without an entry the SDK is still asked, with a null key, and its answer decides the
    // outcome.
    const bool registered = SnsContext::instance()->registerApp(entry ? entry->appKey() : QString(), true);
    if (!registered) {
        raise(REGISTER_FAULT);
        return false;
    }
    // Both announcements also reach the base's closeViewHandler, so closing the view is attempted
    // a second time after the delay.
    raise(REGISTER_SUCCESS);
    // The SDK may take a moment to be ready: the registration is announced
    // once more, and the controller lives until then.
    rt::Loop::schedule(SECOND_SUCCESS_DELAY, [self, this] { raise(REGISTER_SUCCESS); });
    return true;
}

void WechatOauthController::authorize()
{
    // This only subscribes: it sends no request to the SDK and raises nothing until a response
    // arrives.
    SnsContext::instance()->addEventListener(RESPONSE, rt::Listener(this, &WechatOauthController::responseHandler));
}

void WechatOauthController::responseHandler(const rt::EventPtr& event)
{
    const auto entry = oauthModel();
    const auto data = std::dynamic_pointer_cast<rt::DataEvent>(event);
    // An event of another class, or data that is not an object, leaves the code empty and so ends
    // in the same fault as a response without one.
    const rt::Value response = data ? data->data() : rt::Value();
    const rt::Value code = response.isObject() ? response.get(QStringLiteral("code")) : rt::Value();
    if (!entry || code.isNullish() || code.toString().isEmpty()) {
        raise(AUTHORIZE_FAULT);
        return;
    }
    rt::HttpRequest request;
    request.url = util::SnsSettings::endpoint(util::SnsSettings::WECHAT_TOKEN_BASE, TOKEN_PATH);
    request.variables = {{QStringLiteral("appid"), entry->appKey()},
                         {QStringLiteral("secret"), entry->appSecret()},
                         {QStringLiteral("code"), code.toString()},
                         {QStringLiteral("grant_type"), QStringLiteral("authorization_code")}};
    // This service names the user's id "openid", where the microblog service uses "uid".
    util::HttpCall::send(request, this,
                         [this](bool ok, const QByteArray& body) { acceptToken(ok, body, QStringLiteral("openid")); });
}

} // namespace os::sns::oauth::controller
