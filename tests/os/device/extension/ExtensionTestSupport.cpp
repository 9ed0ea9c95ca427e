/*
 * Registers RecordingDelegate with the class system and puts it into the extension factory's map
 * in place of the delegates named there. It also holds the helper that turns object arguments into
 * text for the call log.
 */
#include "ExtensionTestSupport.h"

#include "rt/core/Class.h"
#include "rt/json/Json.h"

namespace extensiontest {

RT_DEFINE_CLASS(RecordingDelegate, "extensiontest::RecordingDelegate", b)
{
    b.base<os::device::extension::ExtensionDelegate>().property(
        "extensionContext", &RecordingDelegate::extensionContext, &RecordingDelegate::setExtensionContext);
}

QString RecordingDelegate::describe(const rt::Value& value)
{
    // JSON keeps lists and objects readable in the log, as in "[1,2]". A value that can't be
    // written as JSON falls back to its plain string, so that recording a call doesn't fail on its
    // argument.
    try {
        return rt::Json::stringify(value);
    } catch (const rt::Error&) {
        return value.toString();
    }
}

void useRecordingDelegates(const QStringList& keys)
{
    rt::registerClasses<RecordingDelegate>();
    const auto factory = os::kernel::Kernel::objectManager()
                             ->getObject(QStringLiteral("extensionContextFactory"))
                             .as<os::kernel::lang::Factory>();
    // The class must be registered by now, since the factory is given its name and not the class.
    // The change lives in the current context's factory, so it has to be made again after a new
    // context is loaded.
    for (const QString& key : keys)
        factory->types().set(key, rt::Value(QStringLiteral("extensiontest.RecordingDelegate")));
}

} // namespace extensiontest
