#include "os/ui/mvc/ItemFactory.h"

#include "os/kernel/util/SystemUtils.h"
#include "os/ui/mvc/model/IItemMetamodel.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/log/Log.h"
#include "tk/core/UIComponent.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(ItemFactory, "os.ui.mvc::ItemFactory", b)
{
    b.base<kernel::lang::Factory>()
        .method("create", [](ItemFactory& f, const rt::ValueList& args) { return f.create(args); })
        .method("createItem",
                [](ItemFactory& f, const rt::ValueList& args) {
                    return rt::toValue(f.createItem(rt::textArgument(args, 0), rt::argumentOr(args, 1)));
                })
        .method("createItemXML", [](ItemFactory& f, const rt::ValueList& args) {
            return rt::toValue(f.createItemXML(rt::argumentOr(args, 0).as<rt::Xml>()));
        });
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ItemFactory"));
    return log;
}
} // namespace

ItemFactory::ItemFactory() = default;
ItemFactory::~ItemFactory() = default;

const rt::Class* ItemFactory::componentClass(const rt::Value& name, const QString& namedBy)
{
    const rt::Class* cls = name.as<rt::Class>().get();
    if (!cls && name.isPresentString())
        cls = rt::ClassRegistry::instance().find(name.stringValue());
    if (cls && !cls->isInterface() && cls->isSubclassOf(tk::UIComponent::staticClass()))
        return cls;
    logger().error(QStringLiteral("{0} '{1}' names no component class: nothing is made"), namedBy, name.toString());
    return nullptr;
}

rt::ObjectPtr ItemFactory::make(const rt::Class* cls, const QString& namedBy) const
{
    if (!cls)
        return nullptr;
    try {
        return cls->newInstance();
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("{0} '{1}' cannot be made: {2}"), namedBy, cls->qualifiedName(), error.message());
        return nullptr;
    }
}

rt::ObjectPtr ItemFactory::createItem(const QString& classifier, const rt::Value& uri)
{
    if (!classifier.isEmpty()) {
        if (classifier == HTTP || classifier == VIDEO) {
            const Maker maker = m_makers.value(classifier);
            if (!maker)
                logger().warn(QStringLiteral("nothing makes components of kind '{0}' yet: nothing is made"),
                              classifier);
            return maker ? maker() : nullptr;
        }
        const auto dictionary = types().as<rt::Dictionary>();
        const rt::Value entry = dictionary ? dictionary->get(rt::Value(classifier)) : types().get(classifier);
        if (entry.isNullish()) {
            logger().error(QStringLiteral("no component of kind '{0}': nothing is made"), classifier);
            return nullptr;
        }
        return make(componentClass(entry, QStringLiteral("the kind ") + classifier), QStringLiteral("kind"));
    }
    if (uri.isNullish() || uri.toString().isEmpty())
        return nullptr;
    return make(componentClass(rt::Value(uri.toString()), QStringLiteral("uri")), QStringLiteral("uri"));
}

rt::ObjectPtr ItemFactory::createItemXML(const rt::XmlPtr& element)
{
    if (!element)
        return nullptr;
    const QString profile = element->attribute(QStringLiteral("profile"));
    if (!profile.isEmpty() && !kernel::util::SystemUtils::matchProfile(profile))
        return nullptr;
    const QString uri = element->attribute(QStringLiteral("uri"));
    return createItem(element->attribute(QStringLiteral("class")), uri.isEmpty() ? rt::Value::null() : rt::Value(uri));
}

rt::Value ItemFactory::create(const rt::ValueList& args)
{
    const rt::Value first = rt::argumentOr(args, 0);
    if (const auto element = first.as<rt::Xml>(); element && element->isElement())
        return rt::toValue(createItemXML(element));
    if (const auto metamodel = first.as<model::IItemMetamodel>())
        return rt::toValue(createItem(metamodel->classifier(), metamodel->uri()));
    if (first.isString())
        return rt::toValue(createItem(first.stringValue()));
    return rt::Value::null();
}

void ItemFactory::setMaker(const QString& kind, Maker maker)
{
    if (maker)
        m_makers.insert(kind, std::move(maker));
    else
        m_makers.remove(kind);
}

} // namespace os::ui::mvc
