/*
 * Opens, closes and finds the views of the user interface. open() sorts a request by target and
 * view name and passes it to the native system, the process manager, the browser, the module
 * loader or _open(), which picks a pop-up, a window or a container. Views placed in an element
 * container, pop-up or window are shown by an action that runs through execute(), where a sign-in
 * gate can be put in front. close() goes the other way and looks for the navigator, window, pop-up
 * or container that holds the view, while m_closing stops listeners from closing the same object
 * twice.
 */
#include "os/ui/mvc/ViewManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/action/Action.h"
#include "os/kernel/core/IApplication.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/kernel/module/IModule.h"
#include "os/kernel/module/ModuleManager.h"
#include "os/kernel/system/IProcessManager.h"
#include "os/kernel/util/StringUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/SignInGate.h"
#include "os/ui/mvc/view/IView.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/window/Alert.h"
#include "os/ui/window/IWindowManager.h"
#include "os/ui/window/PopUp.h"
#include "os/ui/window/Window.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/net/SystemUrlOpener.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/core/Application.h"
#include "tk/lists/IItemRendererOwner.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigatorBase.h"
#include "tk/popups/PopUpManager.h"
#include "tk/popups/SkinnablePopUpContainer.h"
#include "tk/popups/TitleWindow.h"

#include <QScopeGuard>

#include <algorithm>

