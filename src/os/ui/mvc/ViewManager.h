#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/lang/IFactory.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ViewFactory.h"

#include <vector>

namespace rt {
class Class;
}

namespace tk {
class DisplayObject;
}

namespace os::ui::mvc {

// Opens views into their targets and closes them; the one instance is
// Surface::viewManager().
//
// What it does so far: opening into a container (the view is made, the
// container emptied, the view added, "open" raised by the view and
// "openView" by the container) and closing a view shown in one, the child
// operations that contents build with, and the view, item and metamodel
// factories of the application context.
// The targets "_popup", "_window", "_nativeWindow", navigators and target
// names, and views named by a module path, are logged and open nothing.
//
// The child operations treat a navigator-less container in three ways: a
// container of visual elements (a toolkit group or skinnable container) by
// its elements, any other display container by its display children, and an
// owner of item renderers that is no element container (a list) as a leaf:
// they list nothing, give nothing and change nothing there.
class ViewManager : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString CLOSE_VIEW = QStringLiteral("closeView");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString OPEN_VIEW = QStringLiteral("openView");

    static std::shared_ptr<ViewManager> getInstance();

    ViewManager();
    ~ViewManager() override;

    // The view opened (null when nothing was opened). The view is a
    // component (taken as it is), a class or a class name (made when it is a
    // registered component class) or a factory (asked to create).
    rt::Value open(const rt::Value& view, const rt::Value& target = rt::Value::null(),
                   const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                   const rt::Value& transition = rt::Value::null(), const rt::Value& home = rt::Value::null());

    // The component a view value names, made as open() makes it; null
    // (logged) when it names none. A description object (with `classifier`
    // and `uri`) is made by the view factory, given the uri when both are
    // set, its `data`, `context` and `editable` when these are set, and
    // sized to 100 per cent both ways.
    rt::ObjectPtr createView(const rt::Value& view);

    // Closes a view where it is shown; an absent view, or one that is not
    // shown, is left alone. In a container the view raises "close" (an
    // ActionEvent whose context is the view's navigation entry), leaves the
    // container, and the container raises "closeView". One close runs per
    // view at a time: a close asked for while that view is being closed (by
    // a "close" listener) is ignored. Navigators, pop-ups and windows are
    // logged and close nothing yet.
    void close(const rt::Value& view, const rt::Value& transition = rt::Value::null(), bool force = false);

    void addChild(const rt::Value& container, const rt::Value& child);
    void removeChild(const rt::Value& container, const rt::Value& child);
    void removeChildren(const rt::Value& container);
    // The children of that type (every child when null), in order.
    std::vector<rt::ObjectPtr> getChildren(const rt::Value& container, const rt::Class* type = nullptr) const;
    std::vector<rt::ObjectPtr> getChildrenByName(const rt::Value& container, const QString& name) const;
    // The first child of that name, or null.
    rt::ObjectPtr getChild(const rt::Value& container, const QString& name) const;

    // The application context's "metamodelFactory", fetched on first read
    // (null, logged, when the context cannot give it); settable.
    kernel::lang::IFactoryPtr metamodelFactory() const;
    void setMetamodelFactory(const rt::Value& factory);
    // The application context's "itemFactory", fetched on first read and kept
    // once found; while the context has none, a new empty one (not kept).
    ItemFactoryPtr itemFactory() const;
    void setItemFactory(const ItemFactoryPtr& factory);
    // The application context's "viewFactory", as itemFactory.
    ViewFactoryPtr viewFactory() const;
    void setViewFactory(const ViewFactoryPtr& factory);

private:
    rt::ObjectPtr createDescribedView(const rt::Value& description);
    void closeInContainer(const std::shared_ptr<tk::DisplayObject>& view, const rt::ObjectPtr& container);
    rt::Value openInContainer(const rt::Value& view, const rt::ObjectPtr& container, const rt::Value& data,
                              const rt::Value& context);

    mutable kernel::lang::IFactoryPtr m_metamodelFactory;
    mutable ItemFactoryPtr m_itemFactory;
    mutable ViewFactoryPtr m_viewFactory;
    // The views whose close is under way.
    std::vector<const rt::Object*> m_closing;
};

using ViewManagerPtr = std::shared_ptr<ViewManager>;

} // namespace os::ui::mvc
