/*
 * Turns `module` elements into descriptions and stores such elements as descriptor files. Both
 * ways of reading share describeModule: describe, for elements of a list, has the server put in
 * front of the path, while DeviceModules calls it without the server for a stored copy.
 * saveModuleXML writes the element as it was given, so the two forms differ only in how they are
 * read back.
 */
#include "os/device/module/DeviceModuleXMLLoader.h"

#include "os/kernel/module/ModuleAddress.h"
#include "os/kernel/module/events/ModuleUpdaterEvent.h"
#include "rt/core/Class.h"
#include "rt/core/Value.h"
#include "rt/log/Log.h"
#include "rt/storage/ApplicationStorage.h"

#include <QFileInfo>
#include <QSaveFile>

namespace os::device::module {

using kernel::module::ModuleDescription;
using kernel::module::ModuleDescriptionPtr;
using kernel::module::events::ModuleUpdaterEvent;

RT_DEFINE_CLASS(DeviceModuleXMLLoader, "os.device.module::DeviceModuleXMLLoader", b)
{
    b.base<kernel::module::ModuleXMLLoader>();
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("DeviceModuleXMLLoader"));
    return l;
}

// Gives a null string when there is no such child, so a missing element reaches the description as
// empty text and not as an error.
QString childText(const rt::Xml& element, const QString& name)
{
    const rt::XmlPtr child = element.firstChild(name);
    return child ? child->text() : QString();
}

} // namespace

ModuleDescriptionPtr DeviceModuleXMLLoader::describeModule(const rt::Xml& module, bool withServer)
{
    const QString resource = childText(module, QStringLiteral("resourcePath"));
    const QString load = childText(module, QStringLiteral("isLoadToApplication"));
    // Only a number equal to 1 sets the load flag: "1" gives true, "0" gives false, and a missing
    // or blank element gives false before any conversion.
    return rt::make<ModuleDescription>(childText(module, QStringLiteral("id")),
                                       childText(module, QStringLiteral("name")),
                                       childText(module, QStringLiteral("installPath")),
                                       withServer ? kernel::module::ModuleAddress::withServer(resource) : resource,
                                       !load.trimmed().isEmpty() && rt::stringToNumber(load) == 1,
                                       module.firstChild(QStringLiteral("isForceInstall")) != nullptr);
}

ModuleDescriptionPtr DeviceModuleXMLLoader::describe(const rt::Xml& module) const
{
    return describeModule(module, true);
}

void DeviceModuleXMLLoader::saveModuleXML(const QString& id, const rt::XmlPtr& module)
{
    // The id is no path (the list's refusals); the file is written through a
    // new file renamed into place, so a link planted under its name is
    // replaced, never followed.
    const QString path = rt::ApplicationStorage::resolve(id + QStringLiteral(".xml"));
    // Until commit succeeds an earlier descriptor stays in place; after a failed open or write the
    // new content is dropped.
    QSaveFile file(path);
    QString error;
    if (path.isEmpty())
        error = QStringLiteral("no place in the storage");
    else if (!file.open(QIODevice::WriteOnly) || file.write(module->toXMLString().toUtf8()) < 0 || !file.commit())
        error = file.errorString();
    // A null `error` stands for success, as only the two failing branches above set it.
    if (error.isNull())
        return;
    logger().warn(QStringLiteral("Failed to write XML of module '{0}':{1}"), id, error);
    dispatchEvent(rt::make<ModuleUpdaterEvent>(
        ModuleUpdaterEvent::REFUSE_UPDATE,
        rt::Value(QStringLiteral("Failed to write XML of module '") + id + QStringLiteral("'."))));
}

} // namespace os::device::module