namespace os::ui::mvc {

using kernel::event::ActionEvent;

// Scripts get the manager from getInstance(), as the class is registered without a factory. The
// optional arguments of the opening methods are filled with null when a call leaves them out, so
// the methods below need to test for a null value only and not for a missing one.
RT_DEFINE_CLASS(ViewManager, "os.ui.mvc::ViewManager", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .implements<IViewManager>()
        .noFactory()
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(ViewManager::getInstance()); })
        .property("metamodelFactory", &ViewManager::metamodelFactory, &ViewManager::setMetamodelFactory)
        .property("itemFactory", &ViewManager::itemFactory, &ViewManager::setItemFactory)
        .property("viewFactory", &ViewManager::viewFactory, &ViewManager::setViewFactory)
        .method("close",
                [](ViewManager& m, const rt::ValueList& args) {
                    m.close(rt::argumentOr(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                            rt::argumentOr(args, 2).toBoolean());
                    return rt::Value();
                })
        .method("open",
                [](ViewManager& m, const rt::ValueList& args) {
                    return m.open(
                        rt::argumentOr(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                        rt::argumentOr(args, 2, rt::Value::null()), rt::argumentOr(args, 3, rt::Value::null()),
                        rt::argumentOr(args, 4, rt::Value::null()), rt::argumentOr(args, 5, rt::Value::null()),
                        rt::argumentOr(args, 6, rt::Value::null()), rt::argumentOr(args, 7, rt::Value::null()));
                })
        .method("openPopUp",
                [](ViewManager& m, const rt::ValueList& args) {
                    return m.openPopUp(rt::argumentOr(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                       rt::argumentOr(args, 2, rt::Value::null()),
                                       rt::argumentOr(args, 3, rt::Value::null()));
                })
        .method(
            "closePopUp",
            [](ViewManager& m, const rt::ValueList& args) { return rt::Value(m.closePopUp(rt::argumentOr(args, 0))); })
        .method("openWindow",
                [](ViewManager& m, const rt::ValueList& args) {
                    return m.openWindow(rt::argumentOr(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                        rt::argumentOr(args, 2, rt::Value::null()),
                                        rt::argumentOr(args, 3, rt::Value::null()));
                })
        .method(
            "closeWindow",
            [](ViewManager& m, const rt::ValueList& args) { return rt::Value(m.closeWindow(rt::argumentOr(args, 0))); })
        .method("addChild", &ViewManager::addChild)
        .method("removeChild", &ViewManager::removeChild)
        .method("removeChildren", &ViewManager::removeChildren)
        .method("getChild", &ViewManager::getChild)
        .method("clear", &ViewManager::clear)
        .method("openURL",
                [](ViewManager& m, const rt::ValueList& args) {
                    return m.openURL(rt::argumentOr(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                     rt::argumentOr(args, 2, rt::Value::null()));
                })
        .method("contains",
                [](ViewManager&, const rt::ValueList& args) {
                    return rt::Value(ViewManager::contains(rt::argumentOr(args, 0), rt::argumentOr(args, 1)));
                })
        .method("getModule",
                [](ViewManager&, const rt::ValueList& args) {
                    return rt::Value(ViewManager::getModule(rt::argumentOr(args, 0)));
                })
        .method("getUiModule",
                [](ViewManager&, const rt::ValueList& args) {
                    return rt::Value(ViewManager::getUiModule(rt::argumentOr(args, 0)));
                })
        .method("getApplication",
                [](ViewManager&, const rt::ValueList& args) {
                    return rt::Value(ViewManager::getApplication(rt::argumentOr(args, 0)));
                })
        .method("getUiModuleFactory",
                [](ViewManager&, const rt::ValueList& args) {
                    return ViewManager::getUiModuleFactory(rt::argumentOr(args, 0));
                })
        .method("getParentDocument",
                [](ViewManager&, const rt::ValueList& args) {
                    const auto type = rt::argumentOr(args, 1).as<rt::Class>();
                    return rt::Value(ViewManager::getParentDocument(rt::argumentOr(args, 0), type.get()));
                })
        .method("getParentApplication", [](ViewManager&, const rt::ValueList& args) {
            const auto type = rt::argumentOr(args, 1).as<rt::Class>();
            return rt::Value(ViewManager::getParentApplication(rt::argumentOr(args, 0), type.get()));
        });
}

namespace {
// The logger is made at the first call, so it does not depend on the order in which static objects
// are set up.
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ViewManager"));
    return log;
}

// How the child operations see a container.
enum class ContainerKind { None, Leaf, Navigator, Group, Skinnable, Display };

// The order of the tests decides, because one object can pass several of them. The special kinds
// come first and the plain display container last: a Group is a display container as well, yet has
// to be handled through its elements.
ContainerKind kindOf(const rt::Value& container)
{
    if (!container.objectPtr())
        return ContainerKind::None;
    if (container.as<tk::ViewNavigatorBase>())
        return ContainerKind::Navigator;
    if (container.as<tk::Group>())
        return ContainerKind::Group;
    if (container.as<tk::SkinnableContainer>())
        return ContainerKind::Skinnable;
    // Tested before the plain display container, so that a component that owns item renderers
    // counts as a leaf. The child operations then leave its renderers alone.
    if (container.as<tk::IItemRendererOwner>())
        return ContainerKind::Leaf;
    if (container.as<tk::DisplayObjectContainer>())
        return ContainerKind::Display;
    return ContainerKind::None;
}

// Keeps the order of the elements but drops those that are no rt::Object. The result can be
// shorter than the input, so an index into it is not an element index of the container.
std::vector<rt::ObjectPtr> objectsOf(const std::vector<tk::IVisualElementPtr>& elements)
{
    std::vector<rt::ObjectPtr> objects;
    objects.reserve(elements.size());
    for (const auto& element : elements)
        if (auto object = std::dynamic_pointer_cast<rt::Object>(element))
            objects.push_back(std::move(object));
    return objects;
}

// A view name that holds a path and, after its last "/", a colon: a view of a
// module ("a/b/module:View").
bool namesModulePath(const QString& name)
{
    // In "a/b/module:View" the last slash is at 3 and the colon at 10, so it names a module view.
    // "module:View" has no slash, and in "a:b/c" the colon stands before the last slash at 3, so
    // neither of them does.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 && name.indexOf(QLatin1Char(':'), slash + 1) > slash;
}

} // namespace

namespace {
// Returns a reference to the one slot, so that getInstance() reads, setInstance() replaces and the
// reset function empties the same pointer.
std::shared_ptr<ViewManager>& instanceSlot()
{
    static std::shared_ptr<ViewManager> instance;
    return instance;
}
} // namespace

// The manager is made on first use. After the slot has been emptied, the next call makes a new
// one, so a caller that keeps an old pointer may hold a different manager.
std::shared_ptr<ViewManager> ViewManager::getInstance()
{
    if (!instanceSlot())
        setInstance(rt::make<ViewManager>());
    return instanceSlot();
}

void ViewManager::setInstance(const std::shared_ptr<ViewManager>& manager)
{
    instanceSlot() = manager;
    // Hands over a function that empties the slot, so that the instance can be released from
    // outside this file.
    rt::Singletons::onCreated([] { instanceSlot().reset(); });
}

ViewManager::ViewManager() = default;
ViewManager::~ViewManager() = default;

// --- Opening

namespace {
// Writes the property when the view's class declares it.
void give(const rt::Value& view, const QString& name, const rt::Value& value)
{
    // A null view, a name the class does not declare and a read-only property are all skipped
    // silently. That lets the opening code offer data, context, navigation and home to a component
    // that knows none of them.
    const rt::Object* object = view.objectPtr();
    if (const rt::PropertyInfo* property = object ? object->getClass().findProperty(name) : nullptr;
        property && property->writable())
        view.set(name, value);
}

// Copies each key of the context's property map of that name onto the
// object, where the object has a property of that name.
void copyProperties(const rt::Value& context, const QString& map, const rt::Value& onto)
{
    if (!context.isObject())
        return;
    const rt::Value properties = context.get(map);
    if (!properties.isObject())
        return;
    // With a map {title: "A", size: 2} and an object that declares just `title`, the title is
    // written and `size` is dropped by give().
    for (const QString& name : properties.objectPtr()->keys())
        give(onto, name, properties.get(name));
}

// The names are compared exactly, so a target that differs in upper or lower case is not taken for
// a browser window.
bool isBrowserWindow(const QString& target)
{
    return target == ViewManager::BLANK || target == ViewManager::SELF || target == ViewManager::PARENT ||
           target == ViewManager::TOP;
}

// The entry of an opening: the context when it is one, else a new one.
std::shared_ptr<navigation::Navigation> navigationFor(const rt::Value& view, const rt::Value& target,
                                                      const rt::Value& data, const rt::Value& context,
                                                      const rt::Value& transition, const rt::Value& home)
{
    // A ready entry is used as it stands. The view, target, data, transition and home given beside
    // it are not copied into it.
    if (auto entry = context.as<navigation::Navigation>())
        return entry;
    return rt::make<navigation::Navigation>(view, target, data, context, transition, home);
}
} // namespace

// The target is looked at before the view name. An address meant for the browser usually contains
// slashes, and would be taken for a module path if the test for a slash came first. A null view
// opens nothing and gives null.
rt::Value ViewManager::open(const rt::Value& view, const rt::Value& target, const rt::Value& data,
                            const rt::Value& context, const rt::Value& transition, const rt::Value& home,
                            const rt::Value& applicationDomain, const rt::Value& securityDomain)
{
    if (view.isNullish())
        return rt::Value::null();
    const QString named = target.isString() ? target.stringValue() : QString();
    if (named == NATIVE)
        return openNative(view, data, context, home);
    if (named == NATIVE_PROCESS)
        return openProcess(view, data, context, home);
    if (isBrowserWindow(named)) {
        openURL(view, target, data, context, home);
        return rt::Value::null();
    }
    // Whatever is not a text with a slash goes on at once: objects, classes, descriptions and
    // plain class names. A name such as "module:View", without a slash, takes this way too.
    if (!view.isString() || !view.stringValue().contains(QLatin1Char('/')))
        return _open(view, target, data, context, transition, home);
    const QString name = view.stringValue();
    if (namesModulePath(name)) {
        // The colon is searched for behind the last slash, so one in an earlier part of the path
        // does no harm. For "x:y/m:V" the slash is at 3 and the colon at 5, which gives the module
        // "x:y/m" and the view "V".
        const qsizetype colon = name.indexOf(QLatin1Char(':'), name.lastIndexOf(QLatin1Char('/')));
        return load(name.left(colon), name.mid(colon + 1), target, data, context, transition, home, applicationDomain,
                    securityDomain);
    }
    // A path without a view after it names nothing that can be opened.
    logger().error(QStringLiteral("the view '{0}' is a path without a view: nothing is opened"), name);
    return rt::Value::null();
}

// Settles where a view goes once module paths and browser targets are out of the way; load() also
// comes here with the object it has loaded. The three named targets are tested first. A target
// that cannot be resolved to an object ends in a window, so a wrong name does not lose the view.
rt::Value ViewManager::_open(const rt::Value& view, const rt::Value& target, const rt::Value& data,
                             const rt::Value& context, const rt::Value& transition, const rt::Value& home)
{
    const QString named = target.isString() ? target.stringValue() : QString();
    if (named == POPUP)
        return openPopUp(view, data, context, home);
    if (named == WINDOW)
        return openWindow(view, data, context, home);
    if (named == NATIVE_WINDOW)
        return openNativeWindow(view, data, context, home);
    rt::Value resolved = target;
    const auto controller = ApplicationController::getInstance();
    // The controller's default target may itself be a text. It is therefore put in place before
    // the lookup by name below, which then resolves it like a name given by the caller.
    if (resolved.isNullish() && controller)
        resolved = controller->target();
    if (resolved.isString()) {
        const QString name = resolved.stringValue();
        // Names are known to the application controller alone. Without one no name can be
        // resolved, and the view opens in a window.
        resolved = controller ? controller->getView(resolved) : rt::Value::null();
        if (!resolved.objectPtr()) {
            logger().info(QStringLiteral("no view is registered as '{0}': the view opens in a window"), name);
            return openWindow(view, data, context, home);
        }
    }
    if (!resolved.objectPtr())
        return openWindow(view, data, context, home);
    return openContainer(view, resolved, data, context, transition, home);
}

// Shows the view in a target that is already resolved to an object, and then tells the target
// about it. A navigator opens the view by its own rules, while the other containers have their
// content replaced by it.
rt::Value ViewManager::openContainer(const rt::Value& view, const rt::Value& target, const rt::Value& data,
                                     const rt::Value& context, const rt::Value& transition, const rt::Value& home)
{
    rt::Value opened;
    // The framework's interface is tested before kindOf(). A toolkit navigator that does not
    // implement it is of the kind Navigator, reaches the default case and is refused with a
    // warning.
    if (const auto navigator = target.as<INavigator>()) {
        navigator->openView(view, data, context, transition, home);
        // For a navigator the value returned is the view as the caller gave it, which may be a
        // class or a name and not the component made from it.
        opened = view;
    } else {
        switch (kindOf(target)) {
        case ContainerKind::Group:
        case ContainerKind::Skinnable:
        case ContainerKind::Display:
            opened = openElements(view, target.objectPtr()->self<rt::Object>(), data, context, transition, home);
            break;
        default:
            logger().warn(QStringLiteral("'{0}' is no container: nothing is opened"), target.toString());
            return rt::Value::null();
        }
    }
    // The context can carry two maps: "targetProperties" is for the container and is applied here,
    // while "viewProperties" is for the view and is applied in createView().
    copyProperties(context, QStringLiteral("targetProperties"), target);
    // The container reports the request with an entry of its own, made from the arguments. When
    // the opening still waits for a sign-in, the view is not yet in the container at this point.
    if (const auto holder = target.as<rt::IEventDispatcher>())
        holder->dispatchEvent(rt::makeEvent<ActionEvent>(
            OPEN_VIEW, rt::Value::null(),
            rt::toValue(rt::make<navigation::Navigation>(view, target, data, context, transition, home))));
    return opened;
}

// Makes the view at once but places it in an action, so that the placing can wait for a sign-in.
// The component is returned right away in either case, and a caller must not rely on it having a
// parent already.
rt::Value ViewManager::openElements(const rt::Value& view, const rt::ObjectPtr& container, const rt::Value& data,
                                    const rt::Value& context, const rt::Value& transition, const rt::Value& home)
{
    const tk::UIComponentPtr made =
        std::dynamic_pointer_cast<tk::UIComponent>(createView(view, data, context, home, true));
    if (!made)
        return rt::Value::null();
    const rt::Value target(container);
    const rt::Value shown(made);
    // A new entry names the component that was made, not the class, name or description it was
    // made from.
    const auto entry = navigationFor(shown, target, data, context, transition, home);
    // The action owns its handler, so the handler holds the action weakly; a strong pointer would
    // keep both alive for good. The manager and the container are weak too, so that a waiting
    // sign-in does not keep them alive, whereas the view and its entry are held until the handler
    // goes.
    auto action = rt::make<kernel::action::Action>();
    // The container is emptied only now, as the view is placed: a refused
    // sign-in leaves it as it was.
    action->setHandler(rt::toValue(
        rt::Function::of([manager = rt::WeakRef<ViewManager>(this), container = std::weak_ptr<rt::Object>(container),
                          made, entry, reported = std::weak_ptr<kernel::action::Action>(action)](const rt::ValueList&) {
            // The container or the manager may have gone while a sign-in was pending. Then nothing
            // is placed and no OPEN is raised.
            const auto self = manager.lock();
            const auto holder = container.lock();
            if (!self || !holder)
                return rt::Value();
            self->removeChildren(rt::Value(holder));
            self->addChild(rt::Value(holder), rt::Value(made));
            // Raised after the view was added, so a listener can already reach the container
            // through the view.
            made->dispatchEvent(rt::makeEvent<ActionEvent>(OPEN, rt::Value::null(), rt::toValue(entry)));
            if (const auto action = reported.lock())
                action->dispatchResult(rt::Value(made));
            return rt::Value();
        })));
    // The entry goes along because execute() reads from it whether this opening needs a signed-in
    // user.
    execute(action, rt::toValue(entry));
    return shown;
}

rt::Value ViewManager::openNative(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                  const rt::Value& home)
{
    // Declared outside the try block so that the handler below can name the class of the context
    // that failed. It is still null when the extension manager was the one to throw, and the
    // message then says "null".
    kernel::extension::ISystemContextPtr system;
    try {
        if (const auto extensions = kernel::Kernel::extensionManager())
            system = extensions->systemContext();
        if (!system) {
            logger().error(QStringLiteral("there is no native system context: '{0}' is not opened"), view.toString());
            return rt::Value::null();
        }
        return system->open(view, data, context, home);
    } catch (const rt::Error& error) {
        const auto object = std::dynamic_pointer_cast<rt::Object>(system);
        const QString name = object ? object->getClass().qualifiedName() : QStringLiteral("null");
        // A failing extension is shown to the user in an alert, unlike a missing system context,
        // which is just logged. Both give null to the caller. Exceptions that are no rt::Error
        // pass through.
        window::Alert::show(QStringLiteral("ViewManager.open...") + name + QStringLiteral(", ") + view.toString() +
                            QStringLiteral(", ") + data.toString() + QStringLiteral(", Extension Error: ") +
                            error.message());
        return rt::Value::null();
    }
}

// Only the lookup of the process manager is guarded. An error thrown by its open() reaches the
// caller. The view is passed on as text, so an object is handed over in its text form.
rt::Value ViewManager::openProcess(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                   const rt::Value& home)
{
    std::shared_ptr<kernel::system::IProcessManager> processes;
    try {
        processes = kernel::Kernel::processManager();
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("there is no process manager ({0}): '{1}' is not opened"), error.message(),
                       view.toString());
        return rt::Value::null();
    }
    if (!processes) {
        logger().error(QStringLiteral("there is no process manager: '{0}' is not opened"), view.toString());
        return rt::Value::null();
    }
    return processes->open(view.toString(), data, context, home);
}

// Starts loading a module and returns the load action, not a view. The view is opened later, by
// the listener below, when the module has delivered its object. A caller who wants to follow the
// loading has to listen to the returned action.
rt::Value ViewManager::load(const QString& module, const QString& view, const rt::Value& target, const rt::Value& data,
                            const rt::Value& context, const rt::Value& transition, const rt::Value& home,
                            const rt::Value& applicationDomain, const rt::Value& securityDomain)
{
    logger().info(QStringLiteral("ViewManager.load: {0}, {1}"), module, view);
    std::shared_ptr<kernel::module::ModuleManager> modules;
    try {
        modules = kernel::Kernel::moduleManager();
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("no module manager ({0}): '{1}:{2}' is not loaded"), error.message(), module,
                       view);
        return rt::Value::null();
    }
    if (!modules) {
        logger().error(QStringLiteral("no module manager: '{0}:{1}' is not loaded"), module, view);
        return rt::Value::null();
    }
    // The module factory nearest to `home` in its chain of owners goes to the loader; it is null
    // when no owner has one.
    const rt::Value factory = getUiModuleFactory(home);
    const kernel::action::IActionPtr action =
        modules->loadObject(module, view, applicationDomain, securityDomain, rt::Value::null(), factory);
    if (!action)
        return rt::Value::null();
    // Only a result is listened for, so a load that fails opens nothing from here. The listener
    // holds the manager weakly but keeps the target, data, context and home alive for as long as
    // it exists itself.
    action->addEventListener(
        ActionEvent::RESULT, rt::Listener::function([manager = rt::WeakRef<ViewManager>(this), module, target, data,
                                                     context, transition, home](const rt::EventPtr& event) {
            const auto self = manager.lock();
            const auto loaded = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
            if (!self || !loaded)
                return;
            const rt::Value object = loaded->result();
            logger().info(QStringLiteral("ViewManager.load: module = {0}, object = {1}"), module, object.toString());
            // Goes to _open() and not back to open(): the browser and native targets are already
            // dealt with, and the loaded object is not to be read as a path again.
            self->_open(object, target, data, context, transition, home);
        }));
    return rt::toValue(action);
}

// --- Browser windows

rt::Value ViewManager::openURL(const rt::Value& url, const rt::Value& window, const rt::Value& data,
                               const rt::Value& /*context*/, const rt::Value& /*home*/)
{
    rt::HttpRequest request;
    request.url = url.toString();
    // An object as data makes the request a POST with one variable for each key. {q: "a", n: null}
    // sends q with the text "a" and n with an empty text. Data of another type, such as a plain
    // text, is not sent and leaves the request method at its default.
    if (!data.isNullish() && data.isObject()) {
        request.method = rt::HttpRequest::POST;
        for (const QString& name : data.objectPtr()->keys()) {
            const rt::Value value = data.get(name);
            request.variables.append({name, value.isNullish() ? QString() : value.toString()});
        }
    }
    const QString name = window.isNullish() ? BLANK : window.toString();
    if (!rt::SystemUrlOpener::open(request, name))
        logger().warn(QStringLiteral("the system did not open '{0}'"), request.url);
    return rt::Value::null();
}

// --- Making views

rt::ObjectPtr ViewManager::createView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                      const rt::Value& home, bool apply)
{
    // Makes the view and, when `apply` is set, gives it the data, context and home of the opening.
    // An rt::Error from a constructor or factory is logged here and becomes null, so callers test
    // the result and need not catch.
    rt::ObjectPtr made;
    try {
        made = createView(view);
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("the view '{0}' cannot be made: {1}"), view.toString(), error.message());
    }
    if (!made || !apply)
        return made;
    const rt::Value shown(made);
    if (!data.isNullish())
        give(shown, QStringLiteral("data"), data);
    if (!context.isNullish()) {
        const auto entry = context.as<navigation::Navigation>();
        // When the context is an entry it is split up: the view's `context` gets the entry's inner
        // context and its `navigation` the entry itself. Another context is handed over as it is
        // and leaves `navigation` untouched.
        give(shown, QStringLiteral("context"), entry ? entry->context() : context);
        if (entry)
            give(shown, QStringLiteral("navigation"), context);
        // Copied after data and context, so a property named in the map wins over both of them;
        // `home` is written later and wins over the map. The map is read from the context as
        // handed over, which for an entry means the entry itself and not its inner context.
        copyProperties(context, QStringLiteral("viewProperties"), shown);
    }
    if (!home.isNullish())
        give(shown, QStringLiteral("home"), home);
    return made;
}

