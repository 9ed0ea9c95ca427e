/*
 * Runs the mobile shell as a front for its controller, which holds the application settings. The
 * typed getters and setters pass through setting() and setSetting(), which reach the controller by
 * way of the forwarding table or, while no controller can be made yet, use the queue
 * m_earlyWrites. ensureController() is the gate between the two: it makes the controller once the
 * shell is owned and then empties the queue into it. A change of controller travels as an event to
 * controllerChange(), which moves the relays from the old one to the new. Content, padding and
 * swipe stay on the shell itself, and commitProperties() brings skin and controller up to date.
 */
#include "os/mobile/application/MobileApplication.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/mobile/application/MobileApplicationController.h"
#include "os/mobile/application/MobileApplicationSkin.h"
#include "os/ui/mvc/view/ForwardingTable.h"
#include "rt/core/Class.h"

namespace os::mobile::application {

using ui::mvc::controller::IController;
using ui::mvc::controller::IControllerPtr;

namespace {

using ui::mvc::view::ForwardedProperty;
using ui::mvc::view::ForwardingTable;

// The shell's rows and relays, added once, before the class is described or
// the first shell reads a row. Every value lives on the controller.
void addShellRows()
{
    // The initialiser of a function-local static runs once per process, so the class description
    // and every constructor can call this function without adding rows twice.
    static const bool added = [] {
        auto& table = ForwardingTable::instance();
        const auto row = [&table](const char* name, ForwardedProperty::Announce announce, const char* type) {
            ForwardedProperty r;
            r.name = QString::fromLatin1(name);
            r.on = ui::mvc::view::carriers::A;
            r.announce = announce;
            r.holder = ui::mvc::view::holders::controller;
            r.type = QString::fromLatin1(type);
            table.add(r);
        };
        using Announce = ForwardedProperty::Announce;
        row("classLoader", Announce::PropertyChange, "*");
        for (const char* name : {"classification", "domain"})
            row(name, Announce::PropertyChange, "String");
        // Rows marked Holder rely on the relays below: "profile" is heard on the shell through
        // PROFILE_CHANGE, and likewise for the other five. A new Holder row needs its event added
        // there, or listeners on the shell miss its changes.
        for (const char* name : {"profile", "version", "state"})
            row(name, Announce::Holder, "String");
        for (const char* name : {"principal", "bootstrap", "server"})
            row(name, Announce::Holder, "*");
        for (const char* name : {"authentication", "loginView"})
            row(name, Announce::PropertyChange, "*");
        row("mode", Announce::Nobody, "String");
        // Three start-up phases and the six change events of the Holder rows. MODE_CHANGE is left
        // out, in keeping with the Nobody of the "mode" row.
        for (const QString& type :
             {MobileApplication::APPLICATION_CONTEXT_COMPLETE, MobileApplication::APPLICATION_MODEL_COMPLETE,
              MobileApplication::COMPLETE, MobileApplication::PROFILE_CHANGE, MobileApplication::VERSION_CHANGE,
              MobileApplication::PRINCIPAL_CHANGE, MobileApplication::BOOTSTRAP_CHANGE,
              MobileApplication::SERVER_CHANGE, MobileApplication::STATE_CHANGE})
            table.addRelay(type, ui::mvc::view::carriers::A);
        return true;
    }();
    (void)added;
}

// Crosses from the controller interface to the runtime object, whose properties can be written by
// name. Gives null for a null controller or one that is not an rt::Object.
rt::Object* asObject(const IControllerPtr& controller)
{
    return dynamic_cast<rt::Object*>(controller.get());
}

} // namespace

RT_DEFINE_CLASS(MobileApplication, "os.mobile.application::MobileApplication", b)
{
    // Must come before describe() below, which takes the forwarded properties from the table's
    // rows.
    addShellRows();
    b.base<tk::ViewNavigatorApplication>().implements<kernel::core::IApplication>();
    ForwardingTable::instance().describe(b, ui::mvc::view::carriers::A);
    b.property("controller", &MobileApplication::controller, &MobileApplication::setController)
        .property("applicationController", &MobileApplication::applicationController,
                  &MobileApplication::setApplicationController)
        .property("layerContent", &MobileApplication::layerContent, &MobileApplication::setLayerContent)
        .property("listContent", &MobileApplication::listContent, &MobileApplication::setListContent)
        .property("sideContent", &MobileApplication::sideContent, &MobileApplication::setSideContent)
        .property("coverContent", &MobileApplication::coverContent, &MobileApplication::setCoverContent)
        .property("padding", &MobileApplication::padding, &MobileApplication::setPadding)
        .property("swipe", &MobileApplication::swipe, &MobileApplication::setSwipe)
        .method("toggle", [](MobileApplication& a, const rt::ValueList& args) {
            // A missing or null argument becomes a null string, the same as calling toggle() with
            // its default.
            a.toggle(args.empty() || args[0].isNullish() ? QString() : args[0].toString());
            return rt::Value();
        });
}

MobileApplication::MobileApplication()
{
    // A shell can be constructed before its class is described, so the rows are ensured here too.
    addShellRows();
    setStyleName(rt::Value(QStringLiteral("application")));
    postConstruct();
}

MobileApplication::~MobileApplication() = default;

void MobileApplication::postConstruct()
{
    // A skin class that is already in effect is kept; the default only fills the gap.
    if (getStyle(QStringLiteral("skinClass")).isNullish())
        setStyle(QStringLiteral("skinClass"), MobileApplicationSkin::staticClass().value());
}

// --- The controller

IControllerPtr MobileApplication::createController()
{
    // toValue() hands over the shell as the controller's view, so this must run only when a
    // shared_ptr owns the shell. ensureController() checks that before calling.
    return rt::make<MobileApplicationController>(toValue());
}

IControllerPtr MobileApplication::ensureController() const
{
    // toValue() is no object until a shared_ptr owns the shell, as during construction. The result
    // is then null, and callers must cope with that.
    if (m_controller || !toValue().isObject())
        return m_controller;
    // Getters are const but may be the first to need the controller, hence the cast.
    auto* self = const_cast<MobileApplication*>(this);
    // setController() stores the controller before it announces it, so a listener that reads
    // controller() during the event finds it and does not start a second creation.
    self->setController(self->createController());
    // Announced when written: applied to the controller without a word.
    auto early = std::exchange(self->m_earlyWrites, {});
    // The relays are in place by now, so changes the controller announces for these writes pass
    // through the shell. m_controller is read anew for each entry: if a listener swaps the
    // controller midway, the remaining entries go to the new one.
    for (const auto& [name, value] : early)
        if (rt::Object* holder = asObject(m_controller))
            holder->writeProperty(name, value);
    return m_controller;
}

IControllerPtr MobileApplication::controller() const
{
    return ensureController();
}

// Writing the current controller again does nothing. Writing null detaches the relays from the old
// one, and a later read through controller() makes a fresh controller.
void MobileApplication::setController(const IControllerPtr& controller)
{
    if (controller == m_controller)
        return;
    const IControllerPtr old = std::exchange(m_controller, controller);
    // The handler serves a single change, so it is armed again for each one; a handler left from
    // an earlier change is taken off first to avoid moving the relays twice.
    if (m_slotHandler.isValid())
        removeEventListener(CONTROLLER_CHANGE, m_slotHandler);
    m_slotHandler = rt::Listener(this, &MobileApplication::controllerChange);
    addEventListener(CONTROLLER_CHANGE, m_slotHandler);
    // The event carries both controllers because m_controller already holds the new one, and the
    // handler still needs the old one to take its relays off.
    dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(CONTROLLER_CHANGE, false, false, QString(),
                                                            rt::Value::null(), rt::toValue(old),
                                                            rt::toValue(controller), toValue()));
}

