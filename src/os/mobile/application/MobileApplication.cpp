#include "os/mobile/application/MobileApplication.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/mobile/application/MobileApplicationController.h"
#include "os/mobile/application/MobileApplicationSkin.h"
#include "rt/core/Class.h"

namespace os::mobile::application {

using ui::mvc::controller::IController;
using ui::mvc::controller::IControllerPtr;

RT_DEFINE_CLASS(MobileApplication, "os.mobile.application::MobileApplication", b)
{
    b.base<tk::ViewNavigatorApplication>()
        .implements<kernel::core::IApplication>()
        .property("controller", &MobileApplication::controller, &MobileApplication::setController)
        .property("applicationController", &MobileApplication::applicationController,
                  &MobileApplication::setApplicationController)
        .property("classLoader", &MobileApplication::classLoader, &MobileApplication::setClassLoader)
        .property("classification", &MobileApplication::classification, &MobileApplication::setClassification)
        .property("domain", &MobileApplication::domain, &MobileApplication::setDomain)
        .property("profile", &MobileApplication::profile, &MobileApplication::setProfile)
        .property("version", &MobileApplication::version, &MobileApplication::setVersion)
        .property("principal", &MobileApplication::principal, &MobileApplication::setPrincipal)
        .property("bootstrap", &MobileApplication::bootstrap, &MobileApplication::setBootstrap)
        .property("server", &MobileApplication::server, &MobileApplication::setServer)
        .property("state", &MobileApplication::state, &MobileApplication::setState)
        .property("authentication", &MobileApplication::authentication, &MobileApplication::setAuthentication)
        .property("loginView", &MobileApplication::loginView, &MobileApplication::setLoginView)
        .property("mode", &MobileApplication::mode, &MobileApplication::setMode)
        .property("layerContent", &MobileApplication::layerContent, &MobileApplication::setLayerContent)
        .property("listContent", &MobileApplication::listContent, &MobileApplication::setListContent)
        .property("sideContent", &MobileApplication::sideContent, &MobileApplication::setSideContent)
        .property("coverContent", &MobileApplication::coverContent, &MobileApplication::setCoverContent)
        .property("padding", &MobileApplication::padding, &MobileApplication::setPadding)
        .property("swipe", &MobileApplication::swipe, &MobileApplication::setSwipe)
        .method("toggle", [](MobileApplication& a, const rt::ValueList& args) {
            a.toggle(args.empty() || args[0].isNullish() ? QString() : args[0].toString());
            return rt::Value();
        });
}

namespace {

// The controller's events the shell dispatches again on itself.
const QStringList& relayedTypes()
{
    static const QStringList types{MobileApplication::APPLICATION_CONTEXT_COMPLETE,
                                   MobileApplication::APPLICATION_MODEL_COMPLETE,
                                   MobileApplication::COMPLETE,
                                   MobileApplication::PROFILE_CHANGE,
                                   MobileApplication::VERSION_CHANGE,
                                   MobileApplication::PRINCIPAL_CHANGE,
                                   MobileApplication::BOOTSTRAP_CHANGE,
                                   MobileApplication::SERVER_CHANGE,
                                   MobileApplication::STATE_CHANGE};
    return types;
}

rt::Object* asObject(const IControllerPtr& controller)
{
    return dynamic_cast<rt::Object*>(controller.get());
}

} // namespace

MobileApplication::MobileApplication()
{
    setStyleName(rt::Value(QStringLiteral("application")));
    postConstruct();
}

MobileApplication::~MobileApplication() = default;

void MobileApplication::postConstruct()
{
    if (getStyle(QStringLiteral("skinClass")).isNullish())
        setStyle(QStringLiteral("skinClass"), MobileApplicationSkin::staticClass().value());
}

// --- The controller

IControllerPtr MobileApplication::createController()
{
    return rt::make<MobileApplicationController>(toValue());
}

IControllerPtr MobileApplication::ensureController() const
{
    if (m_controller || !toValue().isObject())
        return m_controller;
    auto* self = const_cast<MobileApplication*>(this);
    self->setController(self->createController());
    auto early = std::exchange(self->m_earlyWrites, {});
    for (const auto& [name, value] : early)
        self->writeForwarded(name, value, false);
    return m_controller;
}

IControllerPtr MobileApplication::controller() const
{
    return ensureController();
}

void MobileApplication::setController(const IControllerPtr& controller)
{
    if (controller == m_controller)
        return;
    const IControllerPtr old = std::exchange(m_controller, controller);
    if (m_slotHandler.isValid())
        removeEventListener(CONTROLLER_CHANGE, m_slotHandler);
    m_slotHandler = rt::Listener(this, &MobileApplication::controllerChange);
    addEventListener(CONTROLLER_CHANGE, m_slotHandler);
    dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(CONTROLLER_CHANGE, false, false, QString(),
                                                            rt::Value::null(), rt::toValue(old),
                                                            rt::toValue(controller), toValue()));
}