// Picks the way to make a view from the type of the value, and the first match wins. Errors thrown
// by a constructor or a factory are not caught here; createComponent() and the longer createView()
// catch and log them.
rt::ObjectPtr ViewManager::createView(const rt::Value& view)
{
    if (view.isString()) {
        // Loading a module takes an action and a listener, while this method has to return an
        // object at once. Such a name is therefore refused here and has to come in through open().
        if (namesModulePath(view.stringValue())) {
            logger().error(QStringLiteral("the view '{0}' names a module view, which is not loaded here: nothing "
                                          "is opened"),
                           view.stringValue());
            return nullptr;
        }
        // Only a class accepted as a component class is instantiated; otherwise the pointer is
        // null and so is the result.
        const rt::Class* cls = ItemFactory::componentClass(view, QStringLiteral("the view"));
        return cls ? cls->newInstance() : nullptr;
    }
    if (const auto cls = view.as<rt::Class>()) {
        const rt::Class* component = ItemFactory::componentClass(view, QStringLiteral("the view"));
        return component ? component->newInstance() : nullptr;
    }
    // There are two factory interfaces, the kernel's with create() and the runtime's with
    // newInstance(). An object that implements both is asked through the kernel's. A product that
    // is no rt::Object comes back as null.
    if (const auto factory = view.as<kernel::lang::IFactory>())
        return factory->create().as<rt::Object>();
    if (const auto factory = view.as<rt::IFactory>())
        return factory->newInstance().as<rt::Object>();
    // An existing display object is returned itself and not copied, so opening it a second time
    // moves the same object.
    if (view.as<tk::DisplayObject>())
        return view.objectPtr()->self<rt::Object>();
    if (view.is<rt::PlainObject>())
        return createDescribedView(view);
    // A null view is passed over without a message; other values that fit no case are logged.
    if (!view.isNullish())
        logger().error(QStringLiteral("the view '{0}' names no component: nothing is opened"), view.toString());
    return nullptr;
}

