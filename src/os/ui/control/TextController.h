#pragma once

#include "os/ui/mvc/controller/ItemController.h"

namespace os::ui::control {

// The controller of the text controls. Its classifier (kept in the
// metamodel, so another metamodel brings its own) picks the kind: "label"
// makes a Label ("文本"), "textInput" a TextInput ("文本框"), "textArea" a
// TextArea ("文本块"); any other makes nothing and has no label.
//
// The shown text and the model's data are bound both ways: once the view
// has completed creation (with this controller in place by then), each
// edit by the user sets the data to the view's text; each change of the
// data sets the view's text to it when it is a text, else empties it. A
// build gives the view the metamodel's `data` as text, its `maxChars` (when
// that reads as a non-zero integer, else the controller's own) and its
// `multiline` switch, where the view's class has them.
class TextController : public mvc::controller::ItemController {
    RT_OBJECT
public:
    explicit TextController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null(),
                            const QString& classifier = QString());
    ~TextController() override;

    // The character limit when the metamodel gives none (-1: none).
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars) { m_maxChars = maxChars; }

    rt::Value createView() override;
    rt::Value createMetamodel() override;
    void buildView(const rt::Value& children = rt::Value()) override;
    void creationComplete(const rt::EventPtr& event) override;
    void dataChange(const rt::EventPtr& event) override;

    virtual void textChangeHandler(const rt::EventPtr& event);

private:
    int m_maxChars = -1;
};

} // namespace os::ui::control
