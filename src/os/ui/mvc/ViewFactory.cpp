/*
 * Makes views from a kind and a uri, or from an XML element, on top of the item factory it
 * extends. Script calls arrive at create(), which looks at its first argument and passes on to
 * createView() or createViewXML(). createItem() is where a kind is either handed to the view
 * manager's item factory or made by this factory's own rule.
 */
#include "os/ui/mvc/ViewFactory.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(ViewFactory, "os.ui.mvc::ViewFactory", b)
{
    b.base<ItemFactory>()
        .method("create", [](ViewFactory& f, const rt::ValueList& args) { return f.create(args); })
        .method("createView",
                [](ViewFactory& f, const rt::ValueList& args) {
                    return rt::toValue(f.createView(rt::textArgument(args, 0), rt::argumentOr(args, 1)));
                })
        .method("createViewXML", [](ViewFactory& f, const rt::ValueList& args) {
            return rt::toValue(f.createViewXML(rt::argumentOr(args, 0).as<rt::Xml>()));
        });
}

ViewFactory::ViewFactory() = default;

ViewFactory::~ViewFactory() = default;

rt::ObjectPtr ViewFactory::createView(const QString& classifier, const rt::Value& uri)
{
    return createItem(classifier, uri);
}

rt::ObjectPtr ViewFactory::createViewXML(const rt::XmlPtr& element)
{
    return createItemXML(element);
}

rt::ObjectPtr ViewFactory::createItem(const QString& classifier, const rt::Value& uri)
{
    if (classifier == HTTP || classifier == VIDEO) {
        const ItemFactoryPtr items = Surface::viewManager()->itemFactory();
        // A ViewFactory is an ItemFactory too and may itself be the one the view manager holds.
        // Passing the kind on would then call this method again without end, so null is returned.
        return items.get() == this ? nullptr : items->createItem(classifier, uri);
    }
    return createByRule(classifier, uri);
}

rt::Value ViewFactory::create(const rt::ValueList& args)
{
    const rt::Value first = rt::argumentOr(args, 0);
    if (first.isString())
        return rt::toValue(createView(first.stringValue(), rt::argumentOr(args, 1, rt::Value::null())));
    // An XML value that is not an element, such as a text node, falls through to null.
    if (const auto element = first.as<rt::Xml>(); element && element->isElement())
        return rt::toValue(createViewXML(element));
    return rt::Value::null();
}

} // namespace os::ui::mvc