std::shared_ptr<MobileApplicationController> MobileApplication::applicationController() const
{
    // Null also when another kind of IController is in the slot.
    return std::dynamic_pointer_cast<MobileApplicationController>(controller());
}

void MobileApplication::setApplicationController(const std::shared_ptr<MobileApplicationController>& controller)
{
    setController(controller);
}

void MobileApplication::controllerChange(const rt::EventPtr& event)
{
    // Disarms itself before moving the relays; the next setController() adds it again.
    removeEventListener(CONTROLLER_CHANGE, m_slotHandler);
    if (const auto change = std::dynamic_pointer_cast<kernel::event::ChangeEvent>(event))
        moveRelays(change->oldValue.as<IController>(), change->newValue.as<IController>());
}

void MobileApplication::moveRelays(const IControllerPtr& from, const IControllerPtr& to)
{
    // Built anew on each call, so the removal below depends on listeners with the same object and
    // method counting as equal.
    const rt::Listener relay(this, &MobileApplication::relayHandler);
    const QStringList types = ui::mvc::view::ForwardingTable::instance().relays(carrier());
    if (from)
        for (const QString& type : types)
            from->removeEventListener(type, relay);
    if (!to)
        return;
    // The application controller calls a listener added after a phase at
    // once; the shell passes on only what happens from now on.
    m_wiring = true;
    // Both ends use the same list of types from the table, so what is added here is what a later
    // move removes.
    for (const QString& type : types)
        to->addEventListener(type, relay);
    m_wiring = false;
}

