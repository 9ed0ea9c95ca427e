#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/lang/IFactory.h"
#include "os/ui/mvc/ItemFactory.h"

#include <vector>

namespace rt {
class Class;
}

namespace os::ui::mvc {

// Opens views into their targets and closes them; the one instance is
// Surface::viewManager().
//
// What it does so far: opening into a container (the view is made, the
// container emptied, the view added, "open" raised by the view and
// "openView" by the container), the child operations that contents build
// with, and the item and metamodel factories of the application context.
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
    // (logged) when it names none.
    rt::ObjectPtr createView(const rt::Value& view);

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

private:
    rt::Value openInContainer(const rt::Value& view, const rt::ObjectPtr& container, const rt::Value& data,
                              const rt::Value& context);

    mutable kernel::lang::IFactoryPtr m_metamodelFactory;
    mutable ItemFactoryPtr m_itemFactory;
};

using ViewManagerPtr = std::shared_ptr<ViewManager>;

} // namespace os::ui::mvc
