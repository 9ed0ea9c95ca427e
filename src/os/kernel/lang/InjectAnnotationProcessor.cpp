/*
 * Fills the annotated properties of an object from an application context. The context has to be
 * set before inject() runs, since without one inject() returns and writes nothing. For each
 * annotated property an id is chosen, the context is asked for that id, and the answer is written
 * by property name.
 */
#include "os/kernel/lang/InjectAnnotationProcessor.h"

#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(InjectAnnotationProcessor, "os.kernel.lang::InjectAnnotationProcessor", b)
{
    b.base<event::OnDemandEventDispatcher>().implements<rt::ioc::IApplicationContextAware>();
}

InjectAnnotationProcessor::InjectAnnotationProcessor() = default;

InjectAnnotationProcessor::~InjectAnnotationProcessor() = default;

std::shared_ptr<InjectAnnotationProcessor> InjectAnnotationProcessor::getInstance()
{
    static std::shared_ptr<InjectAnnotationProcessor> instance;
    if (!instance) {
        instance = rt::make<InjectAnnotationProcessor>();
        // The callback empties the static pointer, so the next getInstance() after it has run
        // builds a new instance and registers again.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

rt::ioc::IApplicationContextPtr InjectAnnotationProcessor::applicationContext()
{
    return m_applicationContext;
}

void InjectAnnotationProcessor::setApplicationContext(rt::ioc::IApplicationContextPtr context)
{
    m_applicationContext = std::move(context);
}

void InjectAnnotationProcessor::inject(const rt::ObjectPtr& object)
{
    if (!object)
        return;
    const QString objectText = object->toString();
    rt::trace(QStringLiteral("Added to display list: ") + objectText);
    const rt::ioc::IApplicationContextPtr context = applicationContext();
    if (!context)
        return;
    for (const rt::PropertyInfo* property : object->getClass().allProperties()) {
        const rt::Annotation* annotation = property->annotation(QStringLiteral("Inject"));
        if (!annotation)
            continue;
        rt::trace(QStringLiteral("Found Autowired property: ") + property->name);
        QString id = property->name;
        if (!annotation->has(QStringLiteral("byName"))) {
            // A declared type with no registered class leaves the id as the property's name.
            if (const rt::Class* type = rt::ClassRegistry::instance().find(property->type())) {
                // With a property "log" whose class matches only the context object "mainLog", the
                // id becomes "mainLog"; with no match or two matches it stays "log".
                const QStringList candidates = context->getObjectNamesForType(*type);
                if (candidates.size() == 1)
                    id = candidates.front();
            }
        }
        rt::trace(QStringLiteral("Autowiring: ") + property->name + QStringLiteral(" in ") + objectText);
        // An exception from the lookup or the write ends the loop; properties handled earlier keep
        // their new values.
        object->writeProperty(property->name, context->getObject(id));
    }
}

} // namespace os::kernel::lang