void MobileApplication::relayHandler(const rt::EventPtr& event)
{
    // Events that arrive while the relays are being added are dropped, not kept for later.
    if (!m_wiring)
        dispatchEvent(event);
}

void MobileApplication::invalidateView()
{
    // Going through controller() may create the controller. Before the shell is owned there is
    // none, and the request is lost rather than queued.
    if (const auto controller = this->controller())
        controller->invalidateView();
}

void MobileApplication::validateView()
{
    if (const auto controller = this->controller())
        controller->validateView();
}

// --- Forwarded properties

rt::Value MobileApplication::setting(const QString& name) const
{
    // With a controller in place the queue is no longer consulted.
    if (ensureController())
        return readForwarded(name);
    // Searched from the newest entry back, so the last write wins: after "a" and then "b" for
    // mode, this gives "b". Both entries stay queued and are applied in that order, so the
    // controller ends with "b" as well.
    for (auto it = m_earlyWrites.rbegin(); it != m_earlyWrites.rend(); ++it)
        if (it->first == name)
            return it->second;
    return rt::Value();
}

void MobileApplication::setSetting(const QString& name, const rt::Value& value)
{
    if (ensureController()) {
        writeForwarded(name, value);
        return;
    }
    // Reached only before a controller exists. A name without a row, or a value strictly equal to
    // the last one kept, is neither queued nor announced.
    const ForwardedProperty* row = ForwardingTable::instance().find(name, carrier());
    const rt::Value old = setting(name);
    if (!row || old.strictEquals(value))
        return;
    m_earlyWrites.emplace_back(name, value);
    // Only rows the shell announces are reported now. For Holder rows the news comes from the
    // controller once the queue is applied to it.
    if (row->announce == ForwardedProperty::Announce::PropertyChange)
        dispatchPropertyChange(name, old, value);
}

rt::Value MobileApplication::classLoader() const
{
    return setting(QStringLiteral("classLoader"));
}

void MobileApplication::setClassLoader(const rt::Value& classLoader)
{
    setSetting(QStringLiteral("classLoader"), classLoader);
}

QString MobileApplication::classification() const
{
    // Settings travel as rt::Value; the text ones are converted here on the way out and in the
    // setter on the way in.
    return rt::fromValue<QString>(setting(QStringLiteral("classification")));
}

void MobileApplication::setClassification(const QString& classification)
{
    setSetting(QStringLiteral("classification"), rt::toValue(classification));
}

QString MobileApplication::domain() const
{
    return rt::fromValue<QString>(setting(QStringLiteral("domain")));
}

void MobileApplication::setDomain(const QString& domain)
{
    setSetting(QStringLiteral("domain"), rt::toValue(domain));
}

QString MobileApplication::profile() const
{
    return rt::fromValue<QString>(setting(QStringLiteral("profile")));
}

