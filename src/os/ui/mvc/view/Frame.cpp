/*
 * Presents an inner Navigator as a page: the views, the selection and the history live in the
 * navigator, and the frame's navigator methods hand their arguments straight to it. The
 * constructor makes the navigator and listens to it, so two of its events are heard on the frame
 * as well. The views given as content wait in the frame until child creation turns them into
 * entries of the navigator's list. Bar settings take a double path, first through Page and then to
 * the navigator, which also receives the skin's action bar part while there is one.
 */
#include "os/ui/mvc/view/Frame.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/controller/FrameController.h"
#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/skin/FrameSkin.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::view {

// "creationPolicy" is bound to the navigator's policy through differently named methods.
// Properties with a getter alone, such as "viewNavigator" and "views", cannot be set through the
// class description.
RT_DEFINE_CLASS(Frame, "os.ui.mvc.view::Frame", b)
{
    b.base<Page>()
        .implements<IFrame>()
        .property("viewNavigator", &Frame::viewNavigator)
        .property("frameController", &Frame::frameController, &Frame::setFrameController)
        .property("firstView", &Frame::firstView, &Frame::setFirstView)
        .property("firstViewData", &Frame::firstViewData, &Frame::setFirstViewData)
        .property("creationPolicy", &Frame::navigatorCreationPolicy, &Frame::setNavigatorCreationPolicy)
        .property("actionBarMode", &Frame::actionBarMode, &Frame::setActionBarMode)
        .property("dataProvider", &Frame::dataProvider, &Frame::setDataProvider)
        .property("selectedIndex", &Frame::selectedIndex, &Frame::setSelectedIndex)
        .property("selectedView", &Frame::selectedView, &Frame::setSelectedView)
        .property("selectedItem", &Frame::selectedItem, &Frame::setSelectedItem)
        .property("numViews", &Frame::numViews)
        .property("views", &Frame::views);
}

// The navigator is made in the initializer list and not replaced afterwards; the methods below
// rely on that and use m_navigator without a null check.
Frame::Frame() : m_navigator(rt::make<Navigator>())
{
    m_navigator->setPercentWidth(100);
    m_navigator->setPercentHeight(100);
    addElement(m_navigator);
    // One listener serves both events, as redispatch() does not look at the type.
    const rt::Listener relay(this, &Frame::redispatch);
    m_navigator->addEventListener(Navigator::DATA_PROVIDER_CHANGE, relay);
    m_navigator->addEventListener(tk::ViewNavigator::VIEW_CHANGE_COMPLETE, relay);
}

Frame::~Frame() = default;

// Hands on the navigator's event itself instead of building a new one, so a listener on the frame
// gets the type and data that the navigator raised.
void Frame::redispatch(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

// Null when the page's controller is of another kind; the frame has no second slot for it.
std::shared_ptr<controller::IFrameController> Frame::frameController() const
{
    return std::dynamic_pointer_cast<controller::IFrameController>(controller());
}

// Writes the common controller slot, so this replaces whatever controller() returned before.
void Frame::setFrameController(const std::shared_ptr<controller::IFrameController>& controller)
{
    setController(controller);
}

controller::IControllerPtr Frame::createController()
{
    return rt::make<controller::FrameController>(toValue());
}

rt::Value Frame::defaultSkinClass() const
{
    return skin::FrameSkin::staticClass().value();
}

// --- Content and child creation

void Frame::setContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_content, content, QStringLiteral("content"));
}

