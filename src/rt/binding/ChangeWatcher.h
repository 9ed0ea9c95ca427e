#pragma once

#include "rt/events/Event.h"
#include "rt/events/Listener.h"
#include "rt/core/WeakValue.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace rt {

class Function;

// Watches a chain of properties from a host ("a.b.c": a of the host, b of
// that, c of that) and calls a handler whenever an object on the chain
// announces a change of the property it is watched for. When a link in the
// middle changes, the rest of the chain is hooked onto the new object, so
// the handler keeps following the chain wherever it leads. The watched value
// is read on request, through the chain or through the getter of a link.
//
// Which properties announce their change (are "bindable") is declared in the
// class description, and only event dispatchers announce anything:
// - a member annotated Bindable announces itself with "propertyChange" (the
//   event's `property` names it; events for other names are ignored), or
//   with the event its `event` argument names:
//       b.property("label", &T::label, &T::setLabel).annotate("Bindable", {{"event", "labelChanged"}});
// - a class (or a base or an interface of it) annotated Bindable announces
//   every property that way, keys of a dynamic object or a proxy included:
//       b.classAnnotation("Bindable");
// - a read-write accessor without a Bindable annotation of its own follows
//   the kernel's change-event convention: the setter announces the new value
//   with an event named after the property plus "Change" ("modeChange").
//   Listening for an event that a class never sends is harmless: the watcher
//   simply never fires.
// An announcement commits the value unless its annotation carries the bare
// word "nonCommitting" (a value still being edited); a commit-only watcher
// listens for committing announcements alone.
//
// Ownership: a watcher holds the objects it watches weakly, so it never keeps
// a host alive (a dead host reads as null). A weak watcher is held only by
// whoever made it: once that lets go, it stops. A watcher that is not weak is
// also held by the registrations on its hosts, so it keeps working without
// an owner as long as its hosts live, until unwatch().
class ChangeWatcher final : public Object {
    RT_OBJECT
public:
    using Handler = std::function<void(const EventPtr&)>;
    using Getter = std::function<Value(const Value& host)>;

    // One property of a chain; a getter, when given, reads the value instead
    // of the property of that name, which is still the name listened for.
    struct Link {
        QString name;
        Getter getter;
    };

    // The names to follow from the host: a dotted text, or one link.
    class Chain {
    public:
        Chain() = default;
        // A null or empty text names nothing.
        Chain(const QString& dotted); // NOLINT(google-explicit-constructor): chains are written as text
        Chain(const char* dotted);    // NOLINT(google-explicit-constructor)
        Chain(Link link);             // NOLINT(google-explicit-constructor)

        const QList<Link>& links() const { return m_links; }
        bool isEmpty() const { return m_links.isEmpty(); }

    private:
        QList<Link> m_links;
    };

    static inline const QString BINDABLE = QStringLiteral("Bindable");
    // Watchers hear an announcement before ordinary listeners do, so that
    // those read values that bindings have already copied.
    static constexpr int PRIORITY = 100;

    // A watcher of the chain on the host; null when the chain names nothing.
    // A host that cannot be watched (or is null) still gives a watcher: it
    // reads the value and is hooked again if a link before it changes.
    static std::shared_ptr<ChangeWatcher> watch(const Value& host, const Chain& chain, Handler handler = {},
                                                bool commitOnly = false, bool useWeakReference = false);
    // The host announces changes of the property of that name.
    static bool canWatch(const Value& host, const QString& name, bool commitOnly = false);
    // The event types that announce a change of the property on the host.
    static QStringList changeEvents(const Value& host, const QString& name, bool commitOnly = false);

    // One link of a chain; `next` watches the rest. Made by watch().
    ChangeWatcher(Link link, bool commitOnly, bool useWeakReference, std::shared_ptr<ChangeWatcher> next);
    ~ChangeWatcher() override;

    // The handler of this link and of every link after it.
    void setHandler(Handler handler);
    // The value at the end of the chain, read now; null when the host is
    // null or has died, or a link before the end is null.
    Value getValue() const;
    // Watches the chain on another host (null stops watching).
    void reset(const Value& host);
    void unwatch() { reset(Value::null()); }

    const QString& name() const { return m_link.name; }
    // The object this link is hooked on (null when none is alive).
    Value host() const { return m_host.get(); }

private:
    void hook();
    void unhook();
    // The registration made by hook(), to remove it.
    Listener registration();
    void onEvent(const EventPtr& event);
    bool concerns(const EventPtr& event) const;
    Value read(const Value& host) const;
    Value valueFrom(const Value& host) const;

    Link m_link;
    bool m_commitOnly;
    bool m_useWeakReference;
    std::shared_ptr<ChangeWatcher> m_next;
    Handler m_handler;
    WeakValue m_host = Value::null();
    QStringList m_hookedEvents;
    // The registration of a watcher that is not weak: a function holding the
    // watcher, itself held only by the host's dispatcher.
    std::weak_ptr<Function> m_relay;
    bool m_relayed = false;
    bool m_executing = false;
};

using ChangeWatcherPtr = std::shared_ptr<ChangeWatcher>;

} // namespace rt
