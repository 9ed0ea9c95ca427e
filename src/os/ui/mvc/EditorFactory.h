#pragma once

#include "os/ui/mvc/ItemFactory.h"

namespace os::ui::mvc {

// Makes the editors that descriptions name: the application context's
// "editorFactory", whose `types` table maps an editor type (the `type`
// attribute of an editor element) to an editor class or its qualified name.
// It knows no classifier of its own: every type follows the common rule of
// the item factory, and only classes the registry knows as components or
// editors (kernel IEditor) are made; any other name is logged and makes
// nothing.
class EditorFactory : public ItemFactory {
    RT_OBJECT
public:
    EditorFactory();
    ~EditorFactory() override;

    virtual rt::ObjectPtr createEditor(const QString& type, const rt::Value& uri = rt::Value::null());
    // Null for an element whose `profile` names other profiles than the
    // running one; else the class named by a non-empty `view` attribute, and
    // without one createEditor of the `type` and `uri` attributes.
    virtual rt::ObjectPtr createEditorXML(const rt::XmlPtr& element);

    // A text gives createEditor(first, second), an element createEditorXML;
    // anything else null.
    rt::Value create(const rt::ValueList& args = {}) override;

    // The common rule alone: an editor factory has no built-in kinds.
    rt::ObjectPtr createItem(const QString& classifier, const rt::Value& uri = rt::Value::null()) override;

protected:
    bool makes(const rt::Class& cls) const override;
};

using EditorFactoryPtr = std::shared_ptr<EditorFactory>;

} // namespace os::ui::mvc
