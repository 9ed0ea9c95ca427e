#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/lang/IFactory.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ViewFactory.h"

#include <functional>
#include <vector>

namespace rt {
class Class;
}

namespace tk {
class DisplayObject;
class UIComponent;
} // namespace tk

namespace os::kernel::action {
class IAction;
}

namespace os::ui::window {
class PopUp;
class Window;
} // namespace os::ui::window

namespace os::ui::mvc {

// Opens views into their targets and closes them; the one instance is
// Surface::viewManager().
//
// What it does so far: opening into a container (the view is made, the
// container emptied, the view added, "open" raised by the view and
// "openView" by the container) and into a navigator (a Frame included: the
// navigator's openView, the context's `targetProperties` applied to it, and
// "openView" raised by it), closing a view shown in either, the seam
// through which navigators run their openings (execute), the child
// operations that contents build with, and the view, item and metamodel
// factories of the application context.
// The target "_popup" opens the view as a pop-up (openPopUp), "_window" as a
// window (openWindow), "_nativeWindow" in a window of the operating system
// (Surface::windowManager()). No target means the application controller's
// `target`; a target name means the view the application controller holds
// under it; either opens a window when it gives nothing. Views named by a
// module path are logged and open nothing.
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
    static inline const QString POPUP = QStringLiteral("_popup");
    static inline const QString WINDOW = QStringLiteral("_window");
    static inline const QString NATIVE_WINDOW = QStringLiteral("_nativeWindow");

    static std::shared_ptr<ViewManager> getInstance();
    // For tests: getInstance() answers this one (a recording double) until
    // the next rt::Singletons::resetAll().
    static void setInstance(const std::shared_ptr<ViewManager>& manager);

    ViewManager();
    ~ViewManager() override;

    // The view opened (null when nothing was opened). The view is a
    // component (taken as it is), a class or a class name (made when it is a
    // registered component class) or a factory (asked to create).
    virtual rt::Value open(const rt::Value& view, const rt::Value& target = rt::Value::null(),
                           const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                           const rt::Value& transition = rt::Value::null(), const rt::Value& home = rt::Value::null());

    // The component a view value names, made as open() makes it; null
    // (logged) when it names none. A description object (with `classifier`
    // and `uri`) is made by the view factory, given the uri when both are
    // set, its `data`, `context` and `editable` when these are set, and
    // sized to 100 per cent both ways.
    rt::ObjectPtr createView(const rt::Value& view);
    // The component createView makes, or null (logged) when it cannot be
    // made or is no component.
    std::shared_ptr<tk::UIComponent> createComponent(const rt::Value& view);

    // Closes a view where it is shown; an absent view, or one that is not
    // shown, is left alone. A view owned by a navigator (an INavigator) is
    // handed to the navigator's closeView. In a container the view raises
    // "close" (an ActionEvent whose context is the view's own navigation
    // entry, else a new entry naming the view and the container), leaves the
    // container, and the container raises "closeView". A pop-up, or a view
    // whose owner is one, goes to closePopUp; a window, or a view whose owner
    // is one, to closeWindow, before the pop-up test.
    void close(const rt::Value& view, const rt::Value& transition = rt::Value::null(), bool force = false);

    // One close runs per view at a time: `close` runs unless a close of that
    // view is already under way (a "close" listener that closes the view
    // again is then ignored). Answers whether it ran. Navigators close their
    // views under the same guard.
    bool runClosing(const rt::Object* view, const std::function<void()>& close);

    // Runs an opening: the action is executed at once, and its result event
    // answers it. An entry (`navigation`) that demands a signed-in user
    // (`authentication`) is not opened: the sign-in that must come first is
    // not part of this layer, and a view that needs one must not show
    // without it (logged; the action faults).
    void execute(const std::shared_ptr<kernel::action::IAction>& action, const rt::Value& navigation);