std::shared_ptr<MobileApplicationController> MobileApplication::applicationController() const
{
    return std::dynamic_pointer_cast<MobileApplicationController>(controller());
}

void MobileApplication::setApplicationController(const std::shared_ptr<MobileApplicationController>& controller)
{
    setController(controller);
}

void MobileApplication::controllerChange(const rt::EventPtr& event)
{
    removeEventListener(CONTROLLER_CHANGE, m_slotHandler);
    if (const auto change = std::dynamic_pointer_cast<kernel::event::ChangeEvent>(event))
        moveRelays(change->oldValue.as<IController>(), change->newValue.as<IController>());
}

void MobileApplication::moveRelays(const IControllerPtr& from, const IControllerPtr& to)
{
    const rt::Listener relay(this, &MobileApplication::relayHandler);
    if (from)
        for (const QString& type : relayedTypes())
            from->removeEventListener(type, relay);
    if (!to)
        return;
    // The application controller calls a listener added after a phase at
    // once; the shell passes on only what happens from now on.
    m_wiring = true;
    for (const QString& type : relayedTypes())
        to->addEventListener(type, relay);
    m_wiring = false;
}

void MobileApplication::relayHandler(const rt::EventPtr& event)
{
    if (!m_wiring)
        dispatchEvent(event);
}

void MobileApplication::invalidateView()
{
    if (const auto controller = this->controller())
        controller->invalidateView();
}

void MobileApplication::validateView()
{
    if (const auto controller = this->controller())
        controller->validateView();
}

// --- Forwarded properties

rt::Value MobileApplication::readForwarded(const QString& name) const
{
    if (const auto controller = ensureController()) {
        const rt::Object* holder = asObject(controller);
        return holder && holder->containsProperty(name) ? holder->readProperty(name) : rt::Value();
    }
    for (auto it = m_earlyWrites.rbegin(); it != m_earlyWrites.rend(); ++it)
        if (it->first == name)
            return it->second;
    return rt::Value();
}

void MobileApplication::writeForwarded(const QString& name, const rt::Value& value, bool announce)
{
    const rt::Value old = readForwarded(name);
    if (old.strictEquals(value))
        return;
    if (const auto controller = m_controller) {
        if (rt::Object* holder = asObject(controller); holder && holder->containsProperty(name))
            holder->writeProperty(name, value);
    } else {
        m_earlyWrites.emplace_back(name, value);
    }
    if (announce)
        dispatchPropertyChange(name, old, value);
}

rt::Value MobileApplication::classLoader() const
{
    return readForwarded(QStringLiteral("classLoader"));
}

void MobileApplication::setClassLoader(const rt::Value& classLoader)
{
    writeForwarded(QStringLiteral("classLoader"), classLoader, true);
}

QString MobileApplication::classification() const
{
    return rt::fromValue<QString>(readForwarded(QStringLiteral("classification")));
}

void MobileApplication::setClassification(const QString& classification)
{
    writeForwarded(QStringLiteral("classification"), rt::toValue(classification), true);
}

QString MobileApplication::domain() const
{
    return rt::fromValue<QString>(readForwarded(QStringLiteral("domain")));
}

void MobileApplication::setDomain(const QString& domain)
{
    writeForwarded(QStringLiteral("domain"), rt::toValue(domain), true);
}

QString MobileApplication::profile() const
{
    return rt::fromValue<QString>(readForwarded(QStringLiteral("profile")));
}

void MobileApplication::setProfile(const QString& profile)
{
    writeForwarded(QStringLiteral("profile"), rt::toValue(profile), false);
}

QString MobileApplication::version() const
{
    return rt::fromValue<QString>(readForwarded(QStringLiteral("version")));
}

void MobileApplication::setVersion(const QString& version)
{
    writeForwarded(QStringLiteral("version"), rt::toValue(version), false);
}

rt::Value MobileApplication::principal() const
{
    return readForwarded(QStringLiteral("principal"));
}

void MobileApplication::setPrincipal(const rt::Value& principal)
{
    writeForwarded(QStringLiteral("principal"), principal, false);
}