// Like createView(), but for openings that need a full component to wrap. A display object that is
// no UIComponent is made and then refused.
tk::UIComponentPtr ViewManager::createComponent(const rt::Value& view)
{
    rt::ObjectPtr made;
    try {
        made = createView(view);
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("the view '{0}' cannot be made: {1}"), view.toString(), error.message());
    }
    auto component = std::dynamic_pointer_cast<tk::UIComponent>(made);
    // Logged only when something was made but has the wrong type. A failure to make it was
    // reported earlier, and a second message would hide the cause.
    if (!component && made)
        logger().error(QStringLiteral("'{0}' is no component: nothing is opened"), view.toString());
    return component;
}

// Makes a view from a plain object such as {classifier: "video", uri: u, data: d}. The view
// factory finds the class from the kind and the uri, and the remaining fields are then written
// onto the view.
rt::ObjectPtr ViewManager::createDescribedView(const rt::Value& description)
{
    const rt::Value classifier = description.get(QStringLiteral("classifier"));
    const rt::Value uri = description.get(QStringLiteral("uri"));
    const QString kind = classifier.isNullish() ? QString() : classifier.toString();
    const rt::ObjectPtr made = viewFactory()->createView(kind, uri);
    if (!made)
        return nullptr;
    const rt::Value view(made);
    // The uri is handed to the view as content only when there is a kind as well. Without a kind
    // it has served to find the class.
    if (!kind.isEmpty() && !uri.isNullish())
        view.set(QStringLiteral("uri"), uri);
    // Missing or null fields leave the view's own defaults alone. The data and context of the
    // opening are applied after this method returns, so where they are not null they replace those
    // of the description.
    for (const char* name : {"data", "context", "editable"})
        if (const rt::Value value = description.get(QString::fromLatin1(name)); !value.isNullish())
            view.set(QString::fromLatin1(name), value);
    if (const auto component = std::dynamic_pointer_cast<tk::UIComponent>(made)) {
        // A described view fills its container, whatever size its class sets by itself.
        component->setPercentWidth(100);
        component->setPercentHeight(100);
    }
    return made;
}

// --- The sign-in gate

void ViewManager::execute(const std::shared_ptr<kernel::action::IAction>& action, const rt::Value& navigation)
{
    // The context has to be stored on the action before the other execute() runs, because that one
    // reads the entry from the action and takes no argument for it.
    if (!action)
        return;
    action->setActionContext(navigation);
    execute(action);
}

void ViewManager::execute(const std::shared_ptr<kernel::action::IAction>& action)
{
    if (!action)
        return;
    // The entry travels as the action's context. An action whose context is no navigation entry is
    // never held up for a sign-in.
    const rt::Value navigation = action->getActionContext();
    const auto entry = navigation.as<navigation::INavigation>();
    if (entry && entry->authentication().toBoolean()) {
        const auto manager = securityManager();
        // Asked at each execution, so a user who has signed in since the last opening is not asked
        // again.
        if (manager && !manager->authenticated()) {
            auto gate = rt::make<SignInGate>(manager);
            gate->setActionContext(navigation);
            // Index 0 puts the gate before children the action already has, so the sign-in is
            // settled before they run.
            action->addActionAt(gate, 0);
        }
    }
    // With a gate in front this call may return before the opening has happened. Code behind a
    // call of execute() must not expect the view to be shown.
    action->execute();
}

std::shared_ptr<security::SecurityManager> ViewManager::securityManager() const
{
    // A manager set by setSecurityManager() comes first; setting null goes back to the shared
    // instance.
    return m_securityManager ? m_securityManager : security::SecurityManager::getInstance();
}

void ViewManager::setSecurityManager(const std::shared_ptr<security::SecurityManager>& manager)
{
    m_securityManager = manager;
}

// --- Pop-ups

namespace {
// Whether the context asks for a modal opening: its "modal" is true or the text "true".
bool modalOf(const rt::Value& context)
{
    if (!context.isObject())
        return false;
    const rt::Value modal = context.get(QStringLiteral("modal"));
    if (modal.isString())
        return kernel::util::StringUtils::parseBoolean(modal.stringValue(), false);
    // A value that is neither text nor boolean does not count, so a `modal` of 1 gives an opening
    // that is not modal.
    return modal.isBoolean() && modal.toBoolean();
}
} // namespace

bool ViewManager::isPopUp(const rt::Value& view)
{
    // There are two unrelated kinds of pop-up, the framework's interface and the toolkit's class,
    // so the code that opens and closes one has to handle both.
    return view.as<window::IPopUp>() || view.as<tk::SkinnablePopUpContainer>();
}

namespace {
// The view when it passes the test, else its nearest owner that does, or null.
rt::ObjectPtr findWrapper(const rt::Value& view, bool (*test)(const rt::Value&))
{
    // Follows the owners and not the display parents, because a wrapped view may not sit in its
    // wrapper's skin yet. With a component inside a view inside a window, the search from the
    // component goes component, view, window and stops there. An owner that is no component ends
    // the search.
    for (rt::Object* at = view.objectPtr(); at;) {
        const rt::ObjectPtr object = at->self<rt::Object>();
        if (test(rt::Value(object)))
            return object;
        const auto* component = dynamic_cast<const tk::UIComponent*>(at);
        at = component ? component->owner() : nullptr;
    }
    return nullptr;
}

// The wrapper takes the home, the view as its only element and owned child,
// and every "close" of the wrapper is raised again by the view (held weakly).
template <class Wrapper>
void wrapView(const std::shared_ptr<Wrapper>& wrapper, const rt::Value& view, const rt::Value& home)
{
    if (!home.isNullish())
        wrapper->setHome(home);
    if (const auto element = view.as<tk::IVisualElement>()) {
        wrapper->addElement(element);
        // closePopUp() and closeWindow() find the wrapper through this link. Without it the view
        // could not be closed by handing over the view itself.
        if (const auto component = view.as<tk::UIComponent>())
            component->setOwner(wrapper);
    }
    if (const auto dispatcher = view.as<rt::EventDispatcher>())
        wrapper->addEventListener(ViewManager::CLOSE,
                                  rt::Listener(dispatcher.get(), &rt::EventDispatcher::dispatchEvent));
}

// What a wrapper's close reports: its first element when the wrapper itself
// was handed over, else the view handed over.
rt::Value closedContent(const ViewManager& manager, const rt::ObjectPtr& wrapper, const rt::Value& view)
{
    // Has to be called while the wrapper still holds its elements, which is why both closing
    // methods call it before they take the wrapper away. A wrapper without elements gives null.
    if (wrapper.get() != view.objectPtr())
        return view;
    const std::vector<rt::ObjectPtr> elements = manager.getChildren(rt::Value(wrapper));
    return elements.empty() ? rt::Value::null() : rt::Value(elements.front());
}
} // namespace