// Turns the stored content into navigation entries on the first call only; later calls go straight
// on to Page.
void Frame::createChildren()
{
    if (!m_contentListed) {
        // Set before the loop, so that a nested call, raised while entries are being added, does
        // not list the content twice.
        m_contentListed = true;
        // The entries go into the list the navigator holds at this moment, so a data provider set
        // earlier receives them.
        const auto list = m_navigator->dataProvider().as<rt::IList>();
        for (const tk::IVisualElementPtr& element : m_content) {
            const auto view = std::dynamic_pointer_cast<rt::Object>(element);
            // Skips a null element as well as one that is not an rt::Object, since the cast gives
            // null for both; the rest of the content is still listed.
            if (!view)
                continue;
            const rt::Value value(view);
            const auto entry = rt::make<navigation::Navigation>(value, toValue());
            // The two interfaces are tested separately: a view that is INavigatable but not
            // IContent gives its label and icon, and its entry keeps the default data, context and
            // home. The values are read once, and nothing here follows later changes of the view.
            if (const auto navigatable = value.as<INavigatable>()) {
                entry->setLabel(navigatable->label());
                entry->setIcon(navigatable->icon());
            }
            if (const auto content = value.as<IContent>()) {
                entry->setData(content->data());
                entry->setContext(content->context());
                entry->setHome(content->home());
            }
            // Added last, so whoever reacts to the list's change finds the entry already filled.
            list->addItem(rt::toValue(entry));
        }
    }
    Page::createChildren();
}

// --- The navigator's properties

rt::Value Frame::firstView() const
{
    return m_navigator->firstView();
}

void Frame::setFirstView(const rt::Value& view)
{
    m_navigator->setFirstView(view);
}

rt::Value Frame::firstViewData() const
{
    return m_navigator->firstViewData();
}

void Frame::setFirstViewData(const rt::Value& data)
{
    m_navigator->setFirstViewData(data);
}

QString Frame::navigatorCreationPolicy() const
{
    return m_navigator->creationPolicy();
}

void Frame::setNavigatorCreationPolicy(const QString& policy)
{
    m_navigator->setCreationPolicy(policy);
}

QString Frame::actionBarMode() const
{
    return m_navigator->actionBarMode();
}

void Frame::setActionBarMode(const QString& mode)
{
    m_navigator->setActionBarMode(mode);
}

rt::Value Frame::dataProvider() const
{
    return m_navigator->dataProvider();
}

// Lists are compared by identity, not by content. With list A held, passing A again does nothing,
// while passing B hands it over and announces A to B. A value without an object always goes on to
// the navigator.
void Frame::setDataProvider(const rt::Value& dataProvider)
{
    const rt::Value old = m_navigator->dataProvider();
    if (dataProvider.objectPtr() && dataProvider.objectPtr() == old.objectPtr())
        return;
    m_navigator->setDataProvider(dataProvider);
    // Read back because the navigator decides what it holds in the end; the frame announces that
    // list, and stays silent if the navigator kept the old one.
    const rt::Value now = m_navigator->dataProvider();
    if (now.objectPtr() != old.objectPtr())
        kernel::event::ChangeNotifier::announce(*this, Navigator::DATA_PROVIDER_CHANGE, old, now);
}

// --- The navigator contract

int Frame::selectedIndex() const
{
    return m_navigator->selectedIndex();
}

// The frame stores no index of its own, so a selection made directly on viewNavigator() is also
// what selectedIndex() returns.
void Frame::setSelectedIndex(int index)
{
    m_navigator->setSelectedIndex(index);
}

rt::Value Frame::selectedView() const
{
    return m_navigator->selectedView();
}

void Frame::setSelectedView(const rt::Value& view)
{
    m_navigator->setSelectedView(view);
}

rt::Value Frame::selectedItem() const
{
    return m_navigator->selectedItem();
}

void Frame::setSelectedItem(const rt::Value& item)
{
    m_navigator->setSelectedItem(item);
}

int Frame::numViews() const
{
    return m_navigator->numViews();
}

rt::Value Frame::views() const
{
    return m_navigator->views();
}

int Frame::getViewIndex(const rt::Value& view) const
{
    return m_navigator->getViewIndex(view);
}

bool Frame::containsView(const rt::Value& view) const
{
    return m_navigator->containsView(view);
}

// The default arguments stand in the header and are chosen by the static type of the caller's
// pointer, so a call through an interface uses the defaults declared there.
void Frame::pushView(const rt::Value& viewClass, const rt::Value& data, const rt::Value& context,
                     const rt::Value& transition)
{
    m_navigator->pushView(viewClass, data, context, transition);
}

void Frame::replaceView(const rt::Value& viewClass, const rt::Value& data, const rt::Value& context,
                        const rt::Value& transition)
{
    m_navigator->replaceView(viewClass, data, context, transition);
}

