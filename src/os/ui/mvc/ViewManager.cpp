#include "os/ui/mvc/ViewManager.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/ui/mvc/INavigator.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/lists/IItemRendererOwner.h"
#include "tk/navigators/ViewNavigatorBase.h"
#include "tk/popups/SkinnablePopUpContainer.h"
#include "tk/popups/TitleWindow.h"

#include <QScopeGuard>

#include <algorithm>

namespace os::ui::mvc {

using kernel::event::ActionEvent;

RT_DEFINE_CLASS(ViewManager, "os.ui.mvc::ViewManager", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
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
                        rt::argumentOr(args, 4, rt::Value::null()), rt::argumentOr(args, 5, rt::Value::null()));
                })
        .method("addChild", &ViewManager::addChild)
        .method("removeChild", &ViewManager::removeChild)
        .method("removeChildren", &ViewManager::removeChildren)
        .method("getChild", &ViewManager::getChild);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ViewManager"));
    return log;
}

// How the child operations see a container.
enum class ContainerKind { None, Leaf, Navigator, Group, Skinnable, Display };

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
    if (container.as<tk::IItemRendererOwner>())
        return ContainerKind::Leaf;
    if (container.as<tk::DisplayObjectContainer>())
        return ContainerKind::Display;
    return ContainerKind::None;
}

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
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 && name.indexOf(QLatin1Char(':'), slash + 1) > slash;
}

void navigatorsComeLater(const char* operation)
{
    logger().warn(QStringLiteral("{0} on a navigator is not supported yet: nothing is done"),
                  QString::fromLatin1(operation));
}
} // namespace

std::shared_ptr<ViewManager> ViewManager::getInstance()
{
    static std::shared_ptr<ViewManager> instance;
    if (!instance) {
        instance = rt::make<ViewManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

ViewManager::ViewManager() = default;
ViewManager::~ViewManager() = default;

// --- Opening

rt::Value ViewManager::open(const rt::Value& view, const rt::Value& target, const rt::Value& data,
                            const rt::Value& context, const rt::Value& /*transition*/, const rt::Value& /*home*/)
{
    switch (kindOf(target)) {
    case ContainerKind::Group:
    case ContainerKind::Skinnable:
    case ContainerKind::Display:
        return openInContainer(view, target.objectPtr()->self<rt::Object>(), data, context);
    default:
        logger().warn(QStringLiteral("opening into '{0}' is not supported yet: nothing is opened"), target.toString());
        return rt::Value::null();
    }
}

rt::ObjectPtr ViewManager::createView(const rt::Value& view)
{
    if (view.isString()) {
        if (namesModulePath(view.stringValue())) {
            logger().error(QStringLiteral("the view '{0}' names a module view, which is not loaded here: nothing "
                                          "is opened"),
                           view.stringValue());
            return nullptr;
        }
        const rt::Class* cls = ItemFactory::componentClass(view, QStringLiteral("the view"));
        return cls ? cls->newInstance() : nullptr;
    }
    if (const auto cls = view.as<rt::Class>()) {
        const rt::Class* component = ItemFactory::componentClass(view, QStringLiteral("the view"));
        return component ? component->newInstance() : nullptr;
    }
    if (const auto factory = view.as<kernel::lang::IFactory>())
        return factory->create().as<rt::Object>();
    if (const auto factory = view.as<rt::IFactory>())
        return factory->newInstance().as<rt::Object>();
    if (view.as<tk::DisplayObject>())
        return view.objectPtr()->self<rt::Object>();
    if (view.is<rt::PlainObject>())
        return createDescribedView(view);
    if (!view.isNullish())
        logger().error(QStringLiteral("the view '{0}' names no component: nothing is opened"), view.toString());
    return nullptr;
}

rt::ObjectPtr ViewManager::createDescribedView(const rt::Value& description)
{
    const rt::Value classifier = description.get(QStringLiteral("classifier"));
    const rt::Value uri = description.get(QStringLiteral("uri"));
    const QString kind = classifier.isNullish() ? QString() : classifier.toString();
    const rt::ObjectPtr made = viewFactory()->createView(kind, uri);
    if (!made)
        return nullptr;
    const rt::Value view(made);
    if (!kind.isEmpty() && !uri.isNullish())
        view.set(QStringLiteral("uri"), uri);
    for (const char* name : {"data", "context", "editable"})
        if (const rt::Value value = description.get(QString::fromLatin1(name)); !value.isNullish())
            view.set(QString::fromLatin1(name), value);
    if (const auto component = std::dynamic_pointer_cast<tk::UIComponent>(made)) {
        component->setPercentWidth(100);
        component->setPercentHeight(100);
    }
    return made;
}

rt::Value ViewManager::openInContainer(const rt::Value& view, const rt::ObjectPtr& container, const rt::Value& data,
                                       const rt::Value& context)
{
    std::shared_ptr<tk::DisplayObject> made;
    try {
        made = std::dynamic_pointer_cast<tk::DisplayObject>(createView(view));
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("the view '{0}' cannot be made: {1}"), view.toString(), error.message());
    }
    if (!made)
        return rt::Value::null();
    const rt::Value target(container);
    removeChildren(target);
    addChild(target, rt::Value(made));
    made->dispatchEvent(rt::makeEvent<ActionEvent>(OPEN, data, context));
    if (const auto holder = std::dynamic_pointer_cast<rt::IEventDispatcher>(container))
        holder->dispatchEvent(rt::makeEvent<ActionEvent>(OPEN_VIEW, rt::Value(made), context));
    return rt::Value(made);
}

// --- Closing

namespace {
// The container that holds a view as its element: a skinnable container
// whose content group is the view's parent, else the parent itself.
rt::ObjectPtr holderOf(const tk::DisplayObject& view)
{
    tk::DisplayObjectContainer* parent = view.parent();
    if (!parent)
        return nullptr;
    if (tk::DisplayObjectContainer* skin = parent->parent())
        if (auto* container = dynamic_cast<tk::SkinnableContainer*>(skin->parent());
            container && container->contentGroup().get() == parent)
            return container->self<rt::Object>();
    return parent->self<rt::Object>();
}

// The view's own navigation entry, when it has one.
rt::Value navigationOf(const rt::Value& view)
{
    const rt::Object* object = view.objectPtr();
    return object && object->getClass().findProperty(QStringLiteral("navigation"))
               ? view.get(QStringLiteral("navigation"))
               : rt::Value::null();
}
} // namespace

void ViewManager::close(const rt::Value& view, const rt::Value& transition, bool /*force*/)
{
    const auto display = view.as<tk::DisplayObject>();
    if (!display)
        return;
    if (std::find(m_closing.begin(), m_closing.end(), display.get()) != m_closing.end()) {
        logger().debug(QStringLiteral("'{0}' is being closed already"), view.toString());
        return;
    }
    m_closing.push_back(display.get());
    const auto done = qScopeGuard(
        [this, closing = display.get()] { m_closing.erase(std::find(m_closing.begin(), m_closing.end(), closing)); });
    const rt::ObjectPtr holder = holderOf(*display);
    if (!holder)
        return;
    const auto wrapper = [&display, &holder](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return dynamic_cast<T*>(display.get()) || dynamic_cast<T*>(holder.get());
    };
    if (wrapper(static_cast<tk::TitleWindow*>(nullptr)) ||
        wrapper(static_cast<tk::SkinnablePopUpContainer*>(nullptr))) {
        logger().warn(QStringLiteral("closing a pop-up or a window is not supported yet: nothing is closed"));
        return;
    }
    if (const auto navigator = std::dynamic_pointer_cast<INavigator>(holder)) {
        navigator->closeView(view, transition);
        return;
    }
    closeInContainer(display, holder);
}

void ViewManager::closeInContainer(const std::shared_ptr<tk::DisplayObject>& view, const rt::ObjectPtr& container)
{
    const rt::Value closed(view);
    view->dispatchEvent(rt::makeEvent<ActionEvent>(CLOSE, rt::Value::null(), navigationOf(closed)));
    removeChild(rt::Value(container), closed);
    if (const auto holder = std::dynamic_pointer_cast<rt::IEventDispatcher>(container))
        holder->dispatchEvent(rt::makeEvent<ActionEvent>(CLOSE_VIEW, closed));
}

// --- Children

void ViewManager::addChild(const rt::Value& container, const rt::Value& child)
{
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
        navigatorsComeLater("addChild");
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
        if (display->parent() == container.as<tk::DisplayObjectContainer>().get())
            container.as<tk::DisplayObjectContainer>()->removeChild(display);
        break;
    case ContainerKind::Skinnable:
        if (const auto skinnable = container.as<tk::SkinnableContainer>();
            skinnable->getElementIndex(child.as<tk::IVisualElement>()) >= 0)
            skinnable->removeElement(child.as<tk::IVisualElement>());
        break;
    case ContainerKind::Navigator:
        navigatorsComeLater("removeChild");
        break;
    case ContainerKind::Leaf:
    case ContainerKind::None:
        break;
    }
}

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
        navigatorsComeLater("removeChildren");
        break;
    case ContainerKind::Leaf:
    case ContainerKind::None:
        break;
    }
}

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
    std::erase_if(children, [&name](const rt::ObjectPtr& child) {
        const auto display = std::dynamic_pointer_cast<tk::DisplayObject>(child);
        return !display || display->name() != name;
    });
    return children;
}

