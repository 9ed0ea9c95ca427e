/*
 * Stores the settings of one sign-in target as observable properties. setXML feeds the attribute
 * texts through the same setters other code calls, so loading an element announces changes field
 * by field, just as single assignments do. Each setter hands its field, the new value and the
 * property name to PropertyNotifier, which does the storing. The values not read from XML
 * (options, token, uid) keep their state when an element is read again.
 */
#include "os/sns/oauth/core/OauthModel.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/xml/Xml.h"

namespace os::sns::oauth::core {

RT_DEFINE_INTERFACE(IOauthModel, "os.sns.oauth.core::IOauthModel", b) {}

RT_DEFINE_CLASS(OauthModel, "os.sns.oauth.core::OauthModel", b)
{
    b.base<rt::Object>()
        .implements<rt::IEventDispatcher>()
        .implements<IOauthModel>()
        .property("options", &OauthModel::options, &OauthModel::setOptions)
        .property("label", &OauthModel::label, &OauthModel::setLabel)
        .property("name", &OauthModel::name, &OauthModel::setName)
        .property("icon", &OauthModel::icon, &OauthModel::setIcon)
        .property("appKey", &OauthModel::appKey, &OauthModel::setAppKey)
        .property("appSecret", &OauthModel::appSecret, &OauthModel::setAppSecret)
        .property("authorizeURL", &OauthModel::authorizeURL, &OauthModel::setAuthorizeURL)
        .property("redirectURL", &OauthModel::redirectURL, &OauthModel::setRedirectURL)
        .property("token", &OauthModel::token, &OauthModel::setToken)
        .property("oauthMethod", &OauthModel::oauthMethod, &OauthModel::setOauthMethod)
        .property("uid", &OauthModel::uid, &OauthModel::setUid)
        .property("sso", &OauthModel::sso, &OauthModel::setSso)
        .property("share", &OauthModel::share, &OauthModel::setShare);
}

namespace {
using Notifier = rt::PropertyNotifier;
} // namespace

OauthModel::OauthModel() : DelegatingEventDispatcher(this) {}

OauthModel::~OauthModel() = default;

void OauthModel::setXML(const std::shared_ptr<rt::Xml>& xml)
{
    // A null element leaves each field as it was, the default method "web" included; an element
    // without attributes would clear the texts instead.
    if (!xml)
        return;
    // attribute() answers the empty text for an absent attribute.
    setName(xml->attribute(QStringLiteral("name")));
    setLabel(xml->attribute(QStringLiteral("label")));
    setIcon(xml->attribute(QStringLiteral("icon")));
    setAppKey(xml->attribute(QStringLiteral("appKey")));
    setAppSecret(xml->attribute(QStringLiteral("appSecret")));
    setAuthorizeURL(xml->attribute(QStringLiteral("authorizeURL")));
    setRedirectURL(xml->attribute(QStringLiteral("redirectURL")));
    setOauthMethod(xml->attribute(QStringLiteral("oauthMethod")));
    // The comparison is exact and case-sensitive: "True", "1" and an absent attribute all give
    // false, and reading such an element turns an earlier true back to false.
    setSso(xml->attribute(QStringLiteral("sso")) == QLatin1String("true"));
    setShare(xml->attribute(QStringLiteral("share")) == QLatin1String("true"));
}

void OauthModel::setOptions(const rt::Value& options)
{
    Notifier::propertyChange(*this, m_options, options, QStringLiteral("options"), Notifier::Equality::Strict);
}

// A macro because QStringLiteral needs a literal at compile time. The third argument is the name
// passed on with the change, so it has to match the one registered in RT_DEFINE_CLASS above.
#define OAUTH_TEXT_SETTER(Setter, field, property)                                                                     \
    void OauthModel::Setter(const QString& value)                                                                      \
    {                                                                                                                  \
        Notifier::propertyChange(*this, field, value, QStringLiteral(property), Notifier::Equality::Strict);           \
    }

OAUTH_TEXT_SETTER(setLabel, m_label, "label")
OAUTH_TEXT_SETTER(setName, m_name, "name")
OAUTH_TEXT_SETTER(setIcon, m_icon, "icon")
OAUTH_TEXT_SETTER(setAppKey, m_appKey, "appKey")
OAUTH_TEXT_SETTER(setAppSecret, m_appSecret, "appSecret")
OAUTH_TEXT_SETTER(setAuthorizeURL, m_authorizeURL, "authorizeURL")
OAUTH_TEXT_SETTER(setRedirectURL, m_redirectURL, "redirectURL")
OAUTH_TEXT_SETTER(setToken, m_token, "token")
OAUTH_TEXT_SETTER(setOauthMethod, m_oauthMethod, "oauthMethod")
OAUTH_TEXT_SETTER(setUid, m_uid, "uid")

#undef OAUTH_TEXT_SETTER

void OauthModel::setSso(bool sso)
{
    Notifier::propertyChange(*this, m_sso, sso, QStringLiteral("sso"));
}

void OauthModel::setShare(bool share)
{
    Notifier::propertyChange(*this, m_share, share, QStringLiteral("share"));
}

QString OauthModel::toString() const
{
    // The two-argument arg() fills both places in one pass, so a marker inside the name stays as
    // text: name "a%2" with label "b" gives "[OauthModel a%2 b]", whereas chained calls would put
    // the label into the name as well.
    return QStringLiteral("[OauthModel %1 %2]").arg(m_name, m_label);
}

} // namespace os::sns::oauth::core
