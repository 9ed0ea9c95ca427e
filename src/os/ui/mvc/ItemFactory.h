#pragma once

#include "os/kernel/lang/Factory.h"
#include "rt/xml/Xml.h"

#include <QHash>

#include <functional>

namespace os::ui::mvc {

// Makes the components that descriptions name: the application context's
// "itemFactory", whose `types` table maps a classifier (the `class`
// attribute of an item element) to a component class or its qualified name.
//
// "http" and "video" are made by makers that the layers showing web pages and
// video register (setMaker); until one is registered they make nothing.
//
// The names come from the application model, that is from the server, so a
// class is made only when the class registry knows it as a component class
// (a toolkit UIComponent); any other name is logged as an error and makes
// nothing, so that the description is passed over. The registry is asked;
// nothing is made to find out.
class ItemFactory : public kernel::lang::Factory {
    RT_OBJECT
public:
    static inline const QString HTTP = QStringLiteral("http");
    static inline const QString VIDEO = QStringLiteral("video");

    using Maker = std::function<rt::ObjectPtr()>;

    ItemFactory();
    ~ItemFactory() override;

    // The component for a classifier: a registered maker for "http" and
    // "video", else the class of the classifier's entry in `types`; without
    // a classifier, the class named by the uri. Null otherwise.
    virtual rt::ObjectPtr createItem(const QString& classifier, const rt::Value& uri = rt::Value::null());
    // createItem of the element's `class` and `uri` attributes; null for an
    // element whose `profile` names other profiles than the running one.
    virtual rt::ObjectPtr createItemXML(const rt::XmlPtr& element);

    // An element gives createItemXML, an item metamodel createItem of its
    // classifier and uri, a text createItem of it; anything else null.
    rt::Value create(const rt::ValueList& args = {}) override;

    // The maker of a built-in kind ("http", "video"); an empty one removes it.
    void setMaker(const QString& kind, Maker maker);

    // The class a name gives when it names a registered component class;
    // null (logged, with what named it) otherwise.
    static const rt::Class* componentClass(const rt::Value& name, const QString& namedBy);

private:
    rt::ObjectPtr make(const rt::Class* cls, const QString& namedBy) const;

    QHash<QString, Maker> m_makers;
};

using ItemFactoryPtr = std::shared_ptr<ItemFactory>;

} // namespace os::ui::mvc
