#pragma once

#include "os/sns/oauth/core/OauthController.h"
#include "rt/loop/Loop.h"

namespace os::sns::oauth::controller {

// The microblog service's sign-in by the authorisation-code flow in the
// sign-in page's web view.
//
// authorize() sets the page's `uri` to the authorisation address
// (getOauthUrl: every value percent-encoded, with a new random `state`) and,
// once the web view exists, follows its "urlChange". A location whose part
// before "?" is not the redirect address's is the service's own page:
// nothing happens. At the redirect the page stops being followed and:
// - a `state` query parameter other than the one sent (or none), or no
//   `code` query parameter: "authoriseFault";
// - else the code is exchanged at the token endpoint (the setting
//   SnsSettings::SINA_TOKEN_BASE + "/oauth2/access_token") by a form POST of
//   client_id, client_secret, grant_type, code and redirect_uri. A JSON
//   reply with `access_token` fills the entry's `token` and `uid` and raises
//   "authoriseSuccess" with the entry; an HTTP failure, a reply that is no
//   JSON or has no `access_token`: "authoriseFault".
// Neither the secret, the code nor the token is logged.
//
// Lifetime: its sign-in page holds it; the token request reaches it weakly.
class SinaOauthController : public core::OauthController {
    RT_OBJECT
public:
    static inline const QString TOKEN_PATH = QStringLiteral("/oauth2/access_token");

    explicit SinaOauthController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~SinaOauthController() override;

    void authorize() override;
    // The last address made; its `state` is the one the redirect must bring back.
    QString getOauthUrl() override;
    const QString& state() const { return m_state; }

private:
    void followWebView();
    void urlChangeHandler(const rt::EventPtr& event);
    void requestToken(const QString& code);

    QString m_state;
    rt::Loop::Handle m_frameListener = 0;
    bool m_following = false;
};

} // namespace os::sns::oauth::controller