rt::ObjectPtr ViewManager::getPopUp(const rt::Value& view)
{
    return findWrapper(view, &ViewManager::isPopUp);
}

// Gives the object that pop-ups and windows are opened over. The controller's target counts only
// when it is a display object; a target given as a name falls back to the application.
std::shared_ptr<tk::DisplayObject> ViewManager::popUpOwner()
{
    if (const auto controller = ApplicationController::getInstance())
        if (const auto target = controller->target().as<tk::DisplayObject>())
            return target;
    return Surface::application();
}

// The common path of pop-ups and windows. It makes the component, fills in its properties and
// builds the action; `show` is the part that differs, and has to put the component on screen, in a
// wrapper if need be, and return the wrapper, or null when nothing was shown.
rt::Value ViewManager::openWrapped(const QString& target, const rt::Value& view, const rt::Value& data,
                                   const rt::Value& context, const rt::Value& home, ShowWrapped show)
{
    const tk::UIComponentPtr component = createComponent(view);
    if (!component)
        return rt::Value::null();
    const rt::Value shown(component);
    auto entry = context.as<navigation::Navigation>();
    if (!entry)
        entry = rt::make<navigation::Navigation>(shown, rt::Value(target), data, context, rt::Value::null(), home);
    if (!data.isNullish())
        give(shown, QStringLiteral("data"), data);
    if (!context.isNullish())
        give(shown, QStringLiteral("context"), context);
    // Written even when the caller gave no entry, so that a view which declares `navigation` can
    // find out how it was opened.
    give(shown, QStringLiteral("navigation"), rt::toValue(entry));
    if (!home.isNullish())
        give(shown, QStringLiteral("home"), home);

    // Read now and captured as a plain value, so a context changed during a pending sign-in does
    // not alter the mode.
    const bool modal = modalOf(context);
    // As in openElements(), the handler holds its action and the manager weakly and keeps the
    // component and its entry alive until it has run.
    auto action = rt::make<kernel::action::Action>();
    action->setHandler(rt::toValue(
        rt::Function::of([manager = rt::WeakRef<ViewManager>(this), component, entry, modal, show = std::move(show),
                          reported = std::weak_ptr<kernel::action::Action>(action)](const rt::ValueList&) {
            if (!manager.lock())
                return rt::Value();
            // The owner is looked up when the action runs, not when the opening was asked for,
            // since the controller's target may have changed during a sign-in.
            const tk::UIComponentPtr wrapper = show(component, popUpOwner(), modal);
            if (!wrapper)
                return rt::Value();
            // Centred before OPEN is raised, so a listener that places the wrapper elsewhere has
            // the last word.
            tk::PopUpManager::getInstance().centerPopUp(wrapper);
            component->dispatchEvent(rt::makeEvent<ActionEvent>(OPEN, rt::Value::null(), rt::toValue(entry)));
            if (const auto action = reported.lock())
                action->dispatchResult(rt::Value(component));
            return rt::Value();
        })));
    execute(action, rt::toValue(entry));
    // The component is returned even while the opening waits for a sign-in and nothing is on
    // screen yet.
    return shown;
}

rt::Value ViewManager::openPopUp(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                 const rt::Value& home)
{
    return openWrapped(POPUP, view, data, context, home,
                       [manager = rt::WeakRef<ViewManager>(this), data, context,
                        home](const tk::UIComponentPtr& component, const tk::DisplayObjectPtr& owner, bool modal) {
                           const rt::Value shown(component);
                           // A view that is a pop-up itself is opened directly; another one gets a
                           // new PopUp around it. If the manager has gone by then no wrapper can
                           // be made, and null tells openWrapped() to stop.
                           tk::UIComponentPtr popUp = isPopUp(shown) ? component : nullptr;
                           if (!popUp)
                               if (const auto self = manager.lock())
                                   popUp = self->createPopUp(shown, data, context, home);
                           // The two kinds are tested as alternatives, so a pop-up that is of both
                           // kinds is opened once, through the toolkit's method.
                           if (const auto container = std::dynamic_pointer_cast<tk::SkinnablePopUpContainer>(popUp))
                               container->open(owner, modal);
                           else if (const auto other = std::dynamic_pointer_cast<window::IPopUp>(popUp))
                               other->open(owner, modal);
                           return popUp;
                       });
}

// The data and context are not needed for the wrapper, as openWrapped() has already given them to
// the view.
std::shared_ptr<window::PopUp> ViewManager::createPopUp(const rt::Value& view, const rt::Value& /*data*/,
                                                        const rt::Value& /*context*/, const rt::Value& home)
{
    const auto popUp = rt::make<window::PopUp>();
    wrapView(popUp, view, home);
    return popUp;
}

// Closes the pop-up that is, or owns, the given view. Listeners hear CLOSE from the view first,
// while it is still shown, and CLOSE_VIEW from the pop-up afterwards. Null means that no pop-up
// was found; a nested call stopped by the guard still returns the pop-up.
rt::ObjectPtr ViewManager::closePopUp(const rt::Value& view)
{
    const rt::ObjectPtr found = getPopUp(view);
    if (!found)
        return nullptr;
    // The guard is keyed by the pop-up and not by the view, so closing the content and closing the
    // pop-up count as the same closing.
    runClosing(found.get(), [&] {
        const auto shown = view.as<rt::IEventDispatcher>();
        if (shown)
            shown->dispatchEvent(rt::makeEvent<ActionEvent>(
                CLOSE, rt::Value::null(), rt::toValue(rt::make<navigation::Navigation>(view, rt::Value(POPUP)))));
        const rt::Value content = closedContent(*this, found, view);
        if (const auto container = std::dynamic_pointer_cast<tk::SkinnablePopUpContainer>(found))
            container->close(true, content);
        else if (const auto other = std::dynamic_pointer_cast<window::IPopUp>(found))
            other->close(true, content);
        if (const auto popUp = std::dynamic_pointer_cast<rt::IEventDispatcher>(found))
            popUp->dispatchEvent(rt::makeEvent<ActionEvent>(CLOSE_VIEW, content));
    });
    return found;
}

// --- Windows

bool ViewManager::isWindow(const rt::Value& view)
{
    // As with pop-ups there is a framework interface and a toolkit class, and closeWindow() takes
    // them away in different ways.
    return view.as<window::IWindow>() || view.as<tk::TitleWindow>();
}

rt::ObjectPtr ViewManager::getWindow(const rt::Value& view)
{
    return findWrapper(view, &ViewManager::isWindow);
}

rt::Value ViewManager::openWindow(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                  const rt::Value& home)
{
    return openWrapped(WINDOW, view, data, context, home,
                       [manager = rt::WeakRef<ViewManager>(this), data, context,
                        home](const tk::UIComponentPtr& component, const tk::DisplayObjectPtr& owner, bool modal) {
                           const rt::Value shown(component);
                           // A view that is a window already is used as it is; another one is put
                           // into a new Window. Window and pop-up differ here: a window is added
                           // to the toolkit's pop-up manager, while a pop-up opens itself.
                           tk::UIComponentPtr window = isWindow(shown) ? component : nullptr;
                           if (!window)
                               if (const auto self = manager.lock())
                                   window = self->createWindow(shown, data, context, home);
                           // A window opened for a module's component makes its classes
                           // through that module.
                           if (window)
                               tk::PopUpManager::getInstance().addPopUp(window, owner, modal, getUiModuleFactory(home));
                           return window;
                       });
}

