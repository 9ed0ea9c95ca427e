#pragma once

#include "os/kernel/extension/IExtensionContext.h"
#include "rt/events/DelegatingEventDispatcher.h"
#include "rt/events/StatusEvent.h"

#include <QList>

namespace os::device::extension {

// A context of a native extension. It never reaches the native side itself:
// every call goes to its delegate, the object that the application
// context's "extensionContextFactory" makes for the key extension id, ".",
// operating system ("os.device.extension.system.linux"). Listeners added to
// the context are the delegate's, and what the context dispatches goes out
// through it.
//
// The native side reports by "status" events of the delegate (a code and a
// level), relayed from the end of initialize() to the start of finalize(),
// one by one in their order: "fault" becomes a FaultEvent "fault" whose data
// is {code, level}; "log" a DataEvent "log" whose data is the level; "event"
// the event that createEvent makes of the level's JSON members "event" (its
// type) and "data", dispatched by eventHandler. Codes compare exactly; any
// other code is only kept as the last status. The trace line of a status
// names its code and, for "event", the event's type, never the level: levels
// carry what the native side passes on, sign-in codes among them.
//
// The constructor makes the delegate and initialises it with the
// application context's data. The context owns its delegate; both live as
// long as the extension that caches the context (until exit).
class NativeExtensionContext : public rt::Object,
                               public rt::DelegatingEventDispatcher,
                               public virtual kernel::extension::IExtensionContext {
    RT_OBJECT
public:
    static inline const QString FAULT = QStringLiteral("fault");
    static inline const QString LOG = QStringLiteral("log");
    static inline const QString EVENT = QStringLiteral("event");
    // The members of an "event" status's JSON level.
    static inline const QString EVENT_MEMBER = QStringLiteral("event");
    static inline const QString DATA = QStringLiteral("data");

    // Makes the delegate for this operating system, writes the id and the
    // type into it and initialises; raises an rt::ReferenceError when the
    // factory has no delegate for the key.
    NativeExtensionContext(const QString& extension, const QString& type);
    ~NativeExtensionContext() override;

    QString extension() const override { return m_extension; }
    void setExtension(const QString& extension) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    rt::Value scriptData() const override { return m_delegate->scriptData(); }
    void setScriptData(const rt::Value& data) override { m_delegate->setScriptData(data); }
    // The runtime's context object of the delegate (its "extensionContext"
    // property); undefined when the delegate has none.
    rt::Value extensionContext() const;
    void setExtensionContext(const rt::Value& context);

    // The delegate's initialize (with the application context's data when
    // `data` is empty), then the relaying of its statuses starts.
    void initialize(const rt::Value& data = rt::Value()) override;
    // The relaying stops, then the delegate's finalize.
    void finalize(const rt::Value& data = rt::Value()) override;

    // The delegate's answer as it comes; what the delegate raises reaches the caller.
    rt::Value call(const QString& name, const rt::ValueList& args = {}) override;

    const kernel::extension::IExtensionContextPtr& delegate() const { return m_delegate; }
    // Another delegate: the context's listeners and, while it relays, the
    // relaying move to it; it gets the context's id and type.
    void setDelegate(const kernel::extension::IExtensionContextPtr& delegate);
    // The last status relayed; null before the first.
    const std::shared_ptr<rt::StatusEvent>& lastStatus() const { return m_lastStatus; }

    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    void removeEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false) override;

protected:
    // The native answer of a call taken as its declared type: an answer of
    // another type, or none, reads as false, 0 or a null text.
    bool callTruth(const QString& name, const rt::ValueList& args = {});
    int callInteger(const QString& name, const rt::ValueList& args = {});
    double callNumber(const QString& name, const rt::ValueList& args = {});
    QString callText(const QString& name, const rt::ValueList& args = {});

    // The event of an "event" status: a DataEvent of that type and data.
    virtual rt::EventPtr createEvent(const QString& type, const rt::Value& data = rt::Value::null(),
                                     const rt::Value& context = rt::Value::null(), bool bubbles = false,
                                     bool cancelable = false);
    // Dispatches the event of an "event" status.
    virtual void eventHandler(const rt::EventPtr& event);

private:
    struct Registration {
        QString type;
        rt::Listener listener;
        bool useCapture;
        int priority;
        bool useWeakReference;
    };

    void statusHandler(const rt::EventPtr& event);
    void listen(bool on);

    QString m_extension;
    QString m_type;
    kernel::extension::IExtensionContextPtr m_delegate;
    QList<Registration> m_registrations;
    std::shared_ptr<rt::StatusEvent> m_lastStatus;
    bool m_relaying = false;
};

using NativeExtensionContextPtr = std::shared_ptr<NativeExtensionContext>;

} // namespace os::device::extension
