#pragma once

#include "os/kernel/lang/Factory.h"
#include "rt/xml/Xml.h"

namespace os::ui::mvc {

// Makes the components that descriptions name: the application context's
// "itemFactory", whose `types` table maps a classifier (the `class`
// attribute of an item element) to a component class or its qualified name.
//
// Two classifiers are its own: "http" makes the native web view
// (WEB_VIEW, by its qualified name) while the application controller's
// profile is a mobile one; elsewhere the browser-frame web view would serve,
// which this system has not, so nothing is made. "video" makes a new
// VideoDisplay.
//
// The names come from the application model, that is from the server, so a
// class is made only when the class registry knows it as a class this
// factory makes (`makes`: here a toolkit UIComponent); any other name is
// logged as an error and makes nothing, so that the description is passed
// over. The registry is asked; nothing is made to find out.
//
// Lifetime. The application context makes the one the view manager uses;
// getInstance() has a process-wide one of its own, which nothing in the
// framework reads.
class ItemFactory : public kernel::lang::Factory {
    RT_OBJECT
public:
    static inline const QString HTTP = QStringLiteral("http");
    static inline const QString VIDEO = QStringLiteral("video");
    // The native web view of the mobile layer.
    static inline const QString WEB_VIEW = QStringLiteral("os.mobile.media.WebView");

    ItemFactory();
    ~ItemFactory() override;

    // Made on first call, kept for the run.
    static std::shared_ptr<ItemFactory> getInstance();

    // The component for a classifier: "http" and "video" as above, any other
    // by the common rule (createByRule).
    virtual rt::ObjectPtr createItem(const QString& classifier, const rt::Value& uri = rt::Value::null());
    // createItem of the element's `class` and `uri` attributes; null for an
    // element whose `profile` names other profiles than the running one.
    virtual rt::ObjectPtr createItemXML(const rt::XmlPtr& element);

    // An element gives createItemXML, an item metamodel createItem of its
    // classifier and uri, a text createItem of it and the second argument;
    // anything else null.
    rt::Value create(const rt::ValueList& args = {}) override;

    // The classifier of the input item that edits a value of the type:
    // "String" "textInput", "uint", "int", "Number" and "Date" "number" (a
    // date is edited as its number on purpose), "Boolean" "checkBox", any
    // other "textInput".
    static QString getItemClass(const QString& type);

    // The class a name gives when it names a registered component class;
    // null (logged, with what named it) otherwise.
    static const rt::Class* componentClass(const rt::Value& name, const QString& namedBy);

protected:
    // The rule every factory of descriptions follows: a classifier makes the
    // class of its entry in `types` (nothing when the table lacks it);
    // without one, an address makes the class it names; else nothing.
    rt::ObjectPtr createByRule(const QString& classifier, const rt::Value& uri) const;
    // A new instance of the class a name gives, when the registry knows it
    // and `makes` accepts it; null (logged, with what named it) otherwise.
    rt::ObjectPtr createNamed(const rt::Value& name, const QString& namedBy) const;
    // The classes this factory makes: toolkit components.
    virtual bool makes(const rt::Class& cls) const;
    // An element without a `profile`, or whose `profile` names the running
    // one (Surface::profile, not the application's profile).
    static bool forThisProfile(const rt::XmlPtr& element);
    // The element's attribute; null when it is absent or empty.
    static rt::Value attributeOrNull(const rt::XmlPtr& element, const QString& name);
};

using ItemFactoryPtr = std::shared_ptr<ItemFactory>;

} // namespace os::ui::mvc