std::shared_ptr<window::Window> ViewManager::createWindow(const rt::Value& view, const rt::Value& /*data*/,
                                                          const rt::Value& context, const rt::Value& home)
{
    const auto window = rt::make<window::Window>();
    const auto screen = view.as<view::IView>();
    // The title comes from the context's "title", else its "label", else the view's own title. A
    // context {label: "Mail"} gives "Mail" even when the view is titled "Inbox", and an empty
    // context gives "Inbox". The presence of the key decides, not its value.
    if (context.isObject()) {
        if (context.has(QStringLiteral("icon")))
            window->setIcon(context.get(QStringLiteral("icon")));
        if (context.has(QStringLiteral("title")))
            window->setTitle(context.get(QStringLiteral("title")).toString());
        else if (context.has(QStringLiteral("label")))
            window->setTitle(context.get(QStringLiteral("label")).toString());
        else if (screen)
            window->setTitle(screen->title());
    } else if (screen) {
        window->setTitle(screen->title());
    }
    // The view hears the window's "close" after the window's own listener has closed it.
    wrapView(window, view, home);
    return window;
}

// Closes the window that is, or owns, the given view, in the same order of events as closePopUp().
// The result is null when there is no window, when it is no longer shown, or when it is being
// closed already, so a window comes back only from the call that closed it.
rt::ObjectPtr ViewManager::closeWindow(const rt::Value& view)
{
    const rt::ObjectPtr found = getWindow(view);
    if (!found)
        return nullptr;
    // Null for a window that implements just the framework's interface. The window manager takes
    // such a window away, and the test for being shown does not apply to it.
    const auto titled = std::dynamic_pointer_cast<tk::TitleWindow>(found);
    // A window taken away already (a "close" listener closing again after
    // the window's own close) is left alone.
    if (titled && !tk::PopUpManager::getInstance().isShown(titled.get()))
        return nullptr;
    const bool ran = runClosing(found.get(), [&] {
        // A TitleWindow handed over itself raises no CLOSE here; with a wrapped view, it is the
        // view that raises it.
        if (!view.as<tk::TitleWindow>())
            if (const auto shown = view.as<rt::IEventDispatcher>())
                shown->dispatchEvent(rt::makeEvent<ActionEvent>(
                    CLOSE, rt::Value::null(), rt::toValue(rt::make<navigation::Navigation>(view, rt::Value(WINDOW)))));
        // Determined before the window is removed, because the first element is read from the
        // window's content.
        const rt::Value content = closedContent(*this, found, view);
        if (titled)
            tk::PopUpManager::getInstance().removePopUp(titled);
        else if (const auto windows = Surface::windowManager())
            windows->close(view);
        if (const auto window = std::dynamic_pointer_cast<rt::IEventDispatcher>(found))
            window->dispatchEvent(rt::makeEvent<ActionEvent>(CLOSE_VIEW, content));
    });
    return ran ? found : nullptr;
}

rt::Value ViewManager::openNativeWindow(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                        const rt::Value& home)
{
    // The view goes to the platform as it was given; an entry handed over as
    // the context is still checked for sign-in first.
    return openThroughExecute(context, [view, data, context, home] {
        // Looked up when the action runs; without a window manager nothing is opened and the
        // result stays null.
        const auto windows = Surface::windowManager();
        return windows ? rt::toValue(windows->open(view, data, context, home)) : rt::Value::null();
    });
}

rt::Value ViewManager::openThroughExecute(const rt::Value& context, const std::function<rt::Value()>& open)
{
    // A sign-in may answer after this call returns: the action then still
    // opens the view, though the caller no longer hears what was opened.
    const auto opened = std::make_shared<rt::Value>(rt::Value::null());
    auto action = rt::make<kernel::action::Action>();
    // The handler writes into a shared box that it owns together with this function. The box
    // therefore still exists when a sign-in answers after the return, whereas a reference to a
    // local variable would dangle.
    action->setHandler(rt::toValue(rt::Function::of([opened, open](const rt::ValueList&) {
        *opened = open();
        return rt::Value();
    })));
    // Only a real entry is passed on as the navigation; another kind of context becomes null, so
    // the action runs without a sign-in check.
    execute(action, context.as<navigation::Navigation>() ? context : rt::Value::null());
    return *opened;
}

// --- Closing

namespace {
// The container that holds a view as its element: a skinnable container
// whose content group is the view's parent, else the parent itself.
rt::ObjectPtr holderOf(const tk::DisplayObject& view)
{
    // An element of a skinnable container sits three levels down: container, skin, content group,
    // element. The parent of the parent is therefore the skin, and its parent the container that
    // the child operations expect.
    tk::DisplayObjectContainer* parent = view.parent();
    if (!parent)
        return nullptr;
    // The comparison with the content group matters: a part of the skin has a similar chain of
    // parents but is no element of the container, and its direct parent is the right answer.
    if (tk::DisplayObjectContainer* skin = parent->parent())
        if (auto* container = dynamic_cast<tk::SkinnableContainer*>(skin->parent());
            container && container->contentGroup().get() == parent)
            return container->self<rt::Object>();
    return parent->self<rt::Object>();
}

// The view's own navigation entry, else a new one naming the view and its container.
rt::Value navigationOf(const rt::Value& view, const rt::ObjectPtr& container)
{
    // The property is looked up on the class before it is read, since a view need not declare
    // `navigation`. A declared but empty one leads to a new entry as well.
    const rt::Object* object = view.objectPtr();
    if (object && object->getClass().findProperty(QStringLiteral("navigation")))
        if (rt::Value own = view.get(QStringLiteral("navigation")); !own.isNullish())
            return own;
    return rt::Value(rt::make<navigation::Navigation>(view, rt::Value(container)));
}

// The navigator that owns the view (it may be stacked without being shown).
std::shared_ptr<INavigator> owningNavigator(const tk::DisplayObject& view)
{
    // Goes by the owner, because a view covered by another in the stack may have no display parent
    // that leads to its navigator. A view with another owner, or none, gives null.
    const auto* component = dynamic_cast<const tk::UIComponent*>(&view);
    rt::Object* owner = component ? component->owner() : nullptr;
    return owner ? std::dynamic_pointer_cast<INavigator>(owner->self<rt::Object>()) : nullptr;
}
} // namespace

// Runs `close` unless the same object is being closed further up the call stack, and returns
// whether it ran. A "close" listener that closes its view again would otherwise start the whole
// sequence anew and raise the event without end.
bool ViewManager::runClosing(const rt::Object* view, const std::function<void()>& close)
{
    if (std::find(m_closing.begin(), m_closing.end(), view) != m_closing.end()) {
        logger().debug(QStringLiteral("a view is being closed already"));
        return false;
    }
    // Closings of different objects can nest: while A is closed a listener may close B, and the
    // list holds A and B until B is done. The pointers serve for comparison only and are not
    // followed.
    m_closing.push_back(view);
    // The entry is removed on leaving the scope, also when `close` throws; a left-over entry would
    // make the object impossible to close. It is searched for by value instead of being taken from
    // a remembered position.
    const auto done =
        qScopeGuard([this, view] { m_closing.erase(std::find(m_closing.begin(), m_closing.end(), view)); });
    close();
    return true;
}

// Finds out what holds the view and leaves the closing to the matching method. The order counts:
// the owning navigator first, then windows, then pop-ups, then a navigator that is the direct
// holder, and last a plain container. A value that is no display object is ignored.
void ViewManager::close(const rt::Value& view, const rt::Value& transition, bool /*force*/)
{
    const auto display = view.as<tk::DisplayObject>();
    if (!display)
        return;
    // The navigator closes its views under the close guard itself.
    if (const auto navigator = owningNavigator(*display)) {
        navigator->closeView(view, transition);
        return;
    }
    // A wrapper is the view itself or its direct owner (a wrapped view may
    // not sit in its wrapper's skin yet).
    const auto* component = dynamic_cast<const tk::UIComponent*>(display.get());
    // A plain display object has no owner, so its parent stands in.
    rt::Object* owner = component ? component->owner() : display->parent();
    const rt::ObjectPtr holder = holderOf(*display);
    // The argument is a typed null pointer that only carries the type T to test for. The view, its
    // owner and its holder are each tried, and a null among them simply fails the cast.
    const auto wrapper = [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return dynamic_cast<T*>(display.get()) || dynamic_cast<T*>(owner) || dynamic_cast<T*>(holder.get());
    };
    if (wrapper(static_cast<tk::TitleWindow*>(nullptr)) || wrapper(static_cast<window::IWindow*>(nullptr))) {
        closeWindow(view);
        return;
    }
    if (wrapper(static_cast<tk::SkinnablePopUpContainer*>(nullptr)) || wrapper(static_cast<window::IPopUp*>(nullptr))) {
        closePopUp(view);
        return;
    }
    // A view that sits nowhere has nothing to be taken out of, so it raises no CLOSE either.
    if (!holder)
        return;
    if (const auto navigator = std::dynamic_pointer_cast<INavigator>(holder)) {
        navigator->closeView(view, transition);
        return;
    }
    // Without a wrapper the view itself is the key of the guard.
    runClosing(display.get(), [&] { closeInContainer(display, holder); });
}

