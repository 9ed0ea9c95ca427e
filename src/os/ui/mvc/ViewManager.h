#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/lang/IFactory.h"
#include "os/ui/mvc/IViewManager.h"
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

namespace os::ui::security {
class SecurityManager;
}

namespace os::ui::mvc {

// Opens views into their targets and closes them; the one instance is
// Surface::viewManager(). Every screen change of the system is one of its calls.
//
// open(view, target, ...) decides by the target and the kind of view: the
// device's native layer ("_native"), an outside process
// ("_nativeProcess"), the system browser ("_blank", "_self", "_parent",
// "_top"), a view of a module (a name with a path and a colon after its last
// "/", loaded first), else _open: a pop-up ("_popup"), the application
// controller's target when none is given, a name looked up in the
// controller's view registry, a navigator (its openView) or a container of
// visual elements (openContainer). Names that come from outside (views,
// classes, module paths) resolve only through the class registry and the
// module manager; an unknown one is logged and opens nothing. "_window"
// opens a window (openWindow), "_nativeWindow" a window of the operating
// system (Surface::windowManager()); a target name that no registry entry
// has opens a window.
//
// Every opening into a container, pop-up or navigator runs as an action
// through execute, the sign-in gate: an entry that asks for a signed-in user
// while nobody is signed in first asks the application controller to sign in
// and waits for the security manager's next "login", whose result lets the
// view be placed, and whose fault or absence of both (cancelled) places
// nothing. A container is emptied only when its new view is placed, so a
// refused sign-in, or a view that cannot be made, leaves it as it was.
//
// The child operations treat a navigator-less container in three ways: a
// container of visual elements (a toolkit group or skinnable container) by
// its elements, any other display container by its display children, and an
// owner of item renderers that is no element container (a list) as a leaf:
// they list nothing, give nothing and change nothing there. A navigator
// takes and gives up its views by its addView and removeView.
//
// Lifetime: it holds no view. A pending opening is held by its action (kept
// alive by the runtime while it waits for the sign-in or the module).
class ViewManager : public kernel::event::OnDemandEventDispatcher, public virtual IViewManager {
    RT_OBJECT
public:
    static inline const QString APPLICATION = QStringLiteral("application");
    static inline const QString NATIVE = QStringLiteral("_native");
    static inline const QString NATIVE_PROCESS = QStringLiteral("_nativeProcess");
    static inline const QString NATIVE_WINDOW = QStringLiteral("_nativeWindow");
    static inline const QString WINDOW = QStringLiteral("_window");
    static inline const QString BLANK = QStringLiteral("_blank");
    static inline const QString SELF = QStringLiteral("_self");
    static inline const QString PARENT = QStringLiteral("_parent");
    static inline const QString TOP = QStringLiteral("_top");
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString CLOSE_VIEW = QStringLiteral("closeView");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString OPEN_VIEW = QStringLiteral("openView");
    static inline const QString POPUP = QStringLiteral("_popup");

    static std::shared_ptr<ViewManager> getInstance();
    // For tests: getInstance() answers this one (a recording double) until
    // the next rt::Singletons::resetAll().
    static void setInstance(const std::shared_ptr<ViewManager>& manager);

    ViewManager();
    ~ViewManager() override;

    // What was opened: the view placed (for a navigator the view argument as
    // given, a class staying a class), the native layer's or process
    // manager's answer, or the module-load action for a view of a module;
    // null when nothing was opened or for a browser target.
    rt::Value open(const rt::Value& view, const rt::Value& target = rt::Value::null(),
                   const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                   const rt::Value& transition = rt::Value::null(), const rt::Value& home = rt::Value::null(),
                   const rt::Value& applicationDomain = rt::Value::null(),
                   const rt::Value& securityDomain = rt::Value::null()) override;
    // The opening of a view already made or named by a class, factory or
    // description: a pop-up, the controller's target, a registered name, a
    // navigator or a container.
    rt::Value _open(const rt::Value& view, const rt::Value& target, const rt::Value& data, const rt::Value& context,
                    const rt::Value& transition, const rt::Value& home);
    // Into a navigator (its openView) or a container of visual elements; the
    // context's `targetProperties` go onto the target, which raises
    // "openView" at once, before any sign-in has finished.
    rt::Value openContainer(const rt::Value& view, const rt::Value& target, const rt::Value& data = rt::Value::null(),
                            const rt::Value& context = rt::Value::null(),
                            const rt::Value& transition = rt::Value::null(),
                            const rt::Value& home = rt::Value::null()) override;
    // Hands the address to the system's browser window of that name. With
    // data the request is a POST whose form variables are the data's keys;
    // a missing value (undefined, null) goes as "", any other as its text
    // ("0", "false"). Answers null.
    rt::Value openURL(const rt::Value& url, const rt::Value& window = rt::Value::null(),
                      const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                      const rt::Value& home = rt::Value::null()) override;
    // Every element of a container of visual elements raises "close" (an
    // entry naming it and the view manager as context), then all leave.
    // Anything else is left alone.
    void clear(const rt::Value& container) override;

