/*
 * Stands between the program and a native delegate: calls go down to the delegate unchanged, and
 * its status events come back up as typed events. Construction finds the delegate through the
 * application's factory, writes the id and type into it, then initialises it and starts the relay.
 * Listeners are registered on the delegate and also recorded here, so that they can be carried
 * over when the delegate is replaced. The relay's own listener is kept out of that record and is
 * switched on and off by initialize and finalize.
 */
#include "os/device/extension/NativeExtensionContext.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/event/DataEvent.h"
#include "os/kernel/event/FaultEvent.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "rt/log/Log.h"

namespace os::device::extension {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("NativeExtensionContext"));
    return l;
}

// The id "os.device.extension.system" on "linux" gives the key "os.device.extension.system.linux".
// A missing factory and a factory without a product end in the same error. It is thrown while the
// context is being constructed, so no half-made context reaches an extension's cache.
kernel::extension::IExtensionContextPtr makeDelegate(const QString& extension)
{
    const QString key = extension + u'.' + kernel::Kernel::os();
    const auto factory = kernel::Kernel::objectManager()
                             ->getObject(QStringLiteral("extensionContextFactory"))
                             .as<kernel::lang::IFactory>();
    const auto delegate = factory ? factory->create({key}).as<kernel::extension::IExtensionContext>() : nullptr;
    if (!delegate)
        throw rt::ReferenceError(QStringLiteral("No native extension context for \"%1\".").arg(key));
    return delegate;
}

rt::Value applicationContextData()
{
    const auto context = kernel::Kernel::applicationContext();
    return context ? context->data() : rt::Value::null();
}

} // namespace

RT_DEFINE_CLASS(NativeExtensionContext, "os.device.extension::NativeExtensionContext", b)
{
    b.base<rt::Object>()
        .implements<rt::IEventDispatcher>()
        .implements<kernel::extension::IExtensionContext>()
        .noFactory()
        .property("extension", &NativeExtensionContext::extension, &NativeExtensionContext::setExtension)
        .property("type", &NativeExtensionContext::type, &NativeExtensionContext::setType)
        .property("scriptData", &NativeExtensionContext::scriptData, &NativeExtensionContext::setScriptData)
        .property("extensionContext", &NativeExtensionContext::extensionContext,
                  &NativeExtensionContext::setExtensionContext)
        .method("initialize", &NativeExtensionContext::initialize)
        .method("finalize", &NativeExtensionContext::finalize)
        .method("call", [](NativeExtensionContext& c, const rt::ValueList& args) {
            // The first script argument is the name and the rest are the call's arguments. begin()
            // + 1 is valid only for a non-empty list, hence the second check.
            return c.call(args.empty() ? QString() : args.front().toString(),
                          args.empty() ? rt::ValueList() : rt::ValueList(args.begin() + 1, args.end()));
        });
}

NativeExtensionContext::NativeExtensionContext(const QString& extension, const QString& type)
    : rt::DelegatingEventDispatcher(this), m_extension(extension), m_type(type), m_delegate(makeDelegate(extension))
{
    // The id and type go in before initialize because a delegate may act on them there: the Linux
    // one starts its battery poll only if the type is already "battery".
    m_delegate->setExtension(extension);
    m_delegate->setType(type);
    setDispatcher(m_delegate);
    // Inside the constructor this runs the initialize of this class, even if a subclass overrides
    // it.
    initialize(applicationContextData());
}

NativeExtensionContext::~NativeExtensionContext() = default;

void NativeExtensionContext::setExtension(const QString& extension)
{
    m_extension = extension;
    m_delegate->setExtension(extension);
}

void NativeExtensionContext::setType(const QString& type)
{
    m_type = type;
    m_delegate->setType(type);
}

rt::Value NativeExtensionContext::extensionContext() const
{
    // Properties are reached through the runtime's object model, so a delegate that is not an
    // rt::Object reads as undefined here and ignores the setter.
    const auto object = std::dynamic_pointer_cast<rt::Object>(m_delegate);
    return object ? rt::Value(object).get(QStringLiteral("extensionContext")) : rt::Value();
}

void NativeExtensionContext::setExtensionContext(const rt::Value& context)
{
    if (const auto object = std::dynamic_pointer_cast<rt::Object>(m_delegate))
        rt::Value(object).set(QStringLiteral("extensionContext"), context);
}

void NativeExtensionContext::initialize(const rt::Value& data)
{
    // Undefined, null and an empty string count as no data; other values, false and 0 included,
    // are passed on as given.
    const bool empty = data.isNullish() || (data.isString() && data.stringValue().isEmpty());
    m_delegate->initialize(empty ? applicationContextData() : data);
    // Statuses that the delegate dispatches while it is still initialising are not relayed by a
    // first initialize, so a delegate has to defer its first report to a later turn.
    listen(true);
}

void NativeExtensionContext::finalize(const rt::Value& data)
{
    listen(false);
    m_delegate->finalize(data);
}

void NativeExtensionContext::listen(bool on)
{
    // The listener is rebuilt on each call, so removal depends on two listeners with the same
    // object and method comparing equal.
    const rt::Listener relay(this, &NativeExtensionContext::statusHandler);
    if (on)
        m_delegate->addEventListener(rt::StatusEvent::STATUS, relay);
    else
        m_delegate->removeEventListener(rt::StatusEvent::STATUS, relay);
    m_relaying = on;
}

rt::Value NativeExtensionContext::call(const QString& name, const rt::ValueList& args)
{
    return m_delegate->call(name, args);
}

