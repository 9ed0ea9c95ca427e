/*
 * Gives extension tests a delegate that stands where the native side would be, with a function to
 * install it. Calls from a context are written to a log as text and answered from a table the test
 * fills, while status() sends events the other way, up to the context. Since the context makes the
 * delegate itself, a static list of living instances lets the test find it. Installing must come
 * after the context is loaded and before the extension context under test is made.
 */
#pragma once

#include "../DeviceTestSupport.h"
#include "os/device/extension/ExtensionDelegate.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/extension/IExtensionContext.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "rt/events/EventDispatcher.h"
#include "rt/events/StatusEvent.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace extensiontest {

// A delegate of the test's own: it records what the context asks of it,
// answers calls from a script, and sends statuses when the test says so.
class RecordingDelegate : public os::device::extension::ExtensionDelegate {
    RT_OBJECT
public:
    // Instances enter the list when made and leave it when destroyed, so last() gives the newest
    // one still alive. The list holds plain pointers and owns nothing.
    RecordingDelegate() { made().append(this); }
    ~RecordingDelegate() override { made().removeAll(this); }

    rt::Value extensionContext() const { return m_extensionContext; }
    void setExtensionContext(const rt::Value& context) { m_extensionContext = context; }

    void initialize(const rt::Value& data = rt::Value()) override
    {
        calls << QStringLiteral("initialize");
        initializedWith = data;
        // Sends a status while the context is still inside its initialize call, to show whether it
        // is already relaying at that point.
        if (statusInsideInitialize)
            status(QStringLiteral("log"), QStringLiteral("from initialize"));
    }
    void finalize(const rt::Value& data = rt::Value()) override
    {
        Q_UNUSED(data);
        calls << QStringLiteral("finalize");
    }
    rt::Value call(const QString& name, const rt::ValueList& args = {}) override
    {
        QStringList texts;
        // Strings are written as they are and other objects as JSON, so call("sum", {1, "b"}) is
        // logged as "sum(1,b)".
        for (const rt::Value& arg : args)
            texts << (arg.isObject() && !arg.isString() ? describe(arg) : arg.toString());
        calls << name + u'(' + texts.join(u',') + u')';
        lastArgs = args;
        // The call is logged before the answer is looked up, so unanswered calls are recorded too;
        // they return an empty value.
        if (const auto answer = answers.constFind(name); answer != answers.cend())
            return (*answer)(args);
        return rt::Value();
    }

    void status(const QString& code, const QString& level)
    {
        // Dispatched at once, so the context's listeners have run by the time this returns.
        dispatchEvent(rt::make<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, code, level));
    }
    void answer(const QString& name, const rt::Value& value)
    {
        // The value is captured by copy and returned whatever the arguments are. A second answer
        // for the same name replaces the first; for a reply that depends on the arguments, put a
        // function into `answers` directly.
        answers[name] = [value](const rt::ValueList&) { return value; };
    }

    static QList<RecordingDelegate*>& made()
    {
        static QList<RecordingDelegate*> all;
        return all;
    }
    // Null when no delegate is alive, which is how a test can tell that a context made none.
    static RecordingDelegate* last() { return made().isEmpty() ? nullptr : made().last(); }

    QStringList calls;
    rt::ValueList lastArgs;
    rt::Value initializedWith;
    bool statusInsideInitialize = false;
    QHash<QString, std::function<rt::Value(const rt::ValueList&)>> answers;

private:
    static QString describe(const rt::Value& value);

    rt::Value m_extensionContext;
};

// The delegate map of the shipped context, with `keys` made to name the
// recording delegate.
void useRecordingDelegates(const QStringList& keys);

} // namespace extensiontest