    // The component a view value names, made as open() makes it; null
    // (logged) when it names none. A description object (with `classifier`
    // and `uri`) is made by the view factory, given the uri when both are
    // set, its `data`, `context` and `editable` when these are set, and
    // sized to 100 per cent both ways.
    rt::ObjectPtr createView(const rt::Value& view);
    // The view made, and with `apply` given the data (when not empty), the
    // context (a navigation entry's own context, else the context itself),
    // the entry as its `navigation`, the context's `viewProperties` and the
    // home, each where the view has that property.
    rt::ObjectPtr createView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                             const rt::Value& home, bool apply) override;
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
    void close(const rt::Value& view, const rt::Value& transition = rt::Value::null(), bool force = false) override;

    // One close runs per view at a time: `close` runs unless a close of that
    // view is already under way (a "close" listener that closes the view
    // again is then ignored). Answers whether it ran. Navigators close their
    // views under the same guard.
    bool runClosing(const rt::Object* view, const std::function<void()>& close);

    // Runs an opening, the sign-in gate: when the action's context is an
    // entry whose `authentication` is set and the security manager is not
    // signed in, a gate becomes the action's first child. The gate asks the
    // application controller to login() and waits for the security
    // manager's next "login": a result lets the action go on, a fault fails
    // it, neither cancels it (its handler, which places the view, then never
    // runs). Then the action is executed.
    void execute(const std::shared_ptr<kernel::action::IAction>& action) override;
    // The same with the entry set as the action's context first.
    void execute(const std::shared_ptr<kernel::action::IAction>& action, const rt::Value& navigation);
    // The session the gate asks (the process's security manager unless
    // another is set, as tests do).
    std::shared_ptr<security::SecurityManager> securityManager() const;
    void setSecurityManager(const std::shared_ptr<security::SecurityManager>& manager);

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
                        const rt::Value& context = rt::Value::null(),
                        const rt::Value& home = rt::Value::null()) override;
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
    rt::ObjectPtr closePopUp(const rt::Value& view) override;
    // A framework pop-up or any of the toolkit's pop-up containers.
    static bool isPopUp(const rt::Value& view);
    // The view when it is a pop-up, else its nearest owner that is one, or null.
    static rt::ObjectPtr getPopUp(const rt::Value& view);

    // Opens the view as a window, as openPopUp does with "_window" for the
    // entry: a view that is no window is wrapped (createWindow), and the
    // window is added to the pop-up layer over the same owner with the same
    // modality.
    rt::Value openWindow(const rt::Value& view, const rt::Value& data = rt::Value::null(),
                         const rt::Value& context = rt::Value::null(),
                         const rt::Value& home = rt::Value::null()) override;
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
    rt::ObjectPtr closeWindow(const rt::Value& view) override;
    // A framework window or any of the toolkit's title windows.
    static bool isWindow(const rt::Value& view);
    // The view when it is a window, else its nearest owner that is one, or null.
    static rt::ObjectPtr getWindow(const rt::Value& view);

    void addChild(const rt::Value& container, const rt::Value& child) override;
    void removeChild(const rt::Value& container, const rt::Value& child) override;
    void removeChildren(const rt::Value& container) override;
    // The children of that type (every child when null), in order.
    std::vector<rt::ObjectPtr> getChildren(const rt::Value& container, const rt::Class* type = nullptr) const override;
    std::vector<rt::ObjectPtr> getChildrenByName(const rt::Value& container, const QString& name) const override;
    // The first child of that name, or null.
    rt::ObjectPtr getChild(const rt::Value& container, const QString& name) const override;
    // The container's own property of that name, else null.
    static rt::Value getChildById(const rt::Value& container, const QString& id);
    // Whether the container is the component or one of its parents.
    static bool contains(const rt::Value& container, const rt::Value& component);
    // The first object along the owner (getOwner) or parent (getParent)
    // links, starting above the component, that is of one of the types;
    // null when none is.
    static rt::ObjectPtr getOwner(const rt::Value& component, const std::vector<const rt::Class*>& types);
    static rt::ObjectPtr getParent(const rt::Value& component, const std::vector<const rt::Class*>& types);
    // The same along the parentDocument or parentApplication links, for one type.
    static rt::ObjectPtr getParentDocument(const rt::Value& component, const rt::Class* type);
    static rt::ObjectPtr getParentApplication(const rt::Value& component, const rt::Class* type);
    // The first owner above the component that is the main object of a
    // typed module (a kernel IModule); null when none is.
    static rt::ObjectPtr getModule(const rt::Value& component);
    // The first owner above the component that is a loaded module shown as a
    // component: a UI component that is a typed module's main object. The
    // toolkit has no module component of its own, so this is getModule
    // narrowed to components.
    static rt::ObjectPtr getUiModule(const rt::Value& component);
    // The first owner above the component that is an application of the
    // kernel (an IApplication), else the top-level application.
    static rt::ObjectPtr getApplication(const rt::Value& component);
    // The module factory of the component or of its first owner that has
    // one (pop-ups and loaded modules make their content through it); null
    // when none has.
    static rt::Value getUiModuleFactory(const rt::Value& component);
    // The component or its first parent that is a toolkit view in a navigator
    // of the framework; null when there is none.
    static rt::ObjectPtr getNavigatableView(const rt::Value& component);

    // The application context's "metamodelFactory", fetched on first read
    // (null, logged, when the context cannot give it); settable.
    kernel::lang::IFactoryPtr metamodelFactory() const override;
    void setMetamodelFactory(const rt::Value& factory) override;
    // The application context's "itemFactory", fetched on first read and kept
    // once found; while the context has none, a new empty one (not kept).
    ItemFactoryPtr itemFactory() const override;
    void setItemFactory(const ItemFactoryPtr& factory) override;
    // The application context's "viewFactory", as itemFactory.
    ViewFactoryPtr viewFactory() const override;
    void setViewFactory(const ViewFactoryPtr& factory) override;

