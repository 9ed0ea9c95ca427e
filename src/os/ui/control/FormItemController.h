#pragma once

#include "os/ui/mvc/controller/ItemController.h"
#include "rt/core/WeakValue.h"

namespace os::ui::control {

// The controller of a FormItem: it puts the editor of a value into the form
// item. The editor's class name is the classifier, else, when the data is a
// property (IProperty), the item factory's class for the property's type
// ("textInput", "number" or "checkBox"); the item factory of the view
// manager makes it. An unknown name makes nothing (the factory logs it).
//
// Every update pass makes a new editor, adds it to the form item through the
// view manager and, when the editor is a framework display and the data a
// property, hands it the property's value as its data. The editor added by
// the pass before is taken out first, so the form item holds one editor.
// Nothing is written back: an edit changes the editor's data only.
//
// The form item owns the editor it holds; this controller sees it weakly.
class FormItemController : public mvc::controller::ItemController {
    RT_OBJECT
public:
    explicit FormItemController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~FormItemController() override;

    // The editor for the classifier or the property's type; null without one.
    rt::Value createView() override;
    void updateView(const rt::Value& argument = rt::Value()) override;

    // The editor the last pass added (null when none or dropped).
    rt::Value editorView() const { return m_editor.get(); }

private:
    rt::WeakValue m_editor;
};

} // namespace os::ui::control