rt::ObjectPtr ViewManager::getChild(const rt::Value& container, const QString& name) const
{
    const std::vector<rt::ObjectPtr> children = getChildrenByName(container, name);
    return children.empty() ? nullptr : children.front();
}

// --- Factories

namespace {
// The context object of that id, or null (logged) when the context cannot give it.
rt::Value contextObject(const QString& id)
{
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
    if (!m_metamodelFactory)
        m_metamodelFactory = contextObject(QStringLiteral("metamodelFactory")).as<kernel::lang::IFactory>();
    return m_metamodelFactory;
}

void ViewManager::setMetamodelFactory(const rt::Value& factory)
{
    m_metamodelFactory = factory.isNullish() ? nullptr : kernel::lang::Factory::asFactory(factory);
}

ItemFactoryPtr ViewManager::itemFactory() const
{
    if (!m_itemFactory)
        m_itemFactory = contextObject(QStringLiteral("itemFactory")).as<ItemFactory>();
    return m_itemFactory ? m_itemFactory : rt::make<ItemFactory>();
}

void ViewManager::setItemFactory(const ItemFactoryPtr& factory)
{
    m_itemFactory = factory;
}

ViewFactoryPtr ViewManager::viewFactory() const
{
    if (!m_viewFactory)
        m_viewFactory = contextObject(QStringLiteral("viewFactory")).as<ViewFactory>();
    return m_viewFactory ? m_viewFactory : rt::make<ViewFactory>();
}

void ViewManager::setViewFactory(const ViewFactoryPtr& factory)
{
    m_viewFactory = factory;
}

} // namespace os::ui::mvc