rt::Value MobileApplication::bootstrap() const
{
    return readForwarded(QStringLiteral("bootstrap"));
}

void MobileApplication::setBootstrap(const rt::Value& bootstrap)
{
    writeForwarded(QStringLiteral("bootstrap"), bootstrap, false);
}

rt::Value MobileApplication::server() const
{
    return readForwarded(QStringLiteral("server"));
}

void MobileApplication::setServer(const rt::Value& server)
{
    writeForwarded(QStringLiteral("server"), server, false);
}

QString MobileApplication::state() const
{
    return rt::fromValue<QString>(readForwarded(QStringLiteral("state")));
}

void MobileApplication::setState(const QString& state)
{
    writeForwarded(QStringLiteral("state"), rt::toValue(state), false);
}

rt::Value MobileApplication::authentication() const
{
    return readForwarded(QStringLiteral("authentication"));
}

void MobileApplication::setAuthentication(const rt::Value& authentication)
{
    writeForwarded(QStringLiteral("authentication"), authentication, true);
}

rt::Value MobileApplication::loginView() const
{
    return readForwarded(QStringLiteral("loginView"));
}

void MobileApplication::setLoginView(const rt::Value& loginView)
{
    writeForwarded(QStringLiteral("loginView"), loginView, true);
}

QString MobileApplication::mode() const
{
    return rt::fromValue<QString>(readForwarded(QStringLiteral("mode")));
}

void MobileApplication::setMode(const QString& mode)
{
    writeForwarded(QStringLiteral("mode"), rt::toValue(mode), false);
}

// --- Own properties

void MobileApplication::setContentArray(rt::ArrayPtr& field, const rt::ArrayPtr& content, const QString& name)
{
    if (assign(field, content, name, {}, tk::Equality::Strict))
        if (const auto& skin = this->skin())
            skin->invalidateProperties();
}

void MobileApplication::setLayerContent(const rt::ArrayPtr& content)
{
    setContentArray(m_layerContent, content, QStringLiteral("layerContent"));
}

void MobileApplication::setListContent(const rt::ArrayPtr& content)
{
    setContentArray(m_listContent, content, QStringLiteral("listContent"));
}

void MobileApplication::setSideContent(const rt::ArrayPtr& content)
{
    setContentArray(m_sideContent, content, QStringLiteral("sideContent"));
}

void MobileApplication::setCoverContent(const rt::ArrayPtr& content)
{
    setContentArray(m_coverContent, content, QStringLiteral("coverContent"));
}

void MobileApplication::setPadding(double padding)
{
    assign(m_padding, padding, QStringLiteral("padding"), {}, tk::Equality::Strict);
}

void MobileApplication::setSwipe(bool swipe)
{
    assign(m_swipe, swipe, QStringLiteral("swipe"));
}

std::shared_ptr<tk::Group> MobileApplication::layerGroup() const
{
    const auto skin = std::dynamic_pointer_cast<MobileApplicationSkin>(this->skin());
    return skin ? skin->layerGroup() : nullptr;
}

std::shared_ptr<tk::Group> MobileApplication::listGroup() const
{
    const auto skin = std::dynamic_pointer_cast<MobileApplicationSkin>(this->skin());
    return skin ? skin->listGroup() : nullptr;
}

std::shared_ptr<tk::Group> MobileApplication::sideGroup() const
{
    const auto skin = std::dynamic_pointer_cast<MobileApplicationSkin>(this->skin());
    return skin ? skin->sideGroup() : nullptr;
}

std::shared_ptr<tk::Group> MobileApplication::coverGroup() const
{
    const auto skin = std::dynamic_pointer_cast<MobileApplicationSkin>(this->skin());
    return skin ? skin->coverGroup() : nullptr;
}

void MobileApplication::toggle(const QString& side)
{
    if (const auto skin = std::dynamic_pointer_cast<MobileApplicationSkin>(this->skin()))
        skin->toggle(side);
}

// --- Life cycle

void MobileApplication::initialize()
{
    ensureController();
    tk::ViewNavigatorApplication::initialize();
}

void MobileApplication::commitProperties()
{
    tk::ViewNavigatorApplication::commitProperties();
    if (const auto& skin = this->skin()) {
        const QString mode = this->mode();
        skin->setCurrentState(mode.isEmpty() ? QStringLiteral("normal") : mode);
    }
    if (const auto controller = this->controller())
        controller->commitProperties();
}

} // namespace os::mobile::application
