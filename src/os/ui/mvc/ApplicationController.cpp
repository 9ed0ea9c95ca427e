/*
 * Runs the application's start-up as three flagged phases and, once all are done, raises
 * "complete", which triggers the upgrade check. Start-up flows from pre-initialise, which loads
 * the kernel context, to initialise, which reconciles the view with the root metamodel, while the
 * phase handlers meet in completePhase(). Property reads and writes go through to the current
 * model or its root metamodel, so both can be replaced at run time, and the change handlers then
 * move the event relays along. Lookups first turn an owner into an application metamodel and then
 * resolve the path against the owner's uri. One static pointer enforces a single instance, and a
 * second one keeps it alive after getInstance() has answered it.
 */
#include "os/ui/mvc/ApplicationController.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/core/IApplication.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/IUriAware.h"
#include "os/ui/Surface.h"
#include "os/ui/UiSurface.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/Versions.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"

#include <QUrl>

#include <optional>

namespace os::ui::mvc {

using application::IApplicationMetamodel;
using application::IApplicationMetamodelPtr;
using application::IApplicationModel;
using kernel::event::ChangeEvent;
using util::Changes;

namespace {

// The constructed singleton (whoever made it) and, once getInstance() has
// seen it, the reference that keeps it for the life of the process.
ApplicationController* s_instance = nullptr;
std::shared_ptr<ApplicationController> s_kept;

// The order counts: modelChangeHandler() gives index 0, the profile, a handler of its own and
// sends 1 and 2 to the plain relay. The array is built on the first call, not at program start, so
// it does not depend on the order in which static strings are initialised.
const QString& RELAYED_BY_MODEL(int i)
{
    static const QString types[] = {ApplicationController::PROFILE_CHANGE, ApplicationController::VERSION_CHANGE,
                                    ApplicationController::PRINCIPAL_CHANGE};
    return types[i];
}

// All three go to relayHandler(), so their order is free, but the loops in relayMetamodel() run
// over exactly three entries and must change with this list.
const QString& RELAYED_BY_METAMODEL(int i)
{
    static const QString types[] = {ApplicationController::BOOTSTRAP_CHANGE, ApplicationController::SERVER_CHANGE,
                                    ApplicationController::STATE_CHANGE};
    return types[i];
}

void trace(const char* step)
{
    rt::trace(QStringLiteral("ApplicationController: ") + QLatin1String(step));
}

// Only null, undefined and empty text count as missing. A false or a zero is a value and so is not
// overwritten by settle().
bool hasValue(const rt::Value& value)
{
    return !value.isNullish() && !(value.isString() && value.stringValue().isEmpty());
}

// The nearest enclosing application of a component, else the top-level application.
rt::ObjectPtr applicationOf(tk::DisplayObject* component)
{
    // The walk starts at the component itself, so a component that is an application is its own
    // answer. A null component goes straight to the fallback.
    for (tk::DisplayObject* at = component; at; at = at->parent())
        if (dynamic_cast<kernel::core::IApplication*>(at))
            return at->self<rt::Object>();
    return tk::Application::topLevelApplication();
}

} // namespace

// What the kernel reads of the controller (its server address, profile
// tests, loaders and principal). The kernel's contract gives `server` and
// `principal` narrower types than the controller's properties, hence a part
// of its own rather than a base of the controller.
class ApplicationController::Services final : public kernel::core::IApplicationServices {
public:
    // The reference stays valid because the controller owns this object through m_services, and
    // services() hands it out only together with a share in the controller.
    explicit Services(ApplicationController& controller) : m_controller(controller) {}

