/*
 * Serves a user's document from a local file and refreshes that file from the server. A read goes
 * through getUserXML, which answers with the cached text or, without a file, with the remote
 * operation from updateUserXML. The server's reply comes back through a listener on that operation
 * and is stored by setUserXML, which writes the file and then narrows its rights. Reading and
 * writing both take their path from cacheFile, so they meet at the same file.
 */
#include "os/device/security/service/SecurityServiceObject.h"

#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/xml/Xml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace os::device::security::service {

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("SecurityServiceObject"));
    return logger;
}

// One path component made of a name from outside, or of the fallback when
// there is no name.
QString component(const QString& name, const QString& fallback)
{
    return rt::ApplicationStorage::pathComponent(name.isEmpty() ? fallback : name);
}

// The cached file for the user alone, and its folders below the storage.
void keepPrivate(const QString& file)
{
    constexpr QFileDevice::Permissions FILE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A folder also needs the execute right: without it the owner could not reach the files
    // inside.
    constexpr QFileDevice::Permissions FOLDER = FILE | QFileDevice::ExeOwner;
    QFile::setPermissions(file, FILE);
    const QString storage = QDir(rt::ApplicationStorage::directory()).absolutePath();
    // Climbs from the file's folder and stops below the storage. With storage /s and file
    // /s/app/dom/u.xml it handles /s/dom's parent chain as /s/app/dom, then /s/app; /s itself does
    // not start with "/s/", so its rights stay as they are.
    for (QDir folder = QFileInfo(file).absoluteDir(); folder.absolutePath().startsWith(storage + u'/');) {
        QFile::setPermissions(folder.absolutePath(), FOLDER);
        if (!folder.cdUp())
            break;
    }
}

QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// The document as stored: a text as it is, an XML node as its markup.
QString documentText(const rt::Value& xml)
{
    // The node test comes first; a value that is no XML node goes through text(), where null
    // becomes an empty string.
    if (const auto node = xml.as<rt::Xml>())
        return node->toXMLString();
    return text(xml);
}

// Asked anew for each path; without a controller the empty name makes cacheFile fall back to
// "application".
QString applicationName()
{
    // Any application controller names the application.
    const auto controller = ui::mvc::ApplicationController::getInstance();
    return controller ? controller->name() : QString();
}

} // namespace

RT_DEFINE_CLASS(SecurityServiceObject, "os.device.security.service::SecurityServiceObject", b)
{
    b.base<ui::rpc::local::LocalServiceObject>()
        .property("authenticated", &SecurityServiceObject::authenticated, &SecurityServiceObject::setAuthenticated)
        .method("login", &SecurityServiceObject::login)
        .method("logout", &SecurityServiceObject::logout)
        .method("getUsersXML", &SecurityServiceObject::getUsersXML)
        .method("getUserXML", &SecurityServiceObject::getUserXML)
        .method("setUserXML", &SecurityServiceObject::setUserXML)
        .method("updateUserXML", &SecurityServiceObject::updateUserXML);
}

// With application "Shop", an empty domain and user "ann" the relative path is
// "Shop/domain/ann.xml".
QString SecurityServiceObject::cacheFile(const QString& domain, const QString& username)
{
    const QString path = component(applicationName(), QStringLiteral("application")) + u'/' +
                         component(domain, QStringLiteral("domain")) + u'/' +
                         component(username, QStringLiteral("user")) + QStringLiteral(".xml");
    return rt::ApplicationStorage::resolve(path);
}

rt::Value SecurityServiceObject::getUserXML(const rt::Value& classification, const rt::Value& domain,
                                            const rt::Value& username, const rt::Value& xml)
{
    try {
        const QString file = cacheFile(text(domain), text(username));
        log().info(QStringLiteral("SecurityService: READ FILE {0}"), QDir::toNativeSeparators(file));
        if (!QFileInfo::exists(file))
            return updateUserXML(classification, domain, username, xml);
        // Read before the refresh starts, so the answer is the text held at this moment, whatever
        // the reply writes later.
        const QString cached = Device::fileManager()->readFileUTFBytes(file);
        // A refresh that cannot even start changes nothing: the cached document is the answer.
        try {
            // The operation returned here is dropped: its reply only reaches the file, and so a
            // later call.
            updateUserXML(classification, domain, username, xml);
        } catch (const rt::Error& error) {
            log().warn(QStringLiteral("SecurityService: no refresh: {0}"), error.toString());
        }
        return cached;
    } catch (const rt::Error& error) {
        log().error(QStringLiteral("Failed to write application XML: {0}"), error.toString());
        throw;
    }
}

void SecurityServiceObject::setUserXML(const rt::Value& classification, const rt::Value& domain,
                                       const rt::Value& username, const rt::Value& xml)
{
    Q_UNUSED(classification);
    try {
        const QString file = cacheFile(text(domain), text(username));
        log().info(QStringLiteral("SecurityService: WRITE FILE {0}"), QDir::toNativeSeparators(file));
        Device::fileManager()->writeFileUTFBytes(file, documentText(xml));
        // Done after each write, because the write itself may have made the file and its folders.
        keepPrivate(file);
    } catch (const rt::Error& error) {
        log().error(QStringLiteral("Failed to write application XML: {0}"), error.toString());
        throw;
    }
}

rt::Value SecurityServiceObject::updateUserXML(const rt::Value& classification, const rt::Value& domain,
                                               const rt::Value& username, const rt::Value& xml)
{
    const ui::rpc::IServicePtr owner = service();
    if (!owner)
        throw rt::TypeError(QStringLiteral("Cannot access a property or method of a null object reference."), 1009);
    const ui::rpc::IOperationPtr operation =
        owner->invokeRemote(QStringLiteral("getUserXML"), {classification, domain, username, xml});
    // The arguments are captured by value, since the reply may arrive after this call has returned
    // and its reference parameters are gone.
    operation->addResultListener(
        rt::Listener::bound(this, [this, classification, domain, username](const rt::EventPtr& event) {
            const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
            // No document (null, an empty text) is nothing to keep.
            if (!answer || !answer->result().toBoolean())
                return;
            // The caller has its answer either way; a cache that cannot be
            // written must not take it away.
            try {
                // setUserXML logs its failure before it throws, so the catch below can stay empty.
                setUserXML(classification, domain, username, answer->result());
            } catch (const rt::Error&) {
            }
        }));
    return rt::toValue(operation);
}

} // namespace os::device::security::service
