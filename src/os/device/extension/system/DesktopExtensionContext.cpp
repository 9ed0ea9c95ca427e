#include "os/device/extension/system/DesktopExtensionContext.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/net/SystemUrlOpener.h"
#include "rt/storage/SharedObject.h"

#include <QUuid>

namespace os::device::extension::system {

RT_DEFINE_CLASS(DesktopExtensionContext, "os.device.extension.system::DesktopExtensionContext", b)
{
    b.base<rt::EventDispatcher>()
        .implements<kernel::extension::IExtensionContext>()
        .property("extension", &DesktopExtensionContext::extension, &DesktopExtensionContext::setExtension)
        .property("type", &DesktopExtensionContext::type, &DesktopExtensionContext::setType)
        .property("scriptData", &DesktopExtensionContext::scriptData, &DesktopExtensionContext::setScriptData);
}

rt::Value DesktopExtensionContext::call(const QString& name, const rt::ValueList& args)
{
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
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    store->data()->set(key, made);
    store->flush();
    return made;
}

} // namespace os::device::extension::system
