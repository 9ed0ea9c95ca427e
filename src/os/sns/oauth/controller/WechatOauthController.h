#pragma once

#include "os/sns/oauth/core/OauthController.h"

namespace os::sns::oauth::controller {

// The messaging app's registration and sign-in, through the messaging-SDK
// context (SnsContext::instance()).
//
// register() asks the SDK to register the app (`appKey`): on true it raises
// "registerSuccess" with the entry at once and again 1000 ms later (the
// controller keeps itself alive for that second one); on false
// "registerFault". It answers the SDK's answer.
//
// authorize() follows the SDK's "response" events: each one's `code` is
// exchanged by a GET of the token endpoint (the setting
// SnsSettings::WECHAT_TOKEN_BASE + "/sns/oauth2/access_token"; query appid,
// secret, code, grant_type). A JSON reply with `access_token` fills `token`
// and (from `openid`) `uid` and raises "authoriseSuccess"; an HTTP failure,
// a reply that is no JSON or has no `access_token`: "authoriseFault".
class WechatOauthController : public core::OauthController {
    RT_OBJECT
public:
    static inline const QString TOKEN_PATH = QStringLiteral("/sns/oauth2/access_token");
    static inline const QString RESPONSE = QStringLiteral("response");
    static constexpr int SECOND_SUCCESS_DELAY = 1000;

    explicit WechatOauthController(const rt::Value& view = rt::Value::null(),
                                   const rt::Value& model = rt::Value::null());
    ~WechatOauthController() override;

    bool register_() override;
    void authorize() override;

private:
    void responseHandler(const rt::EventPtr& event);
};

} // namespace os::sns::oauth::controller
