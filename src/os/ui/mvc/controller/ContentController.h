#pragma once

#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/controller/ItemController.h"
#include "rt/binding/ChangeWatcher.h"

#include <vector>

namespace tk {
class LayoutBase;
}
namespace os::ui::graphic {
class GraphicEditor;
} // namespace os::ui::graphic

namespace os::ui::graphic::editor {
class IConnector;
} // namespace os::ui::graphic::editor

namespace os::ui::mvc::controller {

// The controller of a component that holds items, built from its metamodel
// while buildable. A build applies the metamodel's colours and font size as
// the view's styles and its layout by name, turns every child entry of the
// metamodel (an `items` element, or the live metamodel of an item built
// before) into a component or a connector through the item factory, and
// opens a `view` the metamodel names into the view. Each built entry is
// replaced, at its index, by the metamodel of what was made, so that the
// metamodel writes back the live state of its children; connectors are wired
// to components by name once all exist. A model build writes styles, layout
// name and the children's models back.
//
// The item factory is the object-manager object named after the classifier
// plus "ItemFactory" (kept once found), unless one is assigned. A child
// whose data is "${path}" takes the value of that property path of its home
// (this content's view when it has none) and follows it while the content
// lives; the content holds those bindings and drops them when it builds its
// children again or removes the item.
//
// In graphical mode (the graphic adapter is `graphical` and has its editor)
// items and connectors go into the adapter's graphic editor instead of the
// view, and a build with the children empties the editor first.
class ContentController : public ItemController, public virtual IContentController {
    RT_OBJECT
public:
    static inline const QString LAYOUT_CHANGE = QStringLiteral("layoutChange");
    static inline const QString ITEM_FACTORY_SUFFIX = QStringLiteral("ItemFactory");
    static constexpr double DEFAULT_ITEM_WIDTH = 100;
    static constexpr double DEFAULT_ITEM_HEIGHT = 20;

    explicit ContentController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ContentController() override;

    rt::Value createModel() override;

    kernel::lang::IFactoryPtr itemFactory() const override;
    // A kernel factory as it is; anything else (null included) wrapped in a
    // new kernel Factory, after which no lookup by classifier is made.
    void setItemFactory(const rt::Value& factory) override;

    void addItem(const std::shared_ptr<view::IDisplay>& item) override;
    void removeItem(const std::shared_ptr<view::IDisplay>& item) override;
    void setItemProperties(const std::shared_ptr<view::IDisplay>& item);
    void setItemConstraint(const std::shared_ptr<view::IDisplay>& item);
    void removeItemConstraint(const std::shared_ptr<view::IDisplay>& item);

    // The view's layout when the view is a toolkit group or skinnable
    // container, else none. A layout of the kind the current one has
    // (LayoutManager::getLayoutType) is ignored; another is given to the view
    // (when it can take one) and announced as "layoutChange".
    std::shared_ptr<tk::LayoutBase> layout() const;
    void setLayout(const std::shared_ptr<tk::LayoutBase>& layout);

    // The metamodels of the view's children that carry one, in child order.
    rt::ArrayPtr childModels() const;

    void buildView(const rt::Value& children = rt::Value()) override;
    void buildModel(const rt::Value& children = rt::Value()) override;
    // Makes the child components again from the metamodel's children.
    virtual void updateChildViews(const rt::Value& children);
    // Updates the children's models from their components.
    virtual void updateChildModels(const rt::Value& children);

    // In build mode: every item takes a constraint of the new layout.
    virtual void layoutChange(const rt::EventPtr& event);
    // A constraint changed: the layout lays out again.
    virtual void constraintChange(const rt::EventPtr& event);

protected:
    void modeChangeHandler(const rt::EventPtr& event) override;

private:
    // The graphic adapter's editor in graphical mode, else none.
    std::shared_ptr<graphic::GraphicEditor> editorInUse() const;
    void dropBindings(const view::IDisplay* item);
    // Joins the connector to the components its metamodel names (`source`,
    // `target`); an end that names none stays unset.
    static void wire(graphic::editor::IConnector& connector,
                     const std::vector<std::shared_ptr<view::IDisplay>>& components);

    mutable kernel::lang::IFactoryPtr m_itemFactory;
    bool m_itemFactoryAssigned = false;
    // The data bindings of items, with the item each feeds.
    struct DataBinding {
        const view::IDisplay* item;
        rt::ChangeWatcherPtr watcher;
    };
    std::vector<DataBinding> m_bindings;
};

using ContentControllerPtr = std::shared_ptr<ContentController>;

} // namespace os::ui::mvc::controller
