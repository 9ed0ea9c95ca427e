#pragma once

#include "os/kernel/core/IApplicationServices.h"
#include "os/ui/mvc/IApplicationController.h"
#include "os/ui/mvc/ModuleController.h"
#include "rt/core/Error.h"
#include "rt/core/WeakKeyDictionary.h"
#include "rt/core/WeakRef.h"
#include "rt/xml/Xml.h"

#include <optional>

namespace os::ui::mvc {

// The one application controller: its view is the top-level application. It
// raises the start-up phases that every controller joins once its view has
// completed creation, holds the application's identity and settings in its
// model (an ApplicationModel) and that model's root ApplicationMetamodel,
// keeps the registry of named views, answers lookups by an owner's uri, and
// after every "complete" checks whether a newer version is published.
//
// Phases. The top-level application's "applicationComplete", the kernel
// application context's "complete" (asked for at pre-initialise) and every
// application-model reply (applicationModelCompleteHandler) each set their
// flag (announced as "propertyChange") and raise their event:
// "applicationComplete" (the application's own event again),
// "applicationContextComplete", "applicationModelComplete". Right after the
// event of whichever phase completes last, and after every later model
// phase, "complete" follows. A listener added for a phase that has already
// passed is called at once with a fresh event of that type ("complete" once
// all three have passed), on every add, duplicates included; only that
// listener is called and nothing is dispatched.
//
// Relays. The model's "profileChange", "versionChange" and
// "principalChange" and the root metamodel's "bootstrapChange",
// "serverChange" and "stateChange" are dispatched again on the controller;
// replacing the model or its metamodel moves these listeners.
//
// Lifetime. Whoever makes it owns it (the application component owns its
// controller); once getInstance() has answered it, the process keeps it
// too, as it keeps its other singletons. It sees its view weakly, as every
// controller does, and holds no controller: the controllers' phase
// listeners are member listeners, held weakly, so a controller that has died
// is never called by a phase or a replay. The view registry holds object
// keys weakly and its views until they are replaced, except the
// controller's own view, which owns the controller and is held weakly there
// too. A second construction
// while one exists raises "ApplicationController could be instantiated only
// once!".
class ApplicationController : public ModuleController, public virtual IApplicationController {
    RT_OBJECT
public:
    static inline const QString INSTANTIATED_ONCE =
        QStringLiteral("ApplicationController could be instantiated only once!");
    static inline const QString VERSION_CHANGE = QStringLiteral("versionChange");
    static inline const QString PRINCIPAL_CHANGE = QStringLiteral("principalChange");
    static inline const QString BOOTSTRAP_CHANGE = QStringLiteral("bootstrapChange");
    static inline const QString SERVER_CHANGE = QStringLiteral("serverChange");
    // The registry entry of the top-level application (the root navigator once the shell has one).
    static inline const QString APPLICATION = QStringLiteral("application");
    // The view manager's target of the system browser.
    static inline const QString BLANK = QStringLiteral("_blank");

    // A null view means the top-level application. The first construction
    // also installs the layer's surface in the kernel when none is installed.
    explicit ApplicationController(const rt::Value& view = rt::Value::null(),
                                   const rt::Value& model = rt::Value::null());
    ~ApplicationController() override;

    // The one application controller, or null before it is made.
    static std::shared_ptr<ApplicationController> getInstance();
    // For tests only: forgets the instance so that the next construction
    // makes a new one. Also run by rt::Singletons::resetAll(), which the
    // test fixtures call. The program never calls it.
    static void resetInstance();

    bool applicationCompleted() const { return m_applicationCompleted; }
    bool applicationContextCompleted() const { return m_applicationContextCompleted; }
    bool applicationModelCompleted() const { return m_applicationModelCompleted; }

    // Each runs its phase's handler with a fresh event: flag, hook, phase
    // event, then "complete" once all three are done.
    void completeApplication();
    void completeApplicationContext();
    void completeApplicationModel();

    // Registers the listener, then replays a phase that has already passed.
    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;

    // --- The model and the root metamodel
    // A new ApplicationModel.
    rt::Value createModel() override;
    // The model, when it is an application model.
    std::shared_ptr<application::IApplicationModel> applicationModel() const override;
    void setApplicationModel(const std::shared_ptr<application::IApplicationModel>& model) override;
    // The model's root metamodel, or null when the model is no application model.
    std::shared_ptr<application::IApplicationMetamodel> applicationMetamodel() const;

    // Kept in the model.
    QString profile() const override;
    void setProfile(const QString& profile) override;
    QString version() const override;
    void setVersion(const QString& version) override;
    rt::Value principal() const override;
    void setPrincipal(const rt::Value& principal) override;
    // Kept in the root metamodel.
    QString classification() const override;
    void setClassification(const QString& classification) override;
    QString domain() const override;
    void setDomain(const QString& domain) override;
    QString path() const override;
    void setPath(const QString& path) override;
    rt::Value bootstrap() const override;
    void setBootstrap(const rt::Value& bootstrap) override;
    rt::Value server() const override;
    void setServer(const rt::Value& server) override;
    QString state() const override;
    void setState(const QString& state) override;
    rt::ArrayPtr servers() const override;
    void setServers(const rt::ArrayPtr& servers) override;
    rt::ArrayPtr networks() const override;
    void setNetworks(const rt::ArrayPtr& networks) override;