// Nothing is converted: the number 1 and the text "true" both read as false. The three readers
// below are equally strict, so callInteger gives 0 for the text "5".
bool NativeExtensionContext::callTruth(const QString& name, const rt::ValueList& args)
{
    const rt::Value answer = call(name, args);
    return answer.isBoolean() && answer.toBoolean();
}

int NativeExtensionContext::callInteger(const QString& name, const rt::ValueList& args)
{
    const rt::Value answer = call(name, args);
    return answer.isNumber() ? answer.toInt() : 0;
}

double NativeExtensionContext::callNumber(const QString& name, const rt::ValueList& args)
{
    const rt::Value answer = call(name, args);
    return answer.isNumber() ? answer.toNumber() : 0;
}

QString NativeExtensionContext::callText(const QString& name, const rt::ValueList& args)
{
    const rt::Value answer = call(name, args);
    return answer.isString() ? answer.stringValue() : QString();
}

void NativeExtensionContext::setDelegate(const kernel::extension::IExtensionContextPtr& delegate)
{
    // Null is ignored, which keeps m_delegate non-null for the methods that use it unchecked.
    if (!delegate || delegate == m_delegate)
        return;
    // Saved first because listen(false) clears m_relaying.
    const bool relaying = m_relaying;
    if (relaying)
        listen(false);
    // Removal has to come before m_delegate changes, or the old delegate would go on calling these
    // listeners. Neither finalize on the old delegate nor initialize on the new one is called
    // here.
    for (const Registration& r : m_registrations)
        m_delegate->removeEventListener(r.type, r.listener, r.useCapture);
    m_delegate = delegate;
    m_delegate->setExtension(m_extension);
    m_delegate->setType(m_type);
    setDispatcher(m_delegate);
    // Re-adding in the recorded order, with the original priorities, keeps the order in which the
    // listeners were first added.
    for (const Registration& r : m_registrations)
        m_delegate->addEventListener(r.type, r.listener, r.useCapture, r.priority, r.useWeakReference);
    if (relaying)
        listen(true);
}

void NativeExtensionContext::addEventListener(const QString& type, const rt::Listener& listener, bool useCapture,
                                              int priority, bool useWeakReference)
{
    rt::DelegatingEventDispatcher::addEventListener(type, listener, useCapture, priority, useWeakReference);
    // Type, listener and capture flag identify a registration. A repeat is not recorded again, so
    // the record keeps the priority and weak flag of the first one.
    for (const Registration& r : m_registrations)
        if (r.type == type && r.listener == listener && r.useCapture == useCapture)
            return;
    m_registrations.append({type, listener, useCapture, priority, useWeakReference});
}

void NativeExtensionContext::removeEventListener(const QString& type, const rt::Listener& listener, bool useCapture)
{
    rt::DelegatingEventDispatcher::removeEventListener(type, listener, useCapture);
    m_registrations.removeIf(
        [&](const Registration& r) { return r.type == type && r.listener == listener && r.useCapture == useCapture; });
}

rt::EventPtr NativeExtensionContext::createEvent(const QString& type, const rt::Value& data, const rt::Value& context,
                                                 bool bubbles, bool cancelable)
{
    return rt::make<kernel::event::DataEvent>(type, data, context, bubbles, cancelable);
}

void NativeExtensionContext::eventHandler(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void NativeExtensionContext::statusHandler(const rt::EventPtr& event)
{
    const auto status = std::dynamic_pointer_cast<rt::StatusEvent>(event);
    if (!status)
        return;
    // Kept before the code is examined, so lastStatus() also covers unknown codes and "event"
    // statuses that are dropped below.
    m_lastStatus = status;
    const QString& code = status->code();
    if (code != EVENT) {
        rt::trace(QStringLiteral("%1/%2 status %3").arg(m_extension, m_type, code));
    }
    if (code == FAULT) {
        const auto fault = rt::PlainObject::create(
            {{QStringLiteral("code"), rt::Value(code)}, {QStringLiteral("level"), rt::Value(status->level())}});
        dispatchEvent(rt::make<kernel::event::FaultEvent>(kernel::event::FaultEvent::FAULT, rt::Value(fault)));
    } else if (code == LOG) {
        dispatchEvent(rt::make<kernel::event::DataEvent>(LOG, rt::Value(status->level())));
    } else if (code == EVENT) {
        rt::Value message;
        try {
            message = rt::Json::parse(status->level());
        } catch (const rt::Error&) {
            // Malformed JSON is treated like a missing event name, so it is logged and dropped
            // below and does not throw into the delegate's dispatch.
            message = rt::Value();
        }
        const rt::Value type = message.isObject() ? message.get(EVENT_MEMBER) : rt::Value();
        if (!type.isPresentString()) {
            rt::trace(QStringLiteral("%1/%2 status event").arg(m_extension, m_type));
            logger().warn(QStringLiteral("{0}/{1}: an event status without an event name is dropped"), m_extension,
                          m_type);
            return;
        }
        rt::trace(QStringLiteral("%1/%2 status event %3").arg(m_extension, m_type, type.stringValue()));
        const rt::Value data = message.get(DATA);
        // A level of {"event":"battery"} gives an event of type "battery" with null data. Both
        // steps are virtual, so a subclass can change the event made or the way it is handled.
        eventHandler(createEvent(type.stringValue(), data.isUndefined() ? rt::Value::null() : data));
    }
}

} // namespace os::device::extension
