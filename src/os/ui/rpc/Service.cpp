/*
 * Turns a named call into an operation, runs it and passes its events on to the service's own
 * listeners. A call enters through invoke(), which takes a preset or has createOperation() ask a
 * factory, and ends in run(). The factories are fetched from the ServiceManager singleton at each
 * use, so one replaced there also serves services that already exist. A service must be owned by a
 * shared_ptr before it makes operations or service objects, because selfService() relies on
 * shared_from_this().
 */
#include "os/ui/rpc/Service.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/rpc/ServiceFactory.h"
#include "os/ui/rpc/ServiceManager.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::rpc {

using event::ServiceEvent;
using kernel::event::ChangeNotifier;

namespace {

// A position past the end reads as null, so the class factory below accepts fewer than four
// arguments.
rt::Value arg(const rt::ValueList& args, std::size_t i)
{
    return rt::argumentOr(args, i, rt::Value::null());
}

// Drops the operation's name from the front. The size test keeps begin() + 1 from passing end() on
// an empty list: ("getPage", 3, 4) gives (3, 4), and ("getPage") gives an empty list.
rt::ValueList rest(const rt::ValueList& args)
{
    return args.size() > 1 ? rt::ValueList(args.begin() + 1, args.end()) : rt::ValueList();
}

} // namespace

// The three invoke methods are bound through lambdas because their argument count is open: each
// takes the raw list and splits it into name and rest.
RT_DEFINE_CLASS(Service, "os.ui.rpc::Service", b)
{
    b.base<rt::EventDispatcher>()
        .implements<IService>()
        .factory([](const rt::ValueList& a) -> rt::ObjectPtr {
            return rt::make<Service>(rt::textArgument(a, 0), arg(a, 1), arg(a, 2), arg(a, 3));
        })
        .property("type", &Service::type, &Service::setType)
        .property("name", &Service::name, &Service::setName)
        .property("server", &Service::server, &Service::setServer)
        .property("owner", &Service::owner, &Service::setOwner)
        .property("local", &Service::local, &Service::setLocal)
        .property("remote", &Service::remote, &Service::setRemote)
        .method("checkLocal", &Service::checkLocal)
        // The operation's name, then its arguments.
        .method("invoke", [](Service& s,
                             const rt::ValueList& a) { return rt::toValue(s.invoke(rt::textArgument(a, 0), rest(a))); })
        .method("invokeLocal",
                [](Service& s, const rt::ValueList& a) {
                    return rt::toValue(s.invokeLocal(rt::textArgument(a, 0), rest(a)));
                })
        .method("invokeRemote", [](Service& s, const rt::ValueList& a) {
            return rt::toValue(s.invokeRemote(rt::textArgument(a, 0), rest(a)));
        });
}

// Fills the fields directly instead of through the setters, so construction announces no property
// change.
Service::Service(const QString& name, const rt::Value& owner, const rt::Value& local, const rt::Value& remote)
    : m_owner(owner), m_local(local), m_remote(remote)
{
    // Only the first separator splits: "main:a:b" gives server "main" and name "a:b", while "a"
    // leaves the server at its null default.
    const qsizetype colon = name.indexOf(SERVER_SEPARATOR);
    if (colon < 0) {
        m_name = name;
    } else {
        m_server = rt::Value(name.left(colon));
        m_name = name.mid(colon + 1);
    }
}

Service::~Service() = default;

