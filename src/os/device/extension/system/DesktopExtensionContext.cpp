/*
 * Answers the system contexts' calls in the process itself, choosing by context type first and by
 * call name second. The installation id comes from the local store when one is kept there;
 * otherwise it is hashed from the machine id, or from a random UUID, and stored before it is
 * returned.
 */
#include "os/device/extension/system/DesktopExtensionContext.h"

#include "os/device/extension/LinuxExtensionContext.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/net/SystemUrlOpener.h"
#include "rt/storage/SharedObject.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QUuid>

namespace os::device::extension::system {

RT_DEFINE_CLASS(DesktopExtensionContext, "os.device.extension.system::DesktopExtensionContext", b)
{
    b.base<ExtensionDelegate>();
}

namespace {

QStringList& machineIdFiles()
{
    static QStringList files;
    return files;
}

QByteArray machineId()
{
    // The override list replaces the system paths as a whole and is read on each call, so a change
    // takes effect at the next lookup.
    const QStringList files = machineIdFiles().isEmpty() ? QStringList{QStringLiteral("/etc/machine-id"),
                                                                       QStringLiteral("/var/lib/dbus/machine-id")}
                                                         : machineIdFiles();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Trimming keeps a trailing newline out of the hash. A file holding only whitespace counts
        // as empty, and the next path is tried.
        const QByteArray id = file.readAll().trimmed();
        if (!id.isEmpty())
            return id;
    }
    return {};
}

} // namespace

void DesktopExtensionContext::setMachineIdFiles(const QStringList& files)
{
    machineIdFiles() = files;
}

rt::Value DesktopExtensionContext::call(const QString& name, const rt::ValueList& args)
{
    // Tested before the names, so that "open" and "getUdid" fault for this type too.
    if (type() == u"contact") {
        LinuxExtensionContext::faultLater(*this, name, LinuxExtensionContext::reasonFor(type()));
        return rt::Value();
    }
    if (name == QLatin1String("open")) {
        rt::HttpRequest request;
        request.url = rt::argumentOr(args, 0).toString();
        if (!rt::SystemUrlOpener::open(request))
            throw rt::IOError(QStringLiteral("The system did not open the address."));
        return true;
    }
    if (name == QLatin1String("getUdid"))
        return udid();
    return rt::Value();
}

QString DesktopExtensionContext::udid()
{
    static const QString key = QStringLiteral("udid");
    const rt::SharedObjectPtr store = rt::SharedObject::getLocal(QStringLiteral("device"));
    const rt::Value kept = store->data()->get(key);
    if (kept.isPresentString())
        return kept.stringValue();
    const QByteArray machine = machineId();
    // With machine id "ab12" and application name "demo" the hashed text is "ab12/demo". Both
    // branches give 64 hex digits, so callers cannot tell them apart by form.
    const QString made =
        machine.isEmpty()
            ? QString::fromLatin1(
                  QCryptographicHash::hash(QUuid::createUuid().toRfc4122(), QCryptographicHash::Sha256).toHex())
            : QString::fromLatin1(QCryptographicHash::hash(machine + '/' + QCoreApplication::applicationName().toUtf8(),
                                                           QCryptographicHash::Sha256)
                                      .toHex());
    store->data()->set(key, made);
    // A random id cannot be made again, so it is written out at once instead of waiting for a
    // later save.
    store->flush();
    return made;
}

} // namespace os::device::extension::system