    // Profile tests.
    bool isWeb() const override;
    bool isMobile() const override;
    bool isDesktop() const override;
    bool isDevice() const override;

    // --- Steps the subclasses give their meaning; here each answers true.
    bool boot() override;
    bool init() override;
    bool run() override;
    bool exit(bool force = false) override;
    // Shows the sign-in; the security manager's next "login" tells how it
    // ended. This controller has no sign-in view: it only logs (the
    // application's controller brings one).
    virtual void login();

    // Without a version, the root metamodel's. When the root metamodel names
    // a url and that version is newer than the controller's own, shows the
    // toast "检测到更新版本" + version + ",请及时升级。", or, forced, opens the
    // url with "version=" + version added to its query in "_blank"; answers
    // whether it did. Versions that both read as dotted numbers compare as
    // numbers (4.0.10 is newer than 4.0.9, 4.0.2 older than 4.0.3); any other
    // published text counts as newer when it differs.
    bool upgrade(const QString& version = QString(), bool force = false) override;

    // --- Lookups
    // The first entry of that name, or null.
    rt::Value getServer(const QString& name) const override;
    rt::Value getNetwork(const QString& name) const override;
    // The view registry: the view registered for the key, or undefined.
    rt::Value getView(const rt::Value& key) const override;
    void setView(const rt::Value& key, const rt::Value& view) override;
    using ModuleController::setView;
    // The (sub-)application metamodel of an owner: a name text, a controller
    // (taken as its view) or a component (the name of the application that
    // encloses it). No name, or the controller's own, is the root metamodel.
    std::shared_ptr<application::IApplicationMetamodel> getApplicationMetamodel(const rt::Value& owner) override;
    // The owner's application metamodel asked with the path resolved against
    // the owner's uri: no path is the uri itself ("uri/" for getNavigations:
    // the entries below it), a path without a leading "/" is "uri/path".
    rt::XmlPtr getModel(const rt::Value& owner, const QString& path = QString(),
                        const rt::XmlPtr& xml = nullptr) override;
    rt::XmlPtr getMetamodel(const rt::Value& owner, const QString& path = QString(),
                            const rt::XmlPtr& xml = nullptr) override;
    std::shared_ptr<navigation::INavigation> getNavigation(const rt::Value& owner, const QString& path = QString(),
                                                           const rt::XmlPtr& xml = nullptr) override;
    rt::ArrayPtr getNavigations(const rt::Value& owner, const QString& path = QString(),
                                const rt::XmlPtr& xml = nullptr) override;

    // What the kernel reads of this controller; shares its life.
    kernel::core::IApplicationServicesPtr services();

protected:
    // --- The top-level application's life cycle
    void preinitializeHandler(const rt::EventPtr& event) override;
    void initializeHandler(const rt::EventPtr& event) override;
    // The hook and the re-dispatch only: the application controller does
    // not join its own phases.
    void creationCompleteHandler(const rt::EventPtr& event) override;

    // --- The phases
    void applicationCompleteHandler(const rt::EventPtr& event) override;
    void applicationContextCompleteHandler(const rt::EventPtr& event) override;
    // Run for every application-model reply.
    void applicationModelCompleteHandler(const rt::EventPtr& event) override;
    // The controller's own "complete": upgrade(). It does not validate the view.
    void completeHandler(const rt::EventPtr& event) override;
    // The context failed to load: logged only, so the context phase never completes.
    virtual void applicationContextSecurityErrorHandler(const rt::EventPtr& event);
    virtual void applicationContextIoErrorHandler(const rt::EventPtr& event);

    // --- Relays moved with the model and the metamodel
    void modelChangeHandler(const rt::EventPtr& event) override;
    void metamodelChangeHandler(const rt::EventPtr& event) override;
    // Heard from the model and from the root metamodel.
    void profileChangeHandler(const rt::EventPtr& event) override;

    // Shows the upgrade toast.
    virtual void showNotice(const QString& message);

private:
    class Services;

    // The phase's flag and hook, its event, then "complete" once all three are done.
    void completePhase(bool& flag, const QString& property, void (Controller::*hook)(const rt::EventPtr&),
                       const rt::EventPtr& hookEvent, const rt::EventPtr& phaseEvent);
    bool passed(const QString& type) const;
    // Moves the root metamodel's relays to `metamodel`.
    void relayMetamodel(const std::shared_ptr<application::IApplicationMetamodel>& metamodel);
    void relayHandler(const rt::EventPtr& event);
    // The path a lookup asks for (see getModel).
    static QString pathOf(const rt::Value& owner, const QString& path, bool below);
    // The kernel application context: listened to, then loaded.
    void loadApplicationContext();
    // classification, domain, name, bootstrap and server between the root metamodel and the view.
    void settle();

    bool m_applicationCompleted = false;
    bool m_applicationContextCompleted = false;
    bool m_applicationModelCompleted = false;
    rt::WeakKeyDictionary m_views;
    rt::WeakRef<rt::Object> m_relayedMetamodel;
    // The profile of the last "profileChange" relayed.
    std::optional<rt::Value> m_relayedProfile;
    std::unique_ptr<Services> m_services;
};

using ApplicationControllerPtr = std::shared_ptr<ApplicationController>;

} // namespace os::ui::mvc