    QString server() const override
    {
        const rt::Value server = m_controller.server();
        // A server that is not text, or is empty, reads as an empty string for the kernel, though
        // the controller's own property may hold another kind of value.
        if (!server.isString() || server.stringValue().isEmpty())
            return {};
        QString text = server.stringValue();
        // Trailing slashes are cut so that a path can be appended with one slash: "host/app//"
        // becomes "host/app", and "/" alone becomes empty.
        while (text.endsWith(QLatin1Char('/')))
            text.chop(1);
        return text;
    }
    bool isMobile() const override { return m_controller.isMobile(); }
    bool isDesktop() const override { return m_controller.isDesktop(); }
    std::shared_ptr<rt::IList> loaders() override { return m_controller.loaders(); }
    rt::ObjectPtr principal() const override
    {
        // A principal that is plain text or a number cannot be given as an object pointer, so the
        // kernel sees null for it.
        const rt::Value principal = m_controller.principal();
        return principal.isObject() ? principal.objectPtr()->self<rt::Object>() : nullptr;
    }

private:
    ApplicationController& m_controller;
};

// Most members are bound by pointer. "exit", "upgrade" and "setView" go through lambdas that pick
// arguments by position, since a member pointer carries no C++ default arguments and setView has
// further overloads in the base class.
RT_DEFINE_CLASS(ApplicationController, "os.ui.mvc::ApplicationController", b)
{
    b.base<ModuleController>()
        .implements<IApplicationController>()
        .property("applicationCompleted", &ApplicationController::applicationCompleted)
        .property("applicationContextCompleted", &ApplicationController::applicationContextCompleted)
        .property("applicationModelCompleted", &ApplicationController::applicationModelCompleted)
        .property("applicationModel", &ApplicationController::applicationModel,
                  &ApplicationController::setApplicationModel)
        .property("profile", &ApplicationController::profile, &ApplicationController::setProfile)
        .property("version", &ApplicationController::version, &ApplicationController::setVersion)
        .property("principal", &ApplicationController::principal, &ApplicationController::setPrincipal)
        .property("classification", &ApplicationController::classification, &ApplicationController::setClassification)
        .property("domain", &ApplicationController::domain, &ApplicationController::setDomain)
        .property("path", &ApplicationController::path, &ApplicationController::setPath)
        .property("bootstrap", &ApplicationController::bootstrap, &ApplicationController::setBootstrap)
        .property("server", &ApplicationController::server, &ApplicationController::setServer)
        .property("state", &ApplicationController::state, &ApplicationController::setState)
        .property("servers", &ApplicationController::servers, &ApplicationController::setServers)
        .property("networks", &ApplicationController::networks, &ApplicationController::setNetworks)
        .property("isWeb", &ApplicationController::isWeb)
        .property("isMobile", &ApplicationController::isMobile)
        .property("isDesktop", &ApplicationController::isDesktop)
        .property("isDevice", &ApplicationController::isDevice)
        .method("completeApplication", &ApplicationController::completeApplication)
        .method("completeApplicationContext", &ApplicationController::completeApplicationContext)
        .method("completeApplicationModel", &ApplicationController::completeApplicationModel)
        .method("boot", &ApplicationController::boot)
        .method("init", &ApplicationController::init)
        .method("run", &ApplicationController::run)
        .method("exit",
                [](ApplicationController& c, const rt::ValueList& args) {
                    return rt::Value(c.exit(rt::argumentOr(args, 0).toBoolean()));
                })
        .method("upgrade",
                [](ApplicationController& c, const rt::ValueList& args) {
                    // Null is tested before toString() so that it becomes an empty string, which
                    // upgrade() takes as a request for the root metamodel's version, and not some
                    // text that would be compared as a version.
                    const rt::Value version = rt::argumentOr(args, 0, rt::Value::null());
                    return rt::Value(c.upgrade(version.isNullish() ? QString() : version.toString(),
                                               rt::argumentOr(args, 1).toBoolean()));
                })
        .method("getServer", &ApplicationController::getServer)
        .method("getNetwork", &ApplicationController::getNetwork)
        .method("getView", &ApplicationController::getView)
        .method("setView",
                [](ApplicationController& c, const rt::ValueList& args) {
                    c.setView(rt::argumentOr(args, 0), rt::argumentOr(args, 1));
                    return rt::Value();
                })
        .method("getApplicationMetamodel", &ApplicationController::getApplicationMetamodel)
        .staticMethod("getInstance",
                      [](const rt::ValueList&) { return rt::toValue(ApplicationController::getInstance()); });
}

ApplicationController::ApplicationController(const rt::Value& view, const rt::Value& model)
    : ModuleController(view.isNullish() ? rt::toValue(tk::Application::topLevelApplication()) : view, model)
{
    // The throw comes before s_instance is touched. A constructor that throws never runs its own
    // destructor, so the first controller stays registered as the instance.
    if (s_instance)
        throw rt::Error(INSTANTIATED_ONCE);
    s_instance = this;
    // Registered only after the check has passed, so a refused second construction leaves no reset
    // callback behind.
    rt::Singletons::onCreated(&ApplicationController::resetInstance);
    m_services = std::make_unique<Services>(*this);
    if (!kernel::core::Core::surface())
        kernel::core::Core::setSurface(std::make_shared<UiSurface>());
    // No phase has passed yet, so this add only registers and replays nothing. It also comes
    // before any outside caller can add a "complete" listener.
    addEventListener(COMPLETE, rt::Listener(this, &ApplicationController::completeHandler));
    // Without a top-level application this phase has no event source, and it completes only when
    // completeApplication() or the handler is called directly.
    if (const auto application = tk::Application::topLevelApplication())
        application->addEventListener(APPLICATION_COMPLETE,
                                      rt::Listener(this, &ApplicationController::applicationCompleteHandler));
}

ApplicationController::~ApplicationController()
{
    // The comparison matters after resetInstance(): an older controller that is still owned
    // elsewhere may die once a new one is registered, and must not clear the new one's pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

std::shared_ptr<ApplicationController> ApplicationController::getInstance()
{
    if (!s_instance)
        return nullptr;
    // The first successful call stores a strong reference, and later calls return it without
    // locking again. From then on, dropping the outside owners no longer destroys the controller;
    // only resetInstance() lets go of it here.
    if (!s_kept) {
        // Not yet (or no longer) shared-owned: not to be handed out.
        const auto shared = std::static_pointer_cast<ApplicationController>(s_instance->weak_from_this().lock());
        if (!shared)
            return nullptr;
        s_kept = shared;
    }
    return s_kept;
}

void ApplicationController::resetInstance()
{
    // The raw pointer goes first because releasing s_kept may run the destructor, and
    // getInstance() called from there then answers null and not a dying object. A controller with
    // other owners lives on, but is no longer the instance.
    s_instance = nullptr;
    s_kept.reset();
}

kernel::core::IApplicationServicesPtr ApplicationController::services()
{
    // The returned pointer shares the controller's reference count while pointing at m_services,
    // so a holder keeps the whole controller alive and the unique_ptr stays the only one to delete
    // the part. A controller not owned by a shared_ptr answers null.
    const auto self = this->self<ApplicationController>();
    return self ? kernel::core::IApplicationServicesPtr(self, m_services.get()) : nullptr;
}

// --- Phases

void ApplicationController::completeApplication()
{
    applicationCompleteHandler(rt::makeEvent<rt::Event>(APPLICATION_COMPLETE));
}

void ApplicationController::completeApplicationContext()
{
    // The type is the one the kernel context raises itself, so the hook gets the same kind of
    // event whether the phase is completed by hand or by a real load.
    applicationContextCompleteHandler(rt::makeEvent<rt::Event>(rt::Event::COMPLETE));
}

void ApplicationController::completeApplicationModel()
{
    applicationModelCompleteHandler(rt::makeEvent<rt::Event>(APPLICATION_MODEL_COMPLETE));
}

void ApplicationController::applicationCompleteHandler(const rt::EventPtr& event)
{
    trace("applicationCompleteHandler...");
    // The same event serves the hook and the dispatch, so listeners here receive the application's
    // own event object and not a new one.
    completePhase(m_applicationCompleted, QStringLiteral("applicationCompleted"), &Controller::applicationComplete,
                  event, event);
}

void ApplicationController::applicationContextCompleteHandler(const rt::EventPtr& event)
{
    trace("applicationContextCompleteHandler...");
    // The context's event is of type "complete", which on this controller means that all three
    // phases are done. Only the hook gets it, and a new event with the phase's own type is
    // dispatched, or "complete" listeners would run too early.
    completePhase(m_applicationContextCompleted, QStringLiteral("applicationContextCompleted"),
                  &Controller::applicationContextComplete, event,
                  rt::makeEvent<rt::Event>(APPLICATION_CONTEXT_COMPLETE));
}

void ApplicationController::applicationModelCompleteHandler(const rt::EventPtr& event)
{
    trace("applicationModelCompleteHandler...");
    // The incoming event goes to the hook alone. Listeners get a fresh one, so the phase event has
    // the right type whatever event reported the model's reply.
    completePhase(m_applicationModelCompleted, QStringLiteral("applicationModelCompleted"),
                  &Controller::applicationModelComplete, event, rt::makeEvent<rt::Event>(APPLICATION_MODEL_COMPLETE));
}

void ApplicationController::completePhase(bool& flag, const QString& property,
                                          void (Controller::*hook)(const rt::EventPtr&), const rt::EventPtr& hookEvent,
                                          const rt::EventPtr& phaseEvent)
{
    // The flag is set before the hook and the dispatch, so a listener added from within either of
    // them is replayed by addEventListener() and does not miss the phase. The flag must be a
    // member of this controller, since passed() reads the members.
    Changes::propertyChange(*this, flag, true, property);
    (this->*hook)(hookEvent);
    dispatchEvent(phaseEvent);
    // With the application and context done and the model last, listeners see
    // "applicationModelComplete" and then "complete". A second model reply finds the three flags
    // still true, so both events are raised again and the upgrade check runs again.
    if (passed(COMPLETE))
        dispatchEvent(rt::makeEvent<rt::Event>(COMPLETE));
}

bool ApplicationController::passed(const QString& type) const
{
    if (type == APPLICATION_COMPLETE)
        return m_applicationCompleted;
    if (type == APPLICATION_CONTEXT_COMPLETE)
        return m_applicationContextCompleted;
    if (type == APPLICATION_MODEL_COMPLETE)
        return m_applicationModelCompleted;
    if (type == COMPLETE)
        return m_applicationCompleted && m_applicationContextCompleted && m_applicationModelCompleted;
    // Ordinary event types end here, so adding a listener for them never causes a replay.
    return false;
}

void ApplicationController::addEventListener(const QString& type, const rt::Listener& listener, bool useCapture,
                                             int priority, bool useWeakReference)
{
    // Registration comes before the replay, so a listener that removes itself when called is
    // really gone afterwards. In the reverse order, its removal would find nothing and the later
    // add would leave it in place.
    ModuleController::addEventListener(type, listener, useCapture, priority, useWeakReference);
    if (passed(type))
        listener.invoke(rt::makeEvent<rt::Event>(type));
}

void ApplicationController::completeHandler(const rt::EventPtr& /*event*/)
{
    // The defaults mean the root metamodel's version and no forcing, so the automatic check can
    // show a notice but never opens the url.
    upgrade();
}

// --- The top-level application's life cycle

void ApplicationController::preinitializeHandler(const rt::EventPtr& event)
{
    trace("preinitializeHandler...");
    if (const auto application = tk::Application::topLevelApplication()) {
        // The start parameter "name" is applied before the base handler runs, so that handler
        // already sees the final name. A missing or empty parameter leaves the name as it is.
        const rt::Value name = application->parameters()->get(QStringLiteral("name"));
        if (hasValue(name))
            application->setName(name.toString());
    }
    ModuleController::preinitializeHandler(event);
    loadApplicationContext();
}

void ApplicationController::loadApplicationContext()
{
    // With no context there is nothing to wait for, and the context phase stays open until
    // completeApplicationContext() is called.
    const auto context = kernel::core::Core::applicationContext();
    if (!context)
        return;
    // The three listeners are attached before load(), so a context that answers or fails within
    // that call is still heard.
    context->addEventListener(rt::Event::COMPLETE,
                              rt::Listener(this, &ApplicationController::applicationContextCompleteHandler));
    context->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                              rt::Listener(this, &ApplicationController::applicationContextSecurityErrorHandler));
    context->addEventListener(rt::IOErrorEvent::IO_ERROR,
                              rt::Listener(this, &ApplicationController::applicationContextIoErrorHandler));
    context->load();
}

void ApplicationController::applicationContextSecurityErrorHandler(const rt::EventPtr& /*event*/)
{
    // With the context flag still false, passed(COMPLETE) stays false too, so the other phases
    // still raise their own events but "complete", and with it the automatic upgrade check, does
    // not follow.
    trace("applicationContextSecurityErrorEvent.SECURITY_ERROR");
}

void ApplicationController::applicationContextIoErrorHandler(const rt::EventPtr& /*event*/)
{
    trace("applicationContextIOErrorEvent.IO_ERROR");
}

void ApplicationController::initializeHandler(const rt::EventPtr& event)
{
    trace("initializeHandler...");
    // The view and the root metamodel are reconciled before the base handler, so whatever it reads
    // from either already holds the settled values. The view is also registered by then, so
    // getView(APPLICATION) answers during it.
    settle();
    setView(rt::Value(APPLICATION), view());
    ModuleController::initializeHandler(event);
}

void ApplicationController::settle()
{
    const rt::Value view = this->view();
    rt::Object* target = view.objectPtr();
    const IApplicationMetamodelPtr root = applicationMetamodel();
    if (!target || !root)
        return;
    // The cast to a reference throws std::bad_cast if the metamodel is not an rt::Object. Reading
    // and writing properties by name needs that base.
    rt::Object& metamodel = dynamic_cast<rt::Object&>(*root);
    // Each side only fills what the other lacks. A metamodel domain "b" with an empty view domain
    // gives the view "b"; a view domain "a" with an empty metamodel domain gives the metamodel
    // "a"; if both are set and differ, both stay as they are.
    for (const char* key : {"classification", "domain", "name", "bootstrap", "server"}) {
        const QString name = QString::fromLatin1(key);
        // A view need not declare all five properties. One that it lacks is neither read nor
        // written, and the metamodel keeps its own value.
        const bool viewHas = target->containsProperty(name);
        const rt::Value own = viewHas ? target->readProperty(name) : rt::Value::null();
        const rt::Value described = metamodel.readProperty(name);
        if (hasValue(described)) {
            if (viewHas && !hasValue(own))
                target->writeProperty(name, described);
        } else if (hasValue(own)) {
            metamodel.writeProperty(name, own);
        }
    }
}

void ApplicationController::creationCompleteHandler(const rt::EventPtr& event)
{
    trace("creationCompleteHandler...");
    creationComplete(event);
    dispatchEvent(event);
}

// --- Model, metamodel and their relays

rt::Value ApplicationController::createModel()
{
    return rt::toValue(rt::make<application::ApplicationModel>());
}

std::shared_ptr<IApplicationModel> ApplicationController::applicationModel() const
{
    return model().as<IApplicationModel>();
}

void ApplicationController::setApplicationModel(const std::shared_ptr<IApplicationModel>& model)
{
    setModel(rt::toValue(model));
}

IApplicationMetamodelPtr ApplicationController::applicationMetamodel() const
{
    const auto model = applicationModel();
    return model ? model->applicationMetamodel() : nullptr;
}

void ApplicationController::modelChangeHandler(const rt::EventPtr& event)
{
    ModuleController::modelChangeHandler(event);
    const auto change = std::dynamic_pointer_cast<ChangeEvent>(event);
    if (!change)
        return;
    // Adding and removing must build the same pair of object and method for a given index, or the
    // old model would keep its listener. Having both loops call this one helper keeps them in
    // step.
    const auto handlerOf = [this](int i) {
        return i == 0 ? rt::Listener(this, &ApplicationController::profileChangeHandler)
                      : rt::Listener(this, &ApplicationController::relayHandler);
    };
    // A missing old or new model, or one that raises no events, is skipped, so the first model and
    // a model set to null take the same path.
    if (const auto old = change->oldValue.as<rt::IEventDispatcher>())
        for (int i = 0; i < 3; ++i)
            old->removeEventListener(RELAYED_BY_MODEL(i), handlerOf(i));
    if (const auto next = change->newValue.as<rt::IEventDispatcher>())
        for (int i = 0; i < 3; ++i)
            next->addEventListener(RELAYED_BY_MODEL(i), handlerOf(i));
    // The root metamodel comes with the model (made now when the new model has none yet).
    const auto model = change->newValue.as<IApplicationModel>();
    // A new value that is no application model passes null, which still detaches the relays from
    // the previous metamodel.
    relayMetamodel(model ? model->applicationMetamodel() : nullptr);
}

void ApplicationController::metamodelChangeHandler(const rt::EventPtr& event)
{
    // The relays move before the base handler, so events that the new metamodel raises while the
    // base handles the change are already passed on. An event that is no ChangeEvent leaves the
    // relays where they are.
    if (const auto change = std::dynamic_pointer_cast<ChangeEvent>(event))
        relayMetamodel(change->newValue.as<IApplicationMetamodel>());
    ModuleController::metamodelChangeHandler(event);
}

void ApplicationController::relayMetamodel(const IApplicationMetamodelPtr& metamodel)
{
    const rt::Listener relay(this, &ApplicationController::relayHandler);
    // The previous metamodel is held weakly, so a replaced one is not kept alive for this. If it
    // is already gone, its listener list went with it and there is nothing to remove.
    if (const auto guard = m_relayedMetamodel.lock())
        if (auto* old = dynamic_cast<rt::IEventDispatcher*>(guard.get()))
            for (int i = 0; i < 3; ++i)
                old->removeEventListener(RELAYED_BY_METAMODEL(i), relay);
    auto* object = dynamic_cast<rt::Object*>(metamodel.get());
    // Removal comes before adding, so being given the same metamodel twice, once from a model
    // change and once from a metamodel change, still leaves one set of relays.
    m_relayedMetamodel = rt::WeakRef<rt::Object>(object);
    if (metamodel)
        for (int i = 0; i < 3; ++i)
            metamodel->addEventListener(RELAYED_BY_METAMODEL(i), relay);
}

void ApplicationController::relayHandler(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void ApplicationController::profileChangeHandler(const rt::EventPtr& event)
{
    // The model writes a new profile into its metamodel too, and both
    // announce it: the controller relays one event per new profile.
    const auto change = std::dynamic_pointer_cast<ChangeEvent>(event);
    const rt::Value next = change ? change->newValue : rt::Value();
    // Setting "phone" brings two events with the new value "phone": the first is relayed, the
    // second is dropped here. A later change to "web" differs and passes. The optional keeps
    // "nothing relayed yet" apart from a relayed null, so the first event always passes.
    if (m_relayedProfile && Changes::same(*m_relayedProfile, next))
        return;
    // Stored before the hook and the dispatch, so the twin event is recognised even if it arrives
    // while one of them is running.
    m_relayedProfile = next;
    profileChange(event);
    dispatchEvent(event);
}

// --- Properties

QString ApplicationController::profile() const
{
    // Without an application model the base class answers, while the setter below drops the value.
    // A profile set before the model exists is therefore not remembered.
    const auto model = applicationModel();
    return model ? model->profile() : Controller::profile();
}

void ApplicationController::setProfile(const QString& profile)
{
    if (const auto model = applicationModel())
        model->setProfile(profile);
}

QString ApplicationController::version() const
{
    const auto model = applicationModel();
    return model ? model->version() : QString();
}

void ApplicationController::setVersion(const QString& version)
{
    if (const auto model = applicationModel())
        model->setVersion(version);
}

rt::Value ApplicationController::principal() const
{
    const auto model = applicationModel();
    return model ? model->principal() : rt::Value::null();
}

void ApplicationController::setPrincipal(const rt::Value& principal)
{
    if (const auto model = applicationModel())
        model->setPrincipal(principal);
}

// The root metamodel's plain parts.
#define VESK_ROOT_PROPERTY(Type, Arg, getter, setter)                                                                  \
    Type ApplicationController::getter() const                                                                         \
    {                                                                                                                  \
        const auto root = applicationMetamodel();                                                                      \
        return root ? root->getter() : Type();                                                                         \
    }                                                                                                                  \
    void ApplicationController::setter(Arg value)                                                                      \
    {                                                                                                                  \
        if (const auto root = applicationMetamodel())                                                                  \
            root->setter(value);                                                                                       \
    }

// Each line makes a getter and a setter that look up the root metamodel on every call, so they
// follow a replaced model. Without a root the getter answers a default-constructed value, such as
// an empty string or a null array, and the setter does nothing.
VESK_ROOT_PROPERTY(QString, const QString&, classification, setClassification)
VESK_ROOT_PROPERTY(QString, const QString&, domain, setDomain)
VESK_ROOT_PROPERTY(QString, const QString&, path, setPath)
VESK_ROOT_PROPERTY(rt::Value, const rt::Value&, bootstrap, setBootstrap)
VESK_ROOT_PROPERTY(rt::Value, const rt::Value&, server, setServer)
VESK_ROOT_PROPERTY(QString, const QString&, state, setState)
VESK_ROOT_PROPERTY(rt::ArrayPtr, const rt::ArrayPtr&, servers, setServers)
VESK_ROOT_PROPERTY(rt::ArrayPtr, const rt::ArrayPtr&, networks, setNetworks)

#undef VESK_ROOT_PROPERTY

bool ApplicationController::isWeb() const
{
    return profile() == u"web";
}

bool ApplicationController::isMobile() const
{
    // The profile is read once and compared exactly, including case, so "Phone" is not mobile.
    const QString p = profile();
    return p == u"mobile" || p == u"phone" || p == u"pad";
}

bool ApplicationController::isDesktop() const
{
    return profile() == u"desktop";
}

bool ApplicationController::isDevice() const
{
    // "web" is not a device, and neither is an empty or unknown profile, so isWeb() and isDevice()
    // can both be false.
    return isMobile() || isDesktop();
}

bool ApplicationController::boot()
{
    return true;
}

bool ApplicationController::init()
{
    return true;
}

bool ApplicationController::run()
{
    return true;
}

bool ApplicationController::exit(bool /*force*/)
{
    return true;
}

void ApplicationController::login()
{
    rt::Log::getLogger(QStringLiteral("ApplicationController"))
        .warn(QStringLiteral("this application controller has no sign-in view: nobody is signed in"));
}

// --- Upgrade

bool ApplicationController::upgrade(const QString& version, bool force)
{
    const IApplicationMetamodelPtr root = applicationMetamodel();
    if (!root)
        return false;
    // An explicit version replaces only the published one. The url still comes from the root
    // metamodel, and without a url even a newer version is not announced.
    const QString published = version.isEmpty() ? root->version() : version;
    const QString url = root->url();
    if (published.isEmpty() || url.isEmpty() || !util::isNewerVersion(published, this->version()))
        return false;
    if (force) {
        // The url "get" becomes "get?version=4.0.10" and "get?a=1" becomes
        // "get?a=1&version=4.0.10". Encoding keeps characters of the version from being read as
        // query syntax: "1.0+b" is sent as "1.0%2Bb".
        const QString address = url + (url.contains(QLatin1Char('?')) ? u'&' : u'?') + QStringLiteral("version=") +
                                QString::fromLatin1(QUrl::toPercentEncoding(published));
        Surface::viewManager()->open(rt::Value(address), rt::Value(BLANK));
    } else {
        showNotice(QStringLiteral("检测到更新版本") + published + QStringLiteral(",请及时升级。"));
    }
    return true;
}

void ApplicationController::showNotice(const QString& message)
{
    window::Notice::show(message);
}

// --- Lookups

namespace {
// Names are compared as text and the first match wins, so a later duplicate is never reached.
// Entries that are not objects or have no name are passed over, and a missing list answers null
// just like a name that is not found.
rt::Value entryNamed(const rt::ArrayPtr& entries, const QString& name)
{
    if (!entries)
        return rt::Value::null();
    for (qsizetype i = 0; i < entries->length(); ++i) {
        const rt::Value entry = entries->at(i);
        const rt::Value own = entry.isObject() ? entry.get(QStringLiteral("name")) : rt::Value();
        if (!own.isNullish() && own.toString() == name)
            return entry;
    }
    return rt::Value::null();
}
} // namespace

rt::Value ApplicationController::getServer(const QString& name) const
{
    return entryNamed(servers(), name);
}

rt::Value ApplicationController::getNetwork(const QString& name) const
{
    return entryNamed(networks(), name);
}

rt::Value ApplicationController::getView(const rt::Value& key) const
{
    return m_views.get(key);
}

void ApplicationController::setView(const rt::Value& key, const rt::Value& view)
{
    // The controller's own view (the top-level application) owns the
    // controller: the registry must not keep it in return.
    const bool own = view.isObject() && view.objectPtr() == this->view().objectPtr();
    // The flag asks the registry to hold this view weakly. It is worked out at registration from
    // the view of that moment, whatever key is used.
    m_views.set(key, view, own);
}

IApplicationMetamodelPtr ApplicationController::getApplicationMetamodel(const rt::Value& owner)
{
    QString name;
    if (owner.isString()) {
        name = owner.stringValue();
    } else {
        // A controller is reduced to its view, so it gets the same answer as its component. An
        // owner that is neither text, controller nor display object leaves the name empty and ends
        // at the root metamodel.
        const auto controller = owner.as<controller::IController>();
        const rt::Value component = controller ? controller->view() : owner;
        if (auto* display = dynamic_cast<tk::DisplayObject*>(component.objectPtr())) {
            // An enclosing IApplication gives its name. Otherwise this is the top-level
            // application: if the owner is that very component, the controller's own name is used
            // and leads to the root; any other component inside it takes the application's id.
            const rt::ObjectPtr application = applicationOf(display);
            if (const auto scope = std::dynamic_pointer_cast<kernel::core::IApplication>(application))
                name = scope->name();
            else if (application.get() == display)
                name = this->name();
            else if (const auto other = std::dynamic_pointer_cast<tk::DisplayObject>(application))
                name = other->id();
        }
    }
    const IApplicationMetamodelPtr root = applicationMetamodel();
    // With a controller named "main", the owner text "main" answers the root, and "shop" is looked
    // up as a sub-application below it. A missing root answers null for either.
    if (!root || name.isEmpty() || name == this->name())
        return root;
    return root->getApplicationMetamodel(name);
}

QString ApplicationController::pathOf(const rt::Value& owner, const QString& path, bool below)
{
    // An owner without a uri gets its path back unchanged, even when that path is empty.
    const auto aware = owner.as<kernel::lang::IUriAware>();
    if (!aware)
        return path;
    const rt::Value value = aware->uri();
    const QString uri = value.isNullish() ? QString() : value.toString();
    // For the uri "/a/b", no path gives "/a/b", or "/a/b/" when the entries below are wanted; "c"
    // gives "/a/b/c" and "/x" stays "/x". With an empty uri, "c" stays "c", so no leading slash is
    // made up.
    if (path.isEmpty())
        return below ? uri + u'/' : uri;
    if (!path.startsWith(QLatin1Char('/')) && !uri.isEmpty())
        return uri + u'/' + path;
    return path;
}

rt::XmlPtr ApplicationController::getModel(const rt::Value& owner, const QString& path, const rt::XmlPtr& xml)
{
    // The owner is used twice, first to choose the application and then to resolve the path within
    // it. Without a metamodel the answer is null and the path is not worked out.
    const auto metamodel = getApplicationMetamodel(owner);
    return metamodel ? metamodel->getModel(pathOf(owner, path, false), xml) : nullptr;
}

rt::XmlPtr ApplicationController::getMetamodel(const rt::Value& owner, const QString& path, const rt::XmlPtr& xml)
{
    const auto metamodel = getApplicationMetamodel(owner);
    return metamodel ? metamodel->getMetamodel(pathOf(owner, path, false), xml) : nullptr;
}

std::shared_ptr<navigation::INavigation>
ApplicationController::getNavigation(const rt::Value& owner, const QString& path, const rt::XmlPtr& xml)
{
    const auto metamodel = getApplicationMetamodel(owner);
    return metamodel ? metamodel->getNavigation(pathOf(owner, path, false), xml) : nullptr;
}

rt::ArrayPtr ApplicationController::getNavigations(const rt::Value& owner, const QString& path, const rt::XmlPtr& xml)
{
    const auto metamodel = getApplicationMetamodel(owner);
    // Passing true makes an empty path end in a slash, so the lookup asks for the entries under
    // the owner and not for the owner's own entry, as getNavigation() does. A non-empty path
    // resolves the same way in both.
    return metamodel ? metamodel->getNavigations(pathOf(owner, path, true), xml) : nullptr;
}

} // namespace os::ui::mvc