    // Opens the view as a pop-up and answers the view (null when none could
    // be made). The view is made and given the data, context, navigation
    // entry and home; the entry is the context when it is one, else a new
    // one naming the view and "_popup". The showing runs through execute
    // (so an entry that demands sign-in is not shown): a view that is no
    // pop-up is wrapped (createPopUp), the pop-up opens over the application
    // controller's `target`, else the application, modal when the context's
    // "modal" counts as true ("true" or true), is centred over its owner, and
    // the view raises "open" (an ActionEvent with the entry as context).
    rt::Value openPopUp(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                        const rt::Value& context = rt::Value::null(), const rt::Value& home = rt::Value::null());
    // A new PopUp holding the view as its only element and as the view's
    // owner, with the home when one is given (data and context stay with the
    // view); every "close" of the pop-up is raised again by the view.
    std::shared_ptr<window::PopUp> createPopUp(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                                               const rt::Value& context = rt::Value::null(),
                                               const rt::Value& home = rt::Value::null());
    // Closes the pop-up of the view (the view itself or its nearest owner
    // that is one) and answers it, null when there is none: the view raises
    // "close" (an ActionEvent whose context is an entry naming the view and
    // "_popup"), the pop-up is closed with commit true and its content (its
    // first element when the view is the pop-up, else the view) as data,
    // which its "closeView" carries. It runs under the close guard of the
    // pop-up, so a listener that closes the view or the pop-up again changes
    // nothing and every event is heard once.
    rt::ObjectPtr closePopUp(const rt::Value& view);
    // A framework pop-up or any of the toolkit's pop-up containers.
    static bool isPopUp(const rt::Value& view);
    // The view when it is a pop-up, else its nearest owner that is one, or null.
    static rt::ObjectPtr getPopUp(const rt::Value& view);

    // Opens the view as a window, as openPopUp does with "_window" for the
    // entry: a view that is no window is wrapped (createWindow), and the
    // window is added to the pop-up layer over the same owner with the same
    // modality.
    rt::Value openWindow(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                         const rt::Value& context = rt::Value::null(), const rt::Value& home = rt::Value::null());
    // A new Window holding the view as its only element and as the view's
    // owner; with a context, its "icon" as the icon when it has one and, as
    // the title, its "title" when it has one (even empty), else its "label",
    // else the view's title; without, the view's title (a screen's); the home
    // when one is given. Every "close" of the window is raised again by the view.
    std::shared_ptr<window::Window> createWindow(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                                                 const rt::Value& context = rt::Value::null(),
                                                 const rt::Value& home = rt::Value::null());
    // Closes the window of the view (the view itself or its nearest owner
    // that is one) and answers it, null when there is none or it is shown no
    // more: unless the view is a title window itself it raises "close" (an
    // ActionEvent whose context is an entry naming the view and "_window"); a
    // title window leaves the pop-up layer, any other window is closed by
    // Surface::windowManager(); the window raises "closeView" with its
    // content (its first element when the view is the window, else the
    // view). It runs under the close guard of the window.
    rt::ObjectPtr closeWindow(const rt::Value& view);
    // A framework window or any of the toolkit's title windows.
    static bool isWindow(const rt::Value& view);
    // The view when it is a window, else its nearest owner that is one, or null.
    static rt::ObjectPtr getWindow(const rt::Value& view);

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
    // The container over which pop-ups open.
    static std::shared_ptr<tk::DisplayObject> popUpOwner();
    void closeInContainer(const std::shared_ptr<tk::DisplayObject>& view, const rt::ObjectPtr& container);
    // The shared steps of openPopUp and openWindow: the view made and
    // prepared, its entry (naming `target` when the context is none), and
    // through execute the wrapper that `show` opens over `owner` centred, then
    // "open" raised by the view.
    using ShowWrapped = std::function<std::shared_ptr<tk::UIComponent>(
        const std::shared_ptr<tk::UIComponent>& view, const std::shared_ptr<tk::DisplayObject>& owner, bool modal)>;
    rt::Value openWrapped(const QString& target, const rt::Value& view, const rt::Value& data, const rt::Value& context,
                          const rt::Value& home, ShowWrapped show);
    // Runs `open` through execute with the context as the entry when it is
    // one (so an entry that demands sign-in opens nothing) and answers what
    // it opened, null when it did not run.
    rt::Value openThroughExecute(const rt::Value& context, const std::function<rt::Value()>& open);
    rt::Value openNativeWindow(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                               const rt::Value& home);
    // No target or a target name: what the application controller gives for
    // it, else a window.
    rt::Value openInNamedTarget(const rt::Value& view, const rt::Value& target, const rt::Value& data,
                                const rt::Value& context, const rt::Value& transition, const rt::Value& home);
    rt::Value openInContainer(const rt::Value& view, const rt::ObjectPtr& container, const rt::Value& data,
                              const rt::Value& context);
    rt::Value openInNavigator(const rt::Value& view, const rt::Value& target, const rt::Value& data,
                              const rt::Value& context, const rt::Value& transition, const rt::Value& home);

    mutable kernel::lang::IFactoryPtr m_metamodelFactory;
    mutable ItemFactoryPtr m_itemFactory;
    mutable ViewFactoryPtr m_viewFactory;
    // The views whose close is under way.
    std::vector<const rt::Object*> m_closing;
};

using ViewManagerPtr = std::shared_ptr<ViewManager>;

} // namespace os::ui::mvc
