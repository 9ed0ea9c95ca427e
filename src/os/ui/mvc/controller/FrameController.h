#pragma once

#include "os/ui/mvc/controller/ViewController.h"

namespace os::ui::mvc::controller {

// The controller of a frame: a screen holding an inner navigator (its view's
// `viewNavigator`, an INavigator). Building the frame's children closes
// every view of that navigator and opens one view per `view` element inside
// the `views` elements of the metamodel's XML, in document order: the view
// factory makes it from the element's `factory` attribute, its metamodel
// reads the element, and it opens in the navigator with the element's
// `label` as context. One frame pass later (the toolkit's call-later on the
// frame view) each opened view becomes buildable and takes the frame's mode
// of that moment. An element whose kind makes nothing, or that fails to
// read, is logged and skipped.
class FrameController : public ViewController, public virtual IFrameController {
    RT_OBJECT
public:
    explicit FrameController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~FrameController() override;

    // A new FrameModel.
    rt::Value createModel() override;

    virtual void updateChildViews(const rt::Value& children = rt::Value());
    // Each open view of the navigator that is an item updates its model.
    virtual void updateChildModels(const rt::Value& children = rt::Value());

    // The frame's children are its navigator's views.
    void buildView(const rt::Value& argument = rt::Value()) override;
};

using FrameControllerPtr = std::shared_ptr<FrameController>;

} // namespace os::ui::mvc::controller
