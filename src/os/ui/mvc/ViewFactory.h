#pragma once

#include "os/ui/mvc/ItemFactory.h"

namespace os::ui::mvc {

// Makes the views that descriptions name: the application context's
// "viewFactory", whose `types` table maps a kind (a frame's `factory`
// attribute, a description's `classifier`) to a view class or its qualified
// name. "http" and "video" are the view manager's item factory's; every
// other kind, and a uri naming a class, follows the item factory's rule:
// only a class the registry knows as a component class is made, anything
// else is logged and makes nothing.
class ViewFactory : public ItemFactory {
    RT_OBJECT
public:
    ViewFactory();
    ~ViewFactory() override;

    virtual rt::ObjectPtr createView(const QString& classifier, const rt::Value& uri = rt::Value::null());
    // createView of the element's `class` and `uri` attributes; null for an
    // element whose `profile` names other profiles than the running one.
    virtual rt::ObjectPtr createViewXML(const rt::XmlPtr& element);

    // A text gives createView(first, second), an element createViewXML;
    // anything else null.
    rt::Value create(const rt::ValueList& args = {}) override;

    // The kinds "http" and "video" are handed to the view manager's item factory.
    rt::ObjectPtr createItem(const QString& classifier, const rt::Value& uri = rt::Value::null()) override;
};

using ViewFactoryPtr = std::shared_ptr<ViewFactory>;

} // namespace os::ui::mvc
