#pragma once

#include "os/ui/mvc/controller/ItemController.h"

namespace os::ui::control {

// The controller of a Button: it makes one when its view is first read
// while it has none (that button makes a controller of its own: the two are
// not linked), describes the kind as "button" / "按钮" and, in a build,
// gives the view the metamodel's label as its caption. The base of
// CheckBoxController.
class ButtonController : public mvc::controller::ItemController {
    RT_OBJECT
public:
    explicit ButtonController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ButtonController() override;

    rt::Value createView() override;
    rt::Value createMetamodel() override;
    void buildView(const rt::Value& children = rt::Value()) override;
};

} // namespace os::ui::control
