#pragma once

#include "rt/core/Object.h"

#include <QString>

#include <memory>

namespace os::sns::oauth::core {

// One outside service the app signs in to and shares to, as the share
// sheet and the share controllers see it: its ids, keys and pages, and what
// a sign-in gives back (`token`, `uid`).
class IOauthModel {
    RT_INTERFACE
public:
    virtual ~IOauthModel() = default;

    virtual rt::Value options() const = 0;
    virtual void setOptions(const rt::Value& options) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString appKey() const = 0;
    virtual void setAppKey(const QString& appKey) = 0;
    virtual QString appSecret() const = 0;
    virtual void setAppSecret(const QString& appSecret) = 0;
    virtual QString authorizeURL() const = 0;
    virtual void setAuthorizeURL(const QString& url) = 0;
    virtual QString redirectURL() const = 0;
    virtual void setRedirectURL(const QString& url) = 0;
    virtual QString token() const = 0;
    virtual void setToken(const QString& token) = 0;
    virtual QString oauthMethod() const = 0;
    virtual void setOauthMethod(const QString& method) = 0;
    virtual QString uid() const = 0;
    virtual void setUid(const QString& uid) = 0;
    virtual bool sso() const = 0;
    virtual void setSso(bool sso) = 0;
    virtual bool share() const = 0;
    virtual void setShare(bool share) = 0;
};

using IOauthModelPtr = std::shared_ptr<IOauthModel>;

} // namespace os::sns::oauth::core