// CLOSE comes from the view while it is still in the container, so listeners can look around it.
// Then the view is removed, and the container raises CLOSE_VIEW with the view as data. `closed`
// keeps the view alive when the container drops its pointer.
void ViewManager::closeInContainer(const std::shared_ptr<tk::DisplayObject>& view, const rt::ObjectPtr& container)
{
    const rt::Value closed(view);
    view->dispatchEvent(rt::makeEvent<ActionEvent>(CLOSE, rt::Value::null(), navigationOf(closed, container)));
    removeChild(rt::Value(container), closed);
    if (const auto holder = std::dynamic_pointer_cast<rt::IEventDispatcher>(container))
        holder->dispatchEvent(rt::makeEvent<ActionEvent>(CLOSE_VIEW, closed));
}

// --- Children

void ViewManager::addChild(const rt::Value& container, const rt::Value& child)
{
    // A child of a type the container cannot take is ignored without a message. A Group prefers
    // the element interface and takes a bare display object as a fallback, while a skinnable
    // container takes elements only.
    switch (kindOf(container)) {
    case ContainerKind::Group:
        if (const auto element = child.as<tk::IVisualElement>())
            container.as<tk::Group>()->addElement(element);
        else if (const auto display = child.as<tk::DisplayObject>())
            container.as<tk::Group>()->addChild(display);
        break;
    case ContainerKind::Skinnable:
        if (const auto element = child.as<tk::IVisualElement>())
            container.as<tk::SkinnableContainer>()->addElement(element);
        break;
    case ContainerKind::Display:
        if (const auto display = child.as<tk::DisplayObject>())
            container.as<tk::DisplayObjectContainer>()->addChild(display);
        break;
    case ContainerKind::Navigator:
        // Adding to a navigator means pushing the view onto its stack or bringing it to the top.
        // Only the framework's Navigator offers this; a bare toolkit navigator is left as it is.
        if (const auto navigator = container.as<Navigator>())
            navigator->addView(child);
        break;
    case ContainerKind::Leaf:
    case ContainerKind::None:
        break;
    }
}

void ViewManager::removeChild(const rt::Value& container, const rt::Value& child)
{
    const auto display = child.as<tk::DisplayObject>();
    if (!display)
        return;
    switch (kindOf(container)) {
    case ContainerKind::Group:
    case ContainerKind::Display:
        // The parent is checked first, so a child that sits elsewhere or was removed earlier, for
        // instance by a "close" listener, is left where it is.
        if (display->parent() == container.as<tk::DisplayObjectContainer>().get())
            container.as<tk::DisplayObjectContainer>()->removeChild(display);
        break;
    case ContainerKind::Skinnable:
        if (const auto skinnable = container.as<tk::SkinnableContainer>();
            skinnable->getElementIndex(child.as<tk::IVisualElement>()) >= 0)
            skinnable->removeElement(child.as<tk::IVisualElement>());
        break;
    case ContainerKind::Navigator:
        // For a navigator this is a full closing of the view, with its "close" event and the
        // removal of its entry, and not just a change of the display list.
        if (const auto navigator = container.as<Navigator>())
            navigator->removeView(child);
        break;
    case ContainerKind::Leaf:
    case ContainerKind::None:
        break;
    }
}

// Takes the content away without raising CLOSE on it; clear() is the variant that tells the views
// first.
void ViewManager::removeChildren(const rt::Value& container)
{
    switch (kindOf(container)) {
    case ContainerKind::Group:
        container.as<tk::Group>()->removeAllElements();
        break;
    case ContainerKind::Skinnable:
        container.as<tk::SkinnableContainer>()->removeAllElements();
        break;
    case ContainerKind::Display:
        container.as<tk::DisplayObjectContainer>()->removeChildren();
        break;
    case ContainerKind::Navigator:
        // A navigator keeps a stack and a list of entries that have to match, so its views are not
        // pulled out from here.
        logger().warn(QStringLiteral("removeChildren on a navigator: its views are closed by the navigator"));
        break;
    case ContainerKind::Leaf:
    case ContainerKind::None:
        break;
    }
}

// Returns a copy of the list, so a caller may add or remove children while going through it. With
// a type, only instances of that type are kept. Navigators, leaves and values that are no
// container give an empty list.
std::vector<rt::ObjectPtr> ViewManager::getChildren(const rt::Value& container, const rt::Class* type) const
{
    std::vector<rt::ObjectPtr> children;
    switch (kindOf(container)) {
    case ContainerKind::Group:
        children = objectsOf(container.as<tk::Group>()->content());
        break;
    case ContainerKind::Skinnable:
        children = objectsOf(container.as<tk::SkinnableContainer>()->content());
        break;
    case ContainerKind::Display: {
        const auto display = container.as<tk::DisplayObjectContainer>();
        for (int i = 0; i < display->numChildren(); ++i)
            children.push_back(display->getChildAt(i));
        break;
    }
    case ContainerKind::Navigator:
    case ContainerKind::Leaf:
    case ContainerKind::None:
        break;
    }
    if (type)
        std::erase_if(children, [type](const rt::ObjectPtr& child) { return !type->isInstance(rt::Value(child)); });
    return children;
}

std::vector<rt::ObjectPtr> ViewManager::getChildrenByName(const rt::Value& container, const QString& name) const
{
    std::vector<rt::ObjectPtr> children = getChildren(container);
    // Children that are no display objects have no name and are dropped. The comparison is exact,
    // and several children may share a name.
    std::erase_if(children, [&name](const rt::ObjectPtr& child) {
        const auto display = std::dynamic_pointer_cast<tk::DisplayObject>(child);
        return !display || display->name() != name;
    });
    return children;
}

rt::ObjectPtr ViewManager::getChild(const rt::Value& container, const QString& name) const
{
    const std::vector<rt::ObjectPtr> children = getChildrenByName(container, name);
    // With several children of the same name the first in container order is returned.
    return children.empty() ? nullptr : children.front();
}

rt::Value ViewManager::getChildById(const rt::Value& container, const QString& id)
{
    const auto plain = container.as<rt::PlainObject>();
    // A plain object is asked for its keys and another object for the properties its class
    // declares. An unknown id thus gives null without an attempt to read it.
    if (plain)
        return plain->keys().contains(id) ? container.get(id) : rt::Value::null();
    const rt::Object* object = container.objectPtr();
    return object && object->getClass().findProperty(id) ? container.get(id) : rt::Value::null();
}

