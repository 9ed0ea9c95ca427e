/*
 * Makes interface components from a kind name, a class name, an XML element or an item metamodel.
 * create sorts its first argument, and each accepted form leads to createItem, the XML form by way
 * of createItemXML. Two built-in kinds are settled there; the rest go to createByRule, which reads
 * the `types` table or takes the uri as a class name, and then to createNamed, which finds the
 * class, asks makes and builds the object. EditorFactory overrides createItem and makes but uses
 * the same later steps, so a change to those reaches editors too.
 */
#include "os/ui/mvc/ItemFactory.h"

#include "os/kernel/util/SystemUtils.h"
#include "os/ui/media/VideoDisplay.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/model/IItemMetamodel.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Singletons.h"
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
        .method("createItemXML",
                [](ItemFactory& f, const rt::ValueList& args) {
                    return rt::toValue(f.createItemXML(rt::argumentOr(args, 0).as<rt::Xml>()));
                })
        .method("getItemClass",
                [](ItemFactory&, const rt::ValueList& args) {
                    return rt::Value(ItemFactory::getItemClass(rt::textArgument(args, 0)));
                })
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::toValue(ItemFactory::getInstance()); });
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ItemFactory"));
    return log;
}

// The registered class a name (or a class value) gives; null when there is none.
const rt::Class* classNamed(const rt::Value& name)
{
    if (const rt::Class* cls = name.as<rt::Class>().get())
        return cls;
    return name.isPresentString() ? rt::ClassRegistry::instance().find(name.stringValue()) : nullptr;
}

bool isComponentClass(const rt::Class& cls)
{
    return !cls.isInterface() && cls.isSubclassOf(tk::UIComponent::staticClass());
}

void logNoClass(const QString& namedBy, const rt::Value& name)
{
    logger().error(QStringLiteral("{0} '{1}' names no class that can be made here: nothing is made"), namedBy,
                   name.toString());
}

} // namespace

ItemFactory::ItemFactory() = default;
ItemFactory::~ItemFactory() = default;

std::shared_ptr<ItemFactory> ItemFactory::getInstance()
{
    static std::shared_ptr<ItemFactory> instance;
    // Tested on each call, not only the first: once the hook below has reset the instance, the
    // next call makes a new one and registers the hook again.
    if (!instance) {
        instance = rt::make<ItemFactory>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

const rt::Class* ItemFactory::componentClass(const rt::Value& name, const QString& namedBy)
{
    const rt::Class* cls = classNamed(name);
    // Tests isComponentClass directly and not makes, so editors that are not components, which
    // EditorFactory would make, are refused here.
    if (cls && isComponentClass(*cls))
        return cls;
    logNoClass(namedBy, name);
    return nullptr;
}

bool ItemFactory::makes(const rt::Class& cls) const
{
    return isComponentClass(cls);
}

rt::ObjectPtr ItemFactory::createNamed(const rt::Value& name, const QString& namedBy) const
{
    const rt::Class* cls = classNamed(name);
    if (!cls || !makes(*cls)) {
        logNoClass(namedBy, name);
        return nullptr;
    }
    try {
        // Only rt::Error is turned into a logged null; an exception of another type reaches the
        // caller.
        return cls->newInstance();
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("{0} '{1}' cannot be made: {2}"), namedBy, cls->qualifiedName(), error.message());
        return nullptr;
    }
}

rt::ObjectPtr ItemFactory::createByRule(const QString& classifier, const rt::Value& uri) const
{
    // A classifier that is set settles the outcome alone. With classifier `grid` and uri `a.b::C`,
    // a missing `grid` entry logs an error and returns null, and the uri is not tried; with an
    // empty classifier, `a.b::C` is looked up in the registry.
    if (!classifier.isEmpty()) {
        const auto dictionary = types().as<rt::Dictionary>();
        const rt::Value entry = dictionary ? dictionary->get(rt::Value(classifier)) : types().get(classifier);
        if (entry.isNullish()) {
            logger().error(QStringLiteral("no component of kind '{0}': nothing is made"), classifier);
            return nullptr;
        }
        return createNamed(entry, QStringLiteral("the kind ") + classifier);
    }
    // With neither a classifier nor a uri nothing was asked for, so this null is not logged.
    if (uri.isNullish() || uri.toString().isEmpty())
        return nullptr;
    return createNamed(rt::Value(uri.toString()), QStringLiteral("uri"));
}

rt::ObjectPtr ItemFactory::createItem(const QString& classifier, const rt::Value& uri)
{
    // Both built-in kinds are tested before the table, so a `types` entry under either name is not
    // reached from here. Neither case uses the uri: the caller gets an object that has not been
    // given it.
    if (classifier == HTTP) {
        const auto application = ApplicationController::getInstance();
        if (application && application->isMobile())
            return createNamed(rt::Value(WEB_VIEW), QStringLiteral("the web view"));
        logger().warn(QStringLiteral("web pages are shown on mobile profiles only: nothing is made"));
        return nullptr;
    }
    if (classifier == VIDEO)
        return rt::make<media::VideoDisplay>();
    return createByRule(classifier, uri);
}

bool ItemFactory::forThisProfile(const rt::XmlPtr& element)
{
    // Reads the element unchecked, so it must not be null; createItemXML and createEditorXML test
    // that first, and their || keeps the order.
    const QString profile = element->attribute(QStringLiteral("profile"));
    return profile.isEmpty() || kernel::util::SystemUtils::matchProfile(profile);
}

rt::Value ItemFactory::attributeOrNull(const rt::XmlPtr& element, const QString& name)
{
    const QString value = element->attribute(name);
    return value.isEmpty() ? rt::Value::null() : rt::Value(value);
}

rt::ObjectPtr ItemFactory::createItemXML(const rt::XmlPtr& element)
{
    if (!element || !forThisProfile(element))
        return nullptr;
    // The `class` attribute serves as the classifier, so it is a built-in kind or a key of
    // `types`; a qualified class name belongs in `uri`, with `class` left empty.
    return createItem(element->attribute(QStringLiteral("class")), attributeOrNull(element, QStringLiteral("uri")));
}

rt::Value ItemFactory::create(const rt::ValueList& args)
{
    const rt::Value first = rt::argumentOr(args, 0);
    // XML that is not an element does not end here but falls through to the tests below.
    if (const auto element = first.as<rt::Xml>(); element && element->isElement())
        return rt::toValue(createItemXML(element));
    if (const auto metamodel = first.as<model::IItemMetamodel>())
        return rt::toValue(createItem(metamodel->classifier(), metamodel->uri()));
    if (first.isString())
        return rt::toValue(createItem(first.stringValue(), rt::argumentOr(args, 1, rt::Value::null())));
    return rt::Value::null();
}

QString ItemFactory::getItemClass(const QString& type)
{
    // The match is exact: `int` and `Date` give `number` and `Boolean` gives `checkBox`, while
    // `String`, `boolean` and an empty type all give `textInput`.
    if (type == u"uint" || type == u"int" || type == u"Number" || type == u"Date")
        return QStringLiteral("number");
    if (type == u"Boolean")
        return QStringLiteral("checkBox");
    return QStringLiteral("textInput");
}

} // namespace os::ui::mvc
