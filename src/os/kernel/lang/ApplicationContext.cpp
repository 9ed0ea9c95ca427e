/*
 * Builds the process-wide container and queues the definitions it will load. The constructor reads
 * the compiled-in text in either case, then queues that text or a given location, not both. After
 * that, config and data are plain observable slots: their setters store the new value and pass the
 * old and new ones to announce, which dispatches the update event.
 */
#include "os/kernel/lang/ApplicationContext.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyChangeEvent.h"

#include <QFile>

namespace os::kernel::lang {

RT_DEFINE_CLASS(ApplicationContext, "os.kernel.lang::ApplicationContext", b)
{
    b.base<rt::ioc::XmlApplicationContext>()
        .property("config", &ApplicationContext::config, &ApplicationContext::setConfig)
        .property("data", &ApplicationContext::data, &ApplicationContext::setData)
        .staticMethod("getInstance", [](const rt::ValueList& args) {
            const QString location = rt::textArgument(args, 0);
            return rt::Value(ApplicationContext::getInstance(location, args.size() > 1 ? args[1].toObject() : nullptr));
        });
}

std::shared_ptr<ApplicationContext> ApplicationContext::getInstance(const QString& configLocation,
                                                                    const rt::ObjectPtr& ownerModule)
{
    static std::shared_ptr<ApplicationContext> instance;
    // The arguments count only while no instance exists. The callback registered below drops the
    // held reference, so a call after it has run builds a new context from its own arguments.
    if (!instance) {
        instance = rt::make<ApplicationContext>(configLocation, ownerModule);
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

ApplicationContext::ApplicationContext(const QString& configLocation, const rt::ObjectPtr& ownerModule)
    : m_config(embeddedConfig()), m_ownerModule(ownerModule)
{
    if (configLocation.isEmpty())
        addConfig(m_config);
    else
        addConfigLocation(configLocation);
}

QString ApplicationContext::embeddedConfig()
{
    // A resource that cannot be opened gives a null string rather than an error.
    QFile resource(EMBEDDED_CONFIG);
    if (!resource.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(resource.readAll());
}

void ApplicationContext::setConfig(const QString& config)
{
    if (config == m_config)
        return;
    // The new text is stored before the event goes out, so a listener that reads config() already
    // sees it.
    const QString old = std::exchange(m_config, config);
    announce(QStringLiteral("config"), rt::toValue(old), rt::toValue(m_config));
}

void ApplicationContext::setData(const rt::Value& data)
{
    // A loosely equal value is dropped: the old one stays stored and nothing is announced.
    if (data.looseEquals(m_data))
        return;
    const rt::Value old = std::exchange(m_data, data);
    announce(QStringLiteral("data"), old, m_data);
}

void ApplicationContext::announce(const QString& property, const rt::Value& oldValue, const rt::Value& newValue)
{
    dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, oldValue, newValue));
}

} // namespace os::kernel::lang