namespace {
// Follows one link (owner, parent, parent document or parent application)
// from a component while the object reached is a component.
rt::ObjectPtr walk(const rt::Value& component, rt::Object* (*next)(const tk::UIComponent&),
                   const std::function<bool(const rt::ObjectPtr&)>& wanted, bool fromSelf)
{
    const auto* at = dynamic_cast<const tk::UIComponent*>(component.objectPtr());
    // Whether the start counts is up to the caller: a search for an owner begins one step up,
    // while a search for the nearest holder of something includes the component itself.
    if (at && fromSelf) {
        const rt::ObjectPtr self = const_cast<tk::UIComponent*>(at)->self<rt::Object>();
        if (wanted(self))
            return self;
    }
    while (at) {
        rt::Object* reached = next(*at);
        // A link back to the component itself (a topmost document) ends the walk.
        if (!reached || reached == at)
            return nullptr;
        // The object reached is tested before it is known to be a component. An owner that is none
        // can still be the answer, but the walk cannot go beyond it.
        const rt::ObjectPtr object = reached->self<rt::Object>();
        if (wanted(object))
            return object;
        at = dynamic_cast<const tk::UIComponent*>(reached);
    }
    return nullptr;
}

// These link functions are plain functions because walk() takes a function pointer. They also turn
// the different return types of the getters into a common rt::Object pointer.
rt::Object* ownerLink(const tk::UIComponent& component)
{
    return component.owner();
}

rt::Object* parentLink(const tk::UIComponent& component)
{
    return component.parent();
}

rt::Object* parentDocumentLink(const tk::UIComponent& component)
{
    return component.parentDocument();
}

rt::Object* parentApplicationLink(const tk::UIComponent& component)
{
    return component.parentApplication();
}

std::function<bool(const rt::ObjectPtr&)> ofTypes(const std::vector<const rt::Class*>& types)
{
    // The list is copied into the predicate, which outlives this call. An empty list matches
    // nothing, and neither does a null type, so a search without a type gives null instead of the
    // first object on the way.
    return [types](const rt::ObjectPtr& object) {
        return std::any_of(types.begin(), types.end(),
                           [&](const rt::Class* type) { return type && type->isInstance(rt::Value(object)); });
    };
}
} // namespace

// Returns the nearest owner that is an instance of one of the types, not the best match in the
// order of the list. The component itself is not considered.
rt::ObjectPtr ViewManager::getOwner(const rt::Value& component, const std::vector<const rt::Class*>& types)
{
    return walk(component, &ownerLink, ofTypes(types), false);
}

rt::ObjectPtr ViewManager::getParent(const rt::Value& component, const std::vector<const rt::Class*>& types)
{
    return walk(component, &parentLink, ofTypes(types), false);
}

rt::ObjectPtr ViewManager::getParentDocument(const rt::Value& component, const rt::Class* type)
{
    // A null type finds nothing, so a caller has to name the class it looks for.
    return walk(component, &parentDocumentLink, ofTypes({type}), false);
}

rt::ObjectPtr ViewManager::getParentApplication(const rt::Value& component, const rt::Class* type)
{
    return walk(component, &parentApplicationLink, ofTypes({type}), false);
}

rt::ObjectPtr ViewManager::getModule(const rt::Value& component)
{
    return getOwner(component, {&kernel::module::IModule::staticClass()});
}

rt::ObjectPtr ViewManager::getUiModule(const rt::Value& component)
{
    // One object has to be both a component and a module. An owner that is only a module is passed
    // by, where getModule() would have returned it.
    return walk(
        component, &ownerLink,
        [](const rt::ObjectPtr& object) {
            return std::dynamic_pointer_cast<tk::UIComponent>(object) &&
                   std::dynamic_pointer_cast<kernel::module::IModule>(object);
        },
        false);
}

rt::ObjectPtr ViewManager::getApplication(const rt::Value& component)
{
    // A component without an application among its owners, or a null component, gets the running
    // application instead.
    if (rt::ObjectPtr owner = getOwner(component, {&kernel::core::IApplication::staticClass()}))
        return owner;
    return Surface::application();
}

// The search includes the component itself, so its own module factory wins over that of an owner.
// Openings call this with `home`, which ties a new window or a loaded module to the module that
// asked for it.
rt::Value ViewManager::getUiModuleFactory(const rt::Value& component)
{
    const rt::ObjectPtr holder = walk(
        component, &ownerLink,
        [](const rt::ObjectPtr& object) {
            const auto aware = std::dynamic_pointer_cast<tk::UIComponent>(object);
            return aware && !aware->moduleFactory().isNullish();
        },
        true);
    // The plain cast relies on the predicate above, which accepts components only.
    return holder ? std::static_pointer_cast<tk::UIComponent>(holder)->moduleFactory() : rt::Value::null();
}

rt::ObjectPtr ViewManager::getNavigatableView(const rt::Value& component)
{
    // Goes up the display parents from the component itself to the nearest toolkit view whose
    // navigator is one of the framework's. Views in a bare toolkit navigator are passed by, since
    // they could not be opened or closed through INavigator.
    return walk(
        component, &parentLink,
        [](const rt::ObjectPtr& object) {
            const auto view = std::dynamic_pointer_cast<tk::View>(object);
            return view && std::dynamic_pointer_cast<INavigator>(view->navigator());
        },
        true);
}

bool ViewManager::contains(const rt::Value& container, const rt::Value& component)
{
    const rt::Object* wanted = container.objectPtr();
    if (!wanted)
        return false;
    // The walk starts at the component itself, so a container counts as containing itself. Only
    // display parents are followed: a view that is stacked but not shown may not be found.
    for (const auto* at = dynamic_cast<const tk::DisplayObject*>(component.objectPtr()); at; at = at->parent())
        if (at == wanted)
            return true;
    return false;
}

// Tells each element that it is being closed and then empties the container. The elements hear
// CLOSE while all of them are still in place. Unlike close() this does not go through the guard
// and raises no CLOSE_VIEW on the container.
void ViewManager::clear(const rt::Value& container)
{
    const ContainerKind kind = kindOf(container);
    if (kind != ContainerKind::Group && kind != ContainerKind::Skinnable)
        return;
    // The entries name the manager, not the container, as their target, which lets a listener tell
    // a clearing from a single closing.
    const rt::Value manager = toValue();
    for (const rt::ObjectPtr& element : getChildren(container))
        if (const auto shown = std::dynamic_pointer_cast<rt::IEventDispatcher>(element))
            shown->dispatchEvent(rt::makeEvent<ActionEvent>(
                CLOSE, rt::Value::null(), rt::toValue(rt::make<navigation::Navigation>(rt::Value(element), manager))));
    removeChildren(container);
}

// --- Factories

namespace {
// The context object of that id, or null (logged) when the context cannot give it.
rt::Value contextObject(const QString& id)
{
    // A missing object manager gives null without a message; only an error while asking for the
    // object is logged.
    try {
        if (const auto manager = kernel::Kernel::objectManager())
            return manager->getObject(id);
    } catch (const rt::Error& error) {
        logger().warn(QStringLiteral("no '{0}' in the application context: {1}"), id, error.message());
    }
    return rt::Value::null();
}
} // namespace

kernel::lang::IFactoryPtr ViewManager::metamodelFactory() const
{
    // A factory found in the context is kept, while a miss is not remembered. The context is asked
    // again at the next read, so a factory registered later is still found. Until then the result
    // is null, unlike with the two factories below.
    if (!m_metamodelFactory)
        m_metamodelFactory = contextObject(QStringLiteral("metamodelFactory")).as<kernel::lang::IFactory>();
    return m_metamodelFactory;
}

void ViewManager::setMetamodelFactory(const rt::Value& factory)
{
    // Null empties the field, which makes the next read ask the application context again.
    m_metamodelFactory = factory.isNullish() ? nullptr : kernel::lang::Factory::asFactory(factory);
}

ItemFactoryPtr ViewManager::itemFactory() const
{
    if (!m_itemFactory)
        m_itemFactory = contextObject(QStringLiteral("itemFactory")).as<ItemFactory>();
    // The fallback is a new factory for each call and is not stored, so changes made to it are
    // lost, and a factory that appears in the context later still takes its place.
    return m_itemFactory ? m_itemFactory : rt::make<ItemFactory>();
}

void ViewManager::setItemFactory(const ItemFactoryPtr& factory)
{
    // A factory set here is used before the one of the context; null brings back the lookup.
    m_itemFactory = factory;
}

ViewFactoryPtr ViewManager::viewFactory() const
{
    // Follows the same rule as itemFactory(): what was set or found is kept, and otherwise a plain
    // ViewFactory is made for this one call. createDescribedView() can therefore use the result
    // without a test for null.
    if (!m_viewFactory)
        m_viewFactory = contextObject(QStringLiteral("viewFactory")).as<ViewFactory>();
    return m_viewFactory ? m_viewFactory : rt::make<ViewFactory>();
}

void ViewManager::setViewFactory(const ViewFactoryPtr& factory)
{
    m_viewFactory = factory;
}

} // namespace os::ui::mvc
