#pragma once

#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/security/ISecurityService.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <utility>

namespace os::ui::security {
class SecurityManager;
}

namespace os::ui::mvc {

namespace view {
class View;
}

// The application controller that takes the application from its start to
// the arrival of its application model.
//
// Settings. load() reads "classification", "domain", "name", "bootstrap"
// and "server" from the persistence manager and applies each stored text
// that is not empty (over what code set before); save() writes all five as
// held and saves the store.
//
// Two roads. With a remote server (set, and not "app:") boot() only loads
// the settings and the model is asked for at once (updateModel: the
// security manager's getUserXML with an `application` element naming the
// application). Without one boot() posts the application's identity to the
// boot address ("app:/application.xml", or the bootstrap address followed
// by "/application/bootstrap"), applies the matching `application` element
// of the reply (identity, bootstrap, server, networks, servers), saves, and
// init() asks for the model. A boot document that cannot be read (or is no
// XML) opens the bootstrap view.
//
// Every "user" reply of the security manager is applied again
// (setApplicationXML) and raises the model phase; a failed or empty reply
// with a remote server asks whether to reconnect, on the next loop turn.
// The user document is never logged: it carries the user's record and the
// keys of the application element; only its size and those key names are.
//
// Sign-in: login() opens the login view and follows the security manager's
// "login" (result: signed in, the view closes; fault: logged, the view
// stays; neither: cancelled, loginCancelHandler) and "logout".
//
// Lifetime: as its base. The security service, the bootstrap view and the
// login view are made on first read and kept for the run; the controller
// gives its service to the security manager, which makes every call through
// it. Listeners on the manager, the network manager and the views are
// member listeners, held weakly.
class XmlApplicationController : public ApplicationController {
    RT_OBJECT
public:
    static inline const QString APPLICATION_BOOTSTRAP = QStringLiteral("/application/bootstrap");
    // The packaged boot document.
    static inline const QString APPLICATION_XML = QStringLiteral("app:/application.xml");
    static inline const QString AUTHENTICATION_CHANGE = QStringLiteral("authenticationChange");

    explicit XmlApplicationController(const rt::Value& view = rt::Value::null(),
                                      const rt::Value& model = rt::Value::null());
    ~XmlApplicationController() override;

    // Non-empty: start-up opens the login view, and the model comes with the sign-in.
    rt::Value authentication() const { return m_authentication; }
    void setAuthentication(const rt::Value& authentication);

    // Made on first read (createSecurityService) and given to the security manager.
    security::ISecurityServicePtr securityService() const;
    void setSecurityService(const security::ISecurityServicePtr& service);
    virtual security::ISecurityServicePtr createSecurityService();

    // Made once, on first read.
    std::shared_ptr<view::View> bootstrapView() const;
    void setBootstrapView(const std::shared_ptr<view::View>& view);
    virtual std::shared_ptr<view::View> createBootstrapView();

    std::shared_ptr<view::View> loginView() const;
    void setLoginView(const std::shared_ptr<view::View>& view);
    virtual std::shared_ptr<view::View> createLoginView();

    bool booted() const { return m_booted; }

    // True: the model is to be asked for now; false: the boot document is
    // being read and init() follows.
    bool boot() override;
    // run().
    bool init() override;
    // login() with `authentication`, else updateModel(); true.
    bool run() override;

    void load();
    void save();

    // Posts the boot request with the variables as form fields.
    void loadApplicationXML(const QList<std::pair<QString, QString>>& variables);
    // Reads the boot reply (the loader is the event's target).
    void applicationXMLCompleteHandler(const rt::EventPtr& event);
    // Applies the `application` elements of a user document to the root
    // metamodel and its child metamodels.
    virtual void setApplicationXML(const rt::XmlPtr& xml);

    // Asks the security manager for the application model.
    void updateModel(const rt::Value& data = rt::Value::null()) override;
    // Executes the root navigation's action, with the application as its
    // target when it has none; only under a toolkit application.
    void updateView(const rt::Value& data = rt::Value::null()) override;
    // Held back until the model phase has passed.
    void commitProperties() override;

    void login() override;
    void logout();

    // The variables of the boot request: classification, domain, and the
    // category and component of the name read as an address.
    QList<std::pair<QString, QString>> bootVariables() const;

protected:
    void applicationCompleteHandler(const rt::EventPtr& event) override;
    void applicationContextCompleteHandler(const rt::EventPtr& event) override;
    // The security manager's "user": the reply applied, then the model phase.
    void applicationModelCompleteHandler(const rt::EventPtr& event) override;
    virtual void networkChangeHandler(const rt::EventPtr& event);
    virtual void applicationXMLSecurityErrorHandler(const rt::EventPtr& event);
    virtual void applicationXMLIoErrorHandler(const rt::EventPtr& event);
    virtual void applicationBootstrapHandler(const rt::EventPtr& event);
    virtual void loginHandler(const rt::EventPtr& event);
    // Here: validateModel() (the model without a user, if never asked for).
    virtual void loginCancelHandler(const rt::EventPtr& event);
    virtual void logoutHandler(const rt::EventPtr& event);

    // Asks the question with the buttons of `flags`; `answer` gets the flag
    // of the button that closed it. An alert by default.
    using Answer = std::function<void(std::uint32_t)>;
    virtual void showQuestion(const QString& message, const QString& title, std::uint32_t flags, const Answer& answer);

    // The manager, given this controller's service first.
    std::shared_ptr<security::SecurityManager> securityManager();
    // Whether the server is a remote one (set, and not "app:").
    bool hasRemoteServer() const;

private:
    // The reconnect question.
    void askReconnect();
    // The reply text when it reads as XML; null (logged) otherwise.
    static rt::XmlPtr parseBootDocument(const QString& text);
    void applyBootElement(const rt::XmlPtr& element);
    void openBootstrapView();
    // The commit pass held back until the model phase: runs once.
    void heldCommitHandler(const rt::EventPtr& event);

    rt::Value m_authentication = rt::Value::null();
    mutable security::ISecurityServicePtr m_securityService;
    mutable std::shared_ptr<view::View> m_bootstrapView;
    mutable std::shared_ptr<view::View> m_loginView;
    bool m_booted = false;
    bool m_commitPending = false;
};

using XmlApplicationControllerPtr = std::shared_ptr<XmlApplicationController>;

} // namespace os::ui::mvc