void MobileApplication::setProfile(const QString& profile)
{
    // The shell itself announces nothing for this write; listeners hear the controller's
    // "profileChange" through the relay.
    setSetting(QStringLiteral("profile"), rt::toValue(profile));
}

QString MobileApplication::version() const
{
    return rt::fromValue<QString>(setting(QStringLiteral("version")));
}

void MobileApplication::setVersion(const QString& version)
{
    setSetting(QStringLiteral("version"), rt::toValue(version));
}

rt::Value MobileApplication::principal() const
{
    return setting(QStringLiteral("principal"));
}

void MobileApplication::setPrincipal(const rt::Value& principal)
{
    setSetting(QStringLiteral("principal"), principal);
}

rt::Value MobileApplication::bootstrap() const
{
    return setting(QStringLiteral("bootstrap"));
}

void MobileApplication::setBootstrap(const rt::Value& bootstrap)
{
    setSetting(QStringLiteral("bootstrap"), bootstrap);
}

rt::Value MobileApplication::server() const
{
    return setting(QStringLiteral("server"));
}

void MobileApplication::setServer(const rt::Value& server)
{
    setSetting(QStringLiteral("server"), server);
}

// The application's state, not the skin's: the skin's current state is taken from mode() in
// commitProperties().
QString MobileApplication::state() const
{
    return rt::fromValue<QString>(setting(QStringLiteral("state")));
}

void MobileApplication::setState(const QString& state)
{
    setSetting(QStringLiteral("state"), rt::toValue(state));
}

rt::Value MobileApplication::authentication() const
{
    return setting(QStringLiteral("authentication"));
}

void MobileApplication::setAuthentication(const rt::Value& authentication)
{
    setSetting(QStringLiteral("authentication"), authentication);
}

rt::Value MobileApplication::loginView() const
{
    return setting(QStringLiteral("loginView"));
}

void MobileApplication::setLoginView(const rt::Value& loginView)
{
    setSetting(QStringLiteral("loginView"), loginView);
}

QString MobileApplication::mode() const
{
    return rt::fromValue<QString>(setting(QStringLiteral("mode")));
}

void MobileApplication::setMode(const QString& mode)
{
    // Since no one announces this change, the skin follows only when commitProperties() next reads
    // the mode.
    setSetting(QStringLiteral("mode"), rt::toValue(mode));
}

// --- Own properties

void MobileApplication::setContentArray(rt::ArrayPtr& field, const rt::ArrayPtr& content, const QString& name)
{
    // The skin is asked for a new commit only when assign() reports a change. Without a skin the
    // array simply waits in its field.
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
    // Unlike the content arrays, padding and swipe are only stored and announced; the skin is not
    // invalidated from here.
    assign(m_padding, padding, QStringLiteral("padding"), {}, tk::Equality::Strict);
}

void MobileApplication::setSwipe(bool swipe)
{
    assign(m_swipe, swipe, QStringLiteral("swipe"));
}

std::shared_ptr<tk::Group> MobileApplication::layerGroup() const
{
    // A skin of another class fails the cast and gives null, just as no skin does, so callers of
    // the four group getters must check the result.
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
    // With no skin, or one of another class, the call has no effect and is not remembered for a
    // later skin.
    if (const auto skin = std::dynamic_pointer_cast<MobileApplicationSkin>(this->skin()))
        skin->toggle(side);
}

// --- Life cycle

void MobileApplication::initialize()
{
    // Called for its effect alone: queued early writes reach the controller before the toolkit's
    // initialisation starts.
    ensureController();
    tk::ViewNavigatorApplication::initialize();
}

void MobileApplication::commitProperties()
{
    tk::ViewNavigatorApplication::commitProperties();
    if (const auto& skin = this->skin()) {
        // The local copy spares a second trip through the forwarding. An empty mode selects
        // "normal"; any other text is passed on as the state name unchanged.
        const QString mode = this->mode();
        skin->setCurrentState(mode.isEmpty() ? QStringLiteral("normal") : mode);
    }
    // Comes last, so the controller commits against a skin that has already been given its state.
    if (const auto controller = this->controller())
        controller->commitProperties();
}

} // namespace os::mobile::application
