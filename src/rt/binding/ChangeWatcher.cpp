/*
 * Watches a chain of properties through linked watchers, one for each name, hooked to the events
 * that announce its property where the host has such events. watch() builds the links and sets the
 * handler; reset() then hooks a link to its host and passes the value it reads to the next link as
 * that one's host. When an event arrives, onEvent() moves the rest of the chain to a changed value
 * and calls the handler. unhook() depends on the host and event list that hook() used, so it must
 * run before either is replaced.
 */
#include "rt/binding/ChangeWatcher.h"

#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/events/IEventDispatcher.h"
#include "rt/events/PropertyChangeEvent.h"

#include <QSet>

#include <utility>

namespace rt {

RT_DEFINE_CLASS(ChangeWatcher, "rt.binding::ChangeWatcher", b)
{
    b.base<Object>();
}

namespace {

const QString kEventArgument = QStringLiteral("event");
const QString kNonCommitting = QStringLiteral("nonCommitting");
const QString kChangeSuffix = QStringLiteral("Change");

void addAnnounced(QStringList& types, const Annotation& bindable, bool commitOnly)
{
    // Under commitOnly a nonCommitting annotation adds no event, yet changeEvents() still counts
    // the property as annotated, so the conventional event does not step in for it.
    if (commitOnly && bindable.has(kNonCommitting))
        return;
    QString type = bindable.arg(kEventArgument);
    if (type.isEmpty())
        type = PropertyChangeEvent::PROPERTY_CHANGE;
    if (!types.contains(type))
        types.append(type);
}

// Class-level Bindable annotations of the class, its bases and its
// interfaces, each class visited once.
void addClassLevel(QStringList& types, const Class* cls, QSet<const Class*>& seen, bool commitOnly)
{
    // Stopping at a class already seen loses nothing, since the visit that marked it also covers
    // its bases and interfaces.
    for (; cls && !seen.contains(cls); cls = cls->base()) {
        seen.insert(cls);
        for (const Annotation& a : cls->annotations())
            if (a.name == ChangeWatcher::BINDABLE)
                addAnnounced(types, a, commitOnly);
        for (const Class* i : cls->interfaces())
            addClassLevel(types, i, seen, commitOnly);
    }
}

// Keeps a flag set for the length of a scope, even when the handler throws.
class Executing {
public:
    explicit Executing(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Executing() { m_flag = false; }
    Executing(const Executing&) = delete;
    Executing& operator=(const Executing&) = delete;

private:
    bool& m_flag;
};

} // namespace

ChangeWatcher::Chain::Chain(const QString& dotted)
{
    if (dotted.isEmpty())
        return;
    // "a.b" becomes two links without getters, which read() looks up by name.
    for (const QString& name : dotted.split(QLatin1Char('.')))
        m_links.append({name, {}});
}

ChangeWatcher::Chain::Chain(const char* dotted) : Chain(QString::fromUtf8(dotted)) {}

ChangeWatcher::Chain::Chain(Link link)
{
    m_links.append(std::move(link));
}

std::shared_ptr<ChangeWatcher> ChangeWatcher::watch(const Value& host, const Chain& chain, Handler handler,
                                                    bool commitOnly, bool useWeakReference)
{
    if (chain.isEmpty())
        return nullptr;
    std::shared_ptr<ChangeWatcher> watcher;
    const QList<Link>& links = chain.links();
    // Built from the back because a watcher takes its successor when constructed: for "a.b.c", c
    // is made first, then b holding c, then a holding b, and a is returned.
    for (auto it = links.crbegin(); it != links.crend(); ++it)
        watcher = make<ChangeWatcher>(*it, commitOnly, useWeakReference, watcher);
    // Neither this nor reset() calls the handler, so a caller that wants the starting value has to
    // ask getValue().
    watcher->setHandler(std::move(handler));
    watcher->reset(host);
    return watcher;
}

QStringList ChangeWatcher::changeEvents(const Value& host, const QString& name, bool commitOnly)
{
    const Object* object = host.objectPtr();
    if (!object || !dynamic_cast<const IEventDispatcher*>(object))
        return {};
    QStringList types;
    QSet<const Class*> seen;
    addClassLevel(types, &object->getClass(), seen, commitOnly);
    if (const PropertyInfo* property = object->getClass().findProperty(name)) {
        bool annotated = false;
        for (const Annotation& a : property->annotations) {
            if (a.name != BINDABLE)
                continue;
            annotated = true;
            addAnnounced(types, a, commitOnly);
        }
        const QString conventional = name + kChangeSuffix;
        // Without a Bindable annotation of its own, a readable and writable property that is not a
        // variable is taken to announce itself by name: "text" by "textChange". This holds under
        // commitOnly too.
        if (!annotated && !property->isVariable && property->readable() && property->writable() &&
            !types.contains(conventional))
            types.append(conventional);
    }
    return types;
}

bool ChangeWatcher::canWatch(const Value& host, const QString& name, bool commitOnly)
{
    return !changeEvents(host, name, commitOnly).isEmpty();
}

ChangeWatcher::ChangeWatcher(Link link, bool commitOnly, bool useWeakReference, std::shared_ptr<ChangeWatcher> next)
    : m_link(std::move(link)), m_commitOnly(commitOnly), m_useWeakReference(useWeakReference), m_next(std::move(next))
{
}

ChangeWatcher::~ChangeWatcher()
{
    unhook();
    // A link after this one that is not weak is held by its host as well:
    // without this it would stay hooked there.
    if (m_next)
        m_next->reset(Value::null());
}

void ChangeWatcher::setHandler(Handler handler)
{
    // The later links get their copies first, because the move below empties the parameter. Every
    // link holds the handler, so a change at any depth can reach it.
    if (m_next)
        m_next->setHandler(handler);
    m_handler = std::move(handler);
}

Value ChangeWatcher::getValue() const
{
    return valueFrom(m_host.get());
}

void ChangeWatcher::reset(const Value& host)
{
    // Must come before the new host is stored, since unhook() removes the listeners from the host
    // in m_host.
    unhook();
    m_host = host;
    hook();
    if (m_next)
        m_next->reset(read(host));
}

// Gives unhook() the listener that hook() registered: the relay while it lives, or the member
// function if no relay was made. For a relay that has died it is invalid, and unhook() then
// removes nothing.
Listener ChangeWatcher::registration()
{
    if (const auto relay = m_relay.lock())
        return Listener::value(relay);
    // A relay that has died went with the host's registrations.
    return m_relayed ? Listener() : Listener(this, &ChangeWatcher::onEvent);
}

void ChangeWatcher::hook()
{
    const Value host = m_host.get();
    auto* dispatcher = dynamic_cast<IEventDispatcher*>(host.objectPtr());
    if (!dispatcher)
        return;
    m_hookedEvents = changeEvents(host, m_link.name, m_commitOnly);
    if (m_hookedEvents.isEmpty())
        return;
    Listener listener(this, &ChangeWatcher::onEvent);
    // Not weak: the host holds the watcher through a function that only its
    // dispatcher holds (a watcher in no shared ownership cannot be held).
    if (const auto self = std::static_pointer_cast<ChangeWatcher>(weak_from_this().lock());
        self && !m_useWeakReference) {
        const auto relay = Function::of([self](const ValueList& args) {
            self->onEvent(args.empty() ? EventPtr() : args.front().as<Event>());
            return Value();
        });
        // Kept without ownership: the relay holds this watcher, so owning it here would close a
        // cycle and neither would be freed.
        m_relay = relay;
        m_relayed = true;
        listener = Listener::value(relay);
    }
    for (const QString& type : std::as_const(m_hookedEvents))
        dispatcher->addEventListener(type, listener, false, PRIORITY, m_useWeakReference);
}

void ChangeWatcher::unhook()
{
    // Taking the list out leaves it empty, so a second call finds nothing to remove.
    const QStringList types = std::exchange(m_hookedEvents, {});
    const Value host = m_host.get();
    if (auto* dispatcher = dynamic_cast<IEventDispatcher*>(host.objectPtr()); dispatcher && !types.isEmpty()) {
        const Listener listener = registration();
        if (listener.isValid())
            for (const QString& type : types)
                dispatcher->removeEventListener(type, listener);
    }
    m_relay.reset();
    m_relayed = false;
}

bool ChangeWatcher::concerns(const EventPtr& event) const
{
    // The generic announcement names its property; the named events are
    // about this property by their type.
    const auto change = std::dynamic_pointer_cast<PropertyChangeEvent>(event);
    // A null event passes as well, because the cast then yields null.
    return !change || change->property.looseEquals(Value(m_link.name));
}

void ChangeWatcher::onEvent(const EventPtr& event)
{
    // An announcement that the handler itself causes on this host again is
    // not handled twice.
    if (m_executing)
        return;
    const Executing executing(m_executing);
    if (m_next) {
        // Done whichever property the event names, and before the handler, so that one that throws
        // still leaves the chain on the new value. An identical value keeps the later links hooked
        // as they are.
        const Value next = read(m_host.get());
        if (!next.strictEquals(m_next->host()))
            m_next->reset(next);
    }
    if (m_handler && concerns(event))
        m_handler(event);
}

Value ChangeWatcher::read(const Value& host) const
{
    if (host.isNullish())
        return Value::null();
    // A link's getter, when it has one, replaces the lookup by name.
    return m_link.getter ? m_link.getter(host) : host.get(m_link.name);
}

Value ChangeWatcher::valueFrom(const Value& host) const
{
    if (host.isNullish())
        return Value::null();
    // Reads the whole chain afresh from this host instead of using the hosts stored in later
    // links. For "user.name", a null user makes the result null without reading the name.
    const Value value = read(host);
    return m_next ? m_next->valueFrom(value) : value;
}

} // namespace rt