void Frame::popView(const rt::Value& transition)
{
    m_navigator->popView(transition);
}

void Frame::popAll(const rt::Value& transition)
{
    m_navigator->popAll(transition);
}

void Frame::popToFirstView(const rt::Value& transition)
{
    m_navigator->popToFirstView(transition);
}

// `home` comes after `transition`, not next to `context`. All five arguments are plain rt::Value,
// so the compiler does not notice a swapped pair.
rt::Value Frame::openView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                          const rt::Value& transition, const rt::Value& home)
{
    return m_navigator->openView(view, data, context, transition, home);
}

rt::Value Frame::setView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                         const rt::Value& transition, const rt::Value& home)
{
    return m_navigator->setView(view, data, context, transition, home);
}

// An empty `view`, the default, is passed on as it is; what it stands for is the navigator's
// decision.
void Frame::closeView(const rt::Value& view, const rt::Value& transition)
{
    m_navigator->closeView(view, transition);
}

void Frame::closeToFirstView(const rt::Value& transition)
{
    m_navigator->closeToFirstView(transition);
}

void Frame::closeOthers(const rt::Value& view, const rt::Value& transition)
{
    m_navigator->closeOthers(view, transition);
}

void Frame::closeAll(const rt::Value& transition)
{
    m_navigator->closeAll(transition);
}

// --- The shared bar

void Frame::setIcon(const rt::Value& icon)
{
    Page::setIcon(icon);
    m_navigator->setIcon(icon);
}

void Frame::setTitle(const QString& title)
{
    Page::setTitle(title);
    m_navigator->setTitle(title);
}

// Page and the navigator receive the same element pointers, not two sets of elements, so a change
// to an element shows through both.
void Frame::setTitleContent(const std::vector<tk::IVisualElementPtr>& content)
{
    Page::setTitleContent(content);
    m_navigator->setTitleContent(content);
}

void Frame::setTitleLayout(const tk::LayoutBasePtr& layout)
{
    Page::setTitleLayout(layout);
    m_navigator->setTitleLayout(layout);
}

void Frame::setNavigationContent(const std::vector<tk::IVisualElementPtr>& content)
{
    Page::setNavigationContent(content);
    m_navigator->setNavigationContent(content);
}

void Frame::setNavigationLayout(const tk::LayoutBasePtr& layout)
{
    Page::setNavigationLayout(layout);
    m_navigator->setNavigationLayout(layout);
}

void Frame::setActionContent(const std::vector<tk::IVisualElementPtr>& content)
{
    Page::setActionContent(content);
    m_navigator->setActionContent(content);
}

void Frame::setActionLayout(const tk::LayoutBasePtr& layout)
{
    Page::setActionLayout(layout);
    m_navigator->setActionLayout(layout);
}

// Page goes first, because the navigation content is fetched afterwards and has to reflect the new
// state. The test reads the property back through `this->`, as the parameter hides the method.
// When the frame is not collapsible afterwards, nothing is handed on and the navigator keeps the
// content it has.
void Frame::setCollapsible(bool collapsible)
{
    Page::setCollapsible(collapsible);
    if (this->collapsible())
        m_navigator->setNavigationContent(getNavigationContent());
}

// Works like setCollapsible(), but hands on the action content, not the navigation content.
void Frame::setCloseable(bool closeable)
{
    Page::setCloseable(closeable);
    if (this->closeable())
        m_navigator->setActionContent(getActionContent());
}

// Other parts concern Page alone. An "actionBar" instance that is not a tk::ActionBar fails the
// cast, and the navigator is then given null.
void Frame::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    Page::partAdded(partName, instance);
    if (partName == QStringLiteral("actionBar"))
        m_navigator->setActionBar(std::dynamic_pointer_cast<tk::ActionBar>(instance));
}

// Without this reset the navigator would go on working with a bar that has left the frame's skin.
// When a skin is replaced, the new skin's part arrives through partAdded().
void Frame::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    Page::partRemoved(partName, instance);
    if (partName == QStringLiteral("actionBar"))
        m_navigator->setActionBar(nullptr);
}

} // namespace os::ui::mvc::view
