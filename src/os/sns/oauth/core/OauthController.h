#pragma once

#include "os/ui/mvc/controller/Controller.h"

namespace os::mobile::media {
class WebView;
}

namespace os::sns::oauth::core {

class IOauthModel;

// The base of the sign-in controllers of the share targets: the controller's
// model is the target entry (an IOauthModel), its view the sign-in page
// (OauthHtmlView), or none.
//
// Its constructor makes it listen to its own events before anybody else:
// "authoriseSuccess" and "registerSuccess" close its view; "authoriseFault"
// and "registerFault" show the modal alert "授权失败,请重试" (title "提示")
// and close its view (a success closes it before any other listener hears it). Success events carry the entry; faults
// the entry or nothing. The user-information events are for subclasses; nothing here raises them.
//
// Lifetime: whoever starts the sign-in holds the controller (the sign-in
// page, or the share list's pick); it sees its view weakly.
class OauthController : public ui::mvc::controller::Controller {
    RT_OBJECT
public:
    static inline const QString AUTHORIZE_SUCCESS = QStringLiteral("authoriseSuccess");
    static inline const QString AUTHORIZE_FAULT = QStringLiteral("authoriseFault");
    static inline const QString REGISTER_SUCCESS = QStringLiteral("registerSuccess");
    static inline const QString REGISTER_FAULT = QStringLiteral("registerFault");
    static inline const QString GET_USEINFO_RESULT = QStringLiteral("getUserInfoResult");
    static inline const QString GET_USERINFO_FAULT = QStringLiteral("getUserInfoFault");
    static inline const QString FAULT_MESSAGE = QStringLiteral("授权失败,请重试");
    static inline const QString FAULT_TITLE = QStringLiteral("提示");

    explicit OauthController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~OauthController() override;

    // The model as a target entry; null when it is none.
    std::shared_ptr<IOauthModel> oauthModel() const;
    // The view's first element as the mobile web view; null before it exists.
    std::shared_ptr<mobile::media::WebView> webView() const;

    // Nothing in the base.
    virtual void authorize() {}
    // True, and nothing else, in the base.
    virtual bool register_() { return true; }
    virtual void getUserInfo() {}

protected:
    // The authorisation address; empty in the base.
    virtual QString getOauthUrl() { return {}; }
    // Hooks for subclasses; the base wires them to nothing.
    virtual void registerSuccessHandler(const rt::EventPtr&) {}
    virtual void registerFaultHandler(const rt::EventPtr&) {}

    // Dispatches an action event of that type with the entry as data.
    void raise(const QString& type);
    // A token endpoint's answer: a JSON object with `access_token` fills the
    // entry's `token` and, from `uidField`, its `uid`, and raises
    // "authoriseSuccess"; anything else raises "authoriseFault".
    void acceptToken(bool ok, const QByteArray& body, const QString& uidField);

private:
    void closeViewHandler(const rt::EventPtr& event);
    void faultHandler(const rt::EventPtr& event);
    void closeView();
};

using OauthControllerPtr = std::shared_ptr<OauthController>;

} // namespace os::sns::oauth::core
