#pragma once

#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/controller/IItemController.h"

namespace os::ui::mvc::controller {

// The controller of one item (a control, a content, a screen). Its
// `classifier` is the item metamodel's (attribute `class`); with one, a
// controller without a view makes it through the view manager's item
// factory. It keeps the item's name, position and size in step between the
// metamodel and the view: the names are exchanged when the view initialises
// (a named side names the other), a build copies the metamodel's name and
// set geometry onto the view (a percent size before a fixed one), and a
// model build copies the view's back.
class ItemController : public Controller, public virtual IItemController {
    RT_OBJECT
public:
    static inline const QString INPUT = QStringLiteral("input");
    static inline const QString OUTPUT = QStringLiteral("output");

    explicit ItemController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ItemController() override;

    // Empty while the metamodel is no item metamodel (a write is then dropped).
    QString classifier() const override;
    void setClassifier(const QString& classifier) override;

    rt::Value createModel() override;
    rt::Value createView() override;
    void buildView(const rt::Value& children = rt::Value()) override;
    void buildModel(const rt::Value& children = rt::Value()) override;

protected:
    void initializeHandler(const rt::EventPtr& event) override;
};

using ItemControllerPtr = std::shared_ptr<ItemController>;

} // namespace os::ui::mvc::controller
