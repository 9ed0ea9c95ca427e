/*
 * Declares the abstract contract for opening, closing and building views and for editing the
 * children of containers. Views, targets, data and containers travel as rt::Value, so their kind
 * is settled at run time, while actions and the view and item factories are typed shared pointers.
 * The optional rt::Value arguments are positional and default to null; since they share one type,
 * the compiler cannot notice two of them swapped.
 */
#pragma once

#include "os/kernel/lang/IFactory.h"
#include "rt/core/Object.h"
#include "rt/core/Value.h"

#include <vector>

namespace rt {
class Class;
}

namespace os::kernel::action {
class IAction;
}

namespace os::ui::mvc {

// Declaring the names is enough for the shared_ptr signatures below; code that calls into either
// factory must include its header.
class ItemFactory;
class ViewFactory;

// The one place through which screens open and close: into a navigator, a
// container, a pop-up, a window or the system browser, by the kind of view
// and target. It hands out the application's view, item and metamodel
// factories and changes the children of containers for the views.
//
// The lookups in the component tree (owners, parents, pop-ups, windows) need
// no manager and are class functions of ViewManager.
class IViewManager {
    RT_INTERFACE
public:
    virtual ~IViewManager() = default;

    virtual std::shared_ptr<ViewFactory> viewFactory() const = 0;
    virtual void setViewFactory(const std::shared_ptr<ViewFactory>& factory) = 0;
    virtual std::shared_ptr<ItemFactory> itemFactory() const = 0;
    virtual void setItemFactory(const std::shared_ptr<ItemFactory>& factory) = 0;
    virtual kernel::lang::IFactoryPtr metamodelFactory() const = 0;
    // Unlike the two setters above, this takes an rt::Value while its getter returns an
    // IFactoryPtr, so the signature does not make the compiler check that a factory is passed.
    virtual void setMetamodelFactory(const rt::Value& factory) = 0;

    // The vector is returned by value, so adding or removing children while going through it does
    // not alter the caller's list.
    virtual std::vector<rt::ObjectPtr> getChildren(const rt::Value& container,
                                                   const rt::Class* type = nullptr) const = 0;
    virtual std::vector<rt::ObjectPtr> getChildrenByName(const rt::Value& container, const QString& name) const = 0;
    virtual rt::ObjectPtr getChild(const rt::Value& container, const QString& name) const = 0;
    virtual void addChild(const rt::Value& container, const rt::Value& child) = 0;
    virtual void removeChild(const rt::Value& container, const rt::Value& child) = 0;
    virtual void removeChildren(const rt::Value& container) = 0;

    virtual void execute(const std::shared_ptr<kernel::action::IAction>& action) = 0;
    // Only `view` is required; to give a later argument, the ones before it must be filled, with
    // null where nothing is meant. The position of `home` varies: sixth here and in openContainer,
    // fourth in createView, openPopUp and openWindow, fifth in openURL.
    virtual rt::Value open(const rt::Value& view, const rt::Value& target = rt::Value::null(),
                           const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                           const rt::Value& transition = rt::Value::null(), const rt::Value& home = rt::Value::null(),
                           const rt::Value& applicationDomain = rt::Value::null(),
                           const rt::Value& securityDomain = rt::Value::null()) = 0;
    // `force` can be given only together with `transition`, which may be null.
    virtual void close(const rt::Value& view, const rt::Value& transition = rt::Value::null(), bool force = false) = 0;
    virtual void clear(const rt::Value& container) = 0;
    // There are no defaults here: a caller must state all five arguments, `apply` included.
    virtual rt::ObjectPtr createView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                     const rt::Value& home, bool apply) = 0;
    virtual rt::Value openContainer(const rt::Value& view, const rt::Value& target,
                                    const rt::Value& data = rt::Value::null(),
                                    const rt::Value& context = rt::Value::null(),
                                    const rt::Value& transition = rt::Value::null(),
                                    const rt::Value& home = rt::Value::null()) = 0;
    virtual rt::Value openPopUp(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                                const rt::Value& context = rt::Value::null(),
                                const rt::Value& home = rt::Value::null()) = 0;
    virtual rt::ObjectPtr closePopUp(const rt::Value& view) = 0;
    virtual rt::Value openWindow(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                                 const rt::Value& context = rt::Value::null(),
                                 const rt::Value& home = rt::Value::null()) = 0;
    virtual rt::ObjectPtr closeWindow(const rt::Value& view) = 0;
    virtual rt::Value openURL(const rt::Value& url, const rt::Value& window = rt::Value::null(),
                              const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                              const rt::Value& home = rt::Value::null()) = 0;
};

using IViewManagerPtr = std::shared_ptr<IViewManager>;

} // namespace os::ui::mvc
