/*
 * Turns an editor type, a class name or an XML element into a new editor object, with the lookup
 * and creation steps inherited from ItemFactory. create sorts its first argument and hands on to
 * createEditor or createEditorXML; both lead to createNamed, which asks the makes override whether
 * the class is allowed. A request that cannot be met comes back as null.
 */
#include "os/ui/mvc/EditorFactory.h"

#include "os/kernel/core/IEditor.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(EditorFactory, "os.ui.mvc::EditorFactory", b)
{
    b.base<ItemFactory>()
        .method("create", [](EditorFactory& f, const rt::ValueList& args) { return f.create(args); })
        .method("createEditor",
                [](EditorFactory& f, const rt::ValueList& args) {
                    return rt::toValue(f.createEditor(rt::textArgument(args, 0), rt::argumentOr(args, 1)));
                })
        .method("createEditorXML", [](EditorFactory& f, const rt::ValueList& args) {
            return rt::toValue(f.createEditorXML(rt::argumentOr(args, 0).as<rt::Xml>()));
        });
}

EditorFactory::EditorFactory() = default;
EditorFactory::~EditorFactory() = default;

bool EditorFactory::makes(const rt::Class& cls) const
{
    // createNamed calls this virtually, so the wider test covers both table entries and `view`
    // names. canCreate is asked only of editors that are not components.
    return ItemFactory::makes(cls) ||
           (!cls.isInterface() && cls.isSubclassOf(kernel::core::IEditor::staticClass()) && cls.canCreate());
}

rt::ObjectPtr EditorFactory::createItem(const QString& classifier, const rt::Value& uri)
{
    // Goes past ItemFactory::createItem, whose HTTP and VIDEO cases would otherwise win over the
    // `types` table.
    return createByRule(classifier, uri);
}

rt::ObjectPtr EditorFactory::createEditor(const QString& type, const rt::Value& uri)
{
    return createItem(type, uri);
}

rt::ObjectPtr EditorFactory::createEditorXML(const rt::XmlPtr& element)
{
    if (!element || !forThisProfile(element))
        return nullptr;
    // There is no fallback: a `view` that names no usable class gives null even when `type` is
    // valid.
    if (const rt::Value view = attributeOrNull(element, QStringLiteral("view")); !view.isNull())
        return createNamed(view, QStringLiteral("the editor view"));
    return createEditor(element->attribute(QStringLiteral("type")), attributeOrNull(element, QStringLiteral("uri")));
}

rt::Value EditorFactory::create(const rt::ValueList& args)
{
    const rt::Value first = rt::argumentOr(args, 0);
    if (first.isString())
        return rt::toValue(createEditor(first.stringValue(), rt::argumentOr(args, 1, rt::Value::null())));
    if (const auto element = first.as<rt::Xml>(); element && element->isElement())
        return rt::toValue(createEditorXML(element));
    return rt::Value::null();
}

} // namespace os::ui::mvc
