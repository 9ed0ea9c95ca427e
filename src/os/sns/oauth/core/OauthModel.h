#pragma once

#include "os/sns/oauth/core/IOauthModel.h"
#include "rt/events/DelegatingEventDispatcher.h"

namespace rt {
class Xml;
}

namespace os::sns::oauth::core {

// One share target of the application model (an `oauth` element): every
// field announces its change ("propertyChange") through the dispatcher the
// entry owns. `oauthMethod` is "web" until setXML reads an element, which
// gives every absent attribute the empty text (so an element without
// `oauthMethod` has the method ""); `sso` and `share` are true only for the
// text "true". `token` and `uid` come from a sign-in.
//
// `appSecret` comes with the model to every client; it is never logged or
// shown, and toString() leaves the keys and the token out.
class OauthModel : public rt::Object, public rt::DelegatingEventDispatcher, public virtual IOauthModel {
    RT_OBJECT
public:
    OauthModel();
    ~OauthModel() override;

    void setXML(const std::shared_ptr<rt::Xml>& xml);

    rt::Value options() const override { return m_options; }
    void setOptions(const rt::Value& options) override;
    QString label() const override { return m_label; }
    void setLabel(const QString& label) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);
    QString appKey() const override { return m_appKey; }
    void setAppKey(const QString& appKey) override;
    QString appSecret() const override { return m_appSecret; }
    void setAppSecret(const QString& appSecret) override;
    QString authorizeURL() const override { return m_authorizeURL; }
    void setAuthorizeURL(const QString& url) override;
    QString redirectURL() const override { return m_redirectURL; }
    void setRedirectURL(const QString& url) override;
    QString token() const override { return m_token; }
    void setToken(const QString& token) override;
    QString oauthMethod() const override { return m_oauthMethod; }
    void setOauthMethod(const QString& method) override;
    QString uid() const override { return m_uid; }
    void setUid(const QString& uid) override;
    bool sso() const override { return m_sso; }
    void setSso(bool sso) override;
    bool share() const override { return m_share; }
    void setShare(bool share) override;

    // The target's name and label only.
    QString toString() const override;

private:
    rt::Value m_options = rt::Value::null();
    QString m_label;
    QString m_name;
    QString m_icon;
    QString m_appKey;
    QString m_appSecret;
    QString m_authorizeURL;
    QString m_redirectURL;
    QString m_token;
    QString m_oauthMethod = QStringLiteral("web");
    QString m_uid;
    bool m_sso = false;
    bool m_share = false;
};

using OauthModelPtr = std::shared_ptr<OauthModel>;

} // namespace os::sns::oauth::core