void Service::setType(const QString& type)
{
    // The field itself is handed to the notifier, as nothing here assigns it; the text is the
    // property's name as registered above.
    ChangeNotifier::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void Service::setName(const QString& name)
{
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

void Service::setServer(const rt::Value& server)
{
    ChangeNotifier::propertyChange(*this, m_server, server, QStringLiteral("server"));
}

void Service::setOwner(const rt::Value& owner)
{
    // Owner, local and remote ask for strict equality; type, name and server leave the comparison
    // to the notifier's default.
    ChangeNotifier::propertyChange(*this, m_owner, owner, QStringLiteral("owner"), ChangeNotifier::Equality::Strict);
}

rt::Value Service::local() const
{
    if (m_local.isNullish() && !m_localMade) {
        // Set before the factory is asked: a factory that reads local() during the call gets null
        // instead of recursing, and one that answers null is not asked a second time.
        m_localMade = true;
        auto* self = const_cast<Service*>(this);
        if (const auto factory = localFactory())
            m_local = factory->createServiceObject(self->selfService());
    }
    return m_local;
}

// A non-null value set before the first read keeps the factory from being asked. Setting null
// after the factory has been asked does not bring it back, since m_localMade stays true and
// local() then gives null.
void Service::setLocal(const rt::Value& local)
{
    ChangeNotifier::propertyChange(*this, m_local, local, QStringLiteral("local"), ChangeNotifier::Equality::Strict);
}

rt::Value Service::remote() const
{
    // No flag is kept here, unlike in local(): as long as the factory answers null, each read asks
    // it again. A factory's createServiceObject() must therefore not read remote() on the service
    // it is given.
    if (m_remote.isNullish()) {
        auto* self = const_cast<Service*>(this);
        if (const auto factory = remoteFactory())
            m_remote = factory->createServiceObject(self->selfService());
    }
    return m_remote;
}

void Service::setRemote(const rt::Value& remote)
{
    ChangeNotifier::propertyChange(*this, m_remote, remote, QStringLiteral("remote"), ChangeNotifier::Equality::Strict);
}

void Service::setOperations(std::vector<IOperationPtr> operations)
{
    // Replaces the whole list and, unlike the property setters, announces nothing.
    m_operations = std::move(operations);
}

// The order matters: local() is read last because it may create the local object, so a call that a
// server and a network can serve never triggers that.
bool Service::checkLocal(const QString& name) const
{
    if (!ServiceFactory::isDevice())
        return false;
    const auto networkManager = kernel::Kernel::networkManager();
    // A missing network manager counts as offline, just like a network value that converts to
    // false.
    const bool offline = !networkManager || !networkManager->network().toBoolean();
    // With a server set but no network, offline is true, so the test falls through and the method
    // lookup below decides.
    if (ServiceFactory::applicationServer().toBoolean() && !offline)
        return false;
    const auto object = local().as<rt::Object>();
    // A local value that is null or not an rt::Object gives false, so the call goes to the remote
    // factory even when offline.
    return object && object->getClass().findMethod(name);
}

std::shared_ptr<IServiceFactory> Service::remoteFactory()
{
    return ServiceManager::getInstance()->remoteServiceFactory();
}

std::shared_ptr<IServiceFactory> Service::localFactory()
{
    return ServiceManager::getInstance()->localServiceFactory();
}

// The side is chosen anew for each operation, so one service can work locally now and remotely
// once the network is back. The result is neither executed nor relayed; that takes run().
IOperationPtr Service::createOperation(const QString& name, const rt::Value& context, const rt::Value& owner)
{
    const auto factory = checkLocal(name) ? localFactory() : remoteFactory();
    return factory->createOperation(selfService(), name, context, owner);
}

IOperationPtr Service::invoke(const QString& name, const rt::ValueList& args)
{
    IOperationPtr picked;
    for (const IOperationPtr& preset : m_operations) {
        if (preset && preset->name() == name)
            picked = preset;
    }
    // Reached only when no preset matched: args become the new operation's context array. A preset
    // skips this step, and with it checkLocal(), so it runs on whichever side it was made for.
    if (!picked)
        picked = createOperation(name, rt::Value(rt::Array::create(args)), m_owner);
    return run(picked);
}

// Looks at neither the presets nor checkLocal(): the local factory is used whatever the profile or
// network, as invokeRemote() does for the remote one.
IOperationPtr Service::invokeLocal(const QString& name, const rt::ValueList& args)
{
    return run(localFactory()->createOperation(selfService(), name, rt::Value(rt::Array::create(args)), m_owner));
}

IOperationPtr Service::invokeRemote(const QString& name, const rt::ValueList& args)
{
    return run(remoteFactory()->createOperation(selfService(), name, rt::Value(rt::Array::create(args)), m_owner));
}

// Only makes the operation; call() below also executes it.
kernel::command::IAsyncCommandPtr Service::createCommand(const QString& name, const rt::Value& context,
                                                         const rt::Value& owner)
{
    return createOperation(name, context, owner);
}

kernel::command::IAsyncCommandPtr Service::call(const QString& name, const rt::ValueList& args)
{
    return invoke(name, args);
}

IOperationPtr Service::run(const IOperationPtr& operation)
{
    // A factory that makes nothing leads to a null result for the caller, with no event
    // dispatched.
    if (!operation)
        return nullptr;
    operation->addEventListener(ServiceEvent::RESULT, rt::Listener(this, &Service::handleResultEvent));
    operation->addEventListener(ServiceEvent::FAULT, rt::Listener(this, &Service::handleFaultEvent));
    operation->addEventListener(ServiceEvent::PROGRESS, rt::Listener(this, &Service::handleProgressEvent));
    operation->addEventListener(ServiceEvent::TIMEOUT, rt::Listener(this, &Service::handleTimeoutEvent));
    // Comes last because an operation may finish inside execute(). Its events then reach listeners
    // already on the service, but not those the caller adds to the returned operation.
    operation->execute();
    return operation;
}

// Returns the service so that calls can be chained, as in
// addResultListener(a)->addFaultListener(b). Timeouts have no such pair and are heard through
// addEventListener() with ServiceEvent::TIMEOUT.
IServicePtr Service::addResultListener(const rt::Listener& listener, bool useCapture, int priority,
                                       bool useWeakReference)
{
    addEventListener(ServiceEvent::RESULT, listener, useCapture, priority, useWeakReference);
    return selfService();
}

IServicePtr Service::removeResultListener(const rt::Listener& listener, bool useCapture)
{
    removeEventListener(ServiceEvent::RESULT, listener, useCapture);
    return selfService();
}

IServicePtr Service::addFaultListener(const rt::Listener& listener, bool useCapture, int priority,
                                      bool useWeakReference)
{
    addEventListener(ServiceEvent::FAULT, listener, useCapture, priority, useWeakReference);
    return selfService();
}

IServicePtr Service::removeFaultListener(const rt::Listener& listener, bool useCapture)
{
    removeEventListener(ServiceEvent::FAULT, listener, useCapture);
    return selfService();
}

IServicePtr Service::addProgressListener(const rt::Listener& listener, bool useCapture, int priority,
                                         bool useWeakReference)
{
    addEventListener(ServiceEvent::PROGRESS, listener, useCapture, priority, useWeakReference);
    return selfService();
}

IServicePtr Service::removeProgressListener(const rt::Listener& listener, bool useCapture)
{
    removeEventListener(ServiceEvent::PROGRESS, listener, useCapture);
    return selfService();
}

void Service::handleResultEvent(const rt::EventPtr& event)
{
    // Hands on the same event object the operation dispatched, not a new one.
    dispatchEvent(event);
}

void Service::handleFaultEvent(const rt::EventPtr& event)
{
    // The application controller is the application's bus of failures: it hears every fault first.
    if (const auto controller = ServiceFactory::applicationController())
        controller->dispatchEvent(event);
    // Runs with or without a controller, so the service's own listeners do not depend on one.
    dispatchEvent(event);
}

void Service::handleProgressEvent(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void Service::handleTimeoutEvent(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

} // namespace os::ui::rpc