private:
    rt::ObjectPtr createDescribedView(const rt::Value& description);
    // The container over which pop-ups open.
    static std::shared_ptr<tk::DisplayObject> popUpOwner();
    void closeInContainer(const std::shared_ptr<tk::DisplayObject>& view, const rt::ObjectPtr& container);
    // The native layer's open; an error it raises is shown in an alert.
    rt::Value openNative(const rt::Value& view, const rt::Value& data, const rt::Value& context, const rt::Value& home);
    rt::Value openProcess(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                          const rt::Value& home);
    // Loads the module's view, then opens it with _open; the load action.
    rt::Value load(const QString& module, const QString& view, const rt::Value& target, const rt::Value& data,
                   const rt::Value& context, const rt::Value& transition, const rt::Value& home,
                   const rt::Value& applicationDomain, const rt::Value& securityDomain);
    rt::Value openElements(const rt::Value& view, const rt::ObjectPtr& container, const rt::Value& data,
                           const rt::Value& context, const rt::Value& transition, const rt::Value& home);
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

    mutable kernel::lang::IFactoryPtr m_metamodelFactory;
    mutable ItemFactoryPtr m_itemFactory;
    mutable ViewFactoryPtr m_viewFactory;
    std::shared_ptr<security::SecurityManager> m_securityManager;
    // The views whose close is under way.
    std::vector<const rt::Object*> m_closing;
};

using ViewManagerPtr = std::shared_ptr<ViewManager>;

} // namespace os::ui::mvc
