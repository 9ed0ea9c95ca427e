/*
 * Opens and closes views on the toolkit's view stack while keeping a second structure beside it,
 * the list of Navigation entries. An open is prepared first (component, view, entry, transition)
 * and then stacked, which also lists the entry; openView leaves the stacking to an action the view
 * manager executes, addView does it at once. Closing runs inside the view manager's runClosing,
 * announces itself on the view and then changes the stack. An entry can be listed without its view
 * being stacked, so the selection is read from the top of the stack and looked up in the list.
 */
#include "os/ui/mvc/Navigator.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/IItem.h"
#include "os/ui/mvc/view/INavigatable.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/transition/VoidTransition.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"
#include "rt/core/WeakRef.h"
#include "rt/log/Log.h"
#include "tk/navigators/View.h"
#include "tk/transitions/SlideViewTransition.h"

#include <algorithm>

namespace os::ui::mvc {

using kernel::event::ActionEvent;
using navigation::Navigation;
using NavigationPtr = std::shared_ptr<Navigation>;

RT_DEFINE_CLASS(Navigator, "os.ui.mvc::Navigator", b)
{
    b.base<tk::ViewNavigator>()
        .implements<INavigator>()
        .property("actionBarMode", &Navigator::actionBarMode, &Navigator::setActionBarMode)
        .property("dataProvider", &Navigator::dataProvider, &Navigator::setDataProvider)
        .property("selectedIndex", &Navigator::selectedIndex, &Navigator::setSelectedIndex)
        .property("selectedView", &Navigator::selectedView, &Navigator::setSelectedView)
        .property("selectedItem", &Navigator::selectedItem, &Navigator::setSelectedItem)
        .property("numViews", &Navigator::numViews)
        .property("views", &Navigator::views)
        .method("getViewIndex", &Navigator::getViewIndex)
        .method("containsView", &Navigator::containsView)
        .method("openView",
                [](Navigator& n, const rt::ValueList& args) {
                    // Arguments a caller by name leaves out are filled in by argumentOr. The
                    // closing methods return nothing, so their wrappers answer an empty value.
                    return n.openView(rt::argumentOr(args, 0), rt::argumentOr(args, 1), rt::argumentOr(args, 2),
                                      rt::argumentOr(args, 3), rt::argumentOr(args, 4));
                })
        .method("setView",
                [](Navigator& n, const rt::ValueList& args) {
                    return n.setView(rt::argumentOr(args, 0), rt::argumentOr(args, 1), rt::argumentOr(args, 2),
                                     rt::argumentOr(args, 3), rt::argumentOr(args, 4));
                })
        .method("closeView",
                [](Navigator& n, const rt::ValueList& args) {
                    n.closeView(rt::argumentOr(args, 0), rt::argumentOr(args, 1));
                    return rt::Value();
                })
        .method("closeOthers",
                [](Navigator& n, const rt::ValueList& args) {
                    n.closeOthers(rt::argumentOr(args, 0), rt::argumentOr(args, 1));
                    return rt::Value();
                })
        .method("closeToFirstView",
                [](Navigator& n, const rt::ValueList& args) {
                    n.closeToFirstView(rt::argumentOr(args, 0));
                    return rt::Value();
                })
        .method("closeAll", [](Navigator& n, const rt::ValueList& args) {
            n.closeAll(rt::argumentOr(args, 0));
            return rt::Value();
        });
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Navigator"));
    return log;
}

tk::ViewTransitionBasePtr transitionOf(const rt::Value& transition)
{
    // Null and a value that is no toolkit transition both end as a null pointer, so the callers
    // need not tell them apart.
    return transition.as<tk::ViewTransitionBase>();
}

// A property read when the object has it, else none.
rt::Value read(const rt::Value& object, const QString& name)
{
    // The class record is asked first, so a name the class does not declare is not read from the
    // object.
    const rt::Object* o = object.objectPtr();
    return o && o->getClass().findProperty(name) ? object.get(name) : rt::Value::null();
}

// Writes the view's property of that name, else its controller's (a
// framework view keeps most of its state in its controller).
void give(const rt::Value& view, const QString& name, const rt::Value& value)
{
    const rt::Object* object = view.objectPtr();
    const rt::PropertyInfo* property = object ? object->getClass().findProperty(name) : nullptr;
    // A property the view declares but does not let be written counts as missing, and the
    // controller is tried instead. When neither has the property the value is dropped without a
    // word.
    if (property && property->writable()) {
        view.set(name, value);
        return;
    }
    const rt::Value controller = read(view, QStringLiteral("controller"));
    if (const rt::Object* c = controller.objectPtr(); c && c->getClass().findProperty(name))
        controller.set(name, value);
}

// The text of a context's key ("" without one); an entry without a key of
// its own answers its context's.
QString keyOf(const rt::Value& context)
{
    // The recursion climbs until a context is no entry. For an entry with key "" around a context
    // whose key is "a", the first call goes on to the context and the second returns "a".
    if (const auto entry = context.as<navigation::INavigation>())
        return entry->key().isEmpty() ? keyOf(entry->context()) : entry->key();
    if (!context.isObject() || !context.has(QStringLiteral("key")))
        return {};
    const rt::Value key = context.get(QStringLiteral("key"));
    // A null key is turned into "" by hand, so it counts as no key and prepare() does not search
    // for it.
    return key.isNullish() ? QString() : key.toString();
}
} // namespace

// The list starts empty and setDataProvider replaces it only with another list, so the other
// methods read m_dataProvider without a null check.
Navigator::Navigator() : m_dataProvider(rt::ArrayList::create()) {}

Navigator::~Navigator() = default;

// --- The list of entries

rt::Value Navigator::dataProvider() const
{
    return rt::toValue(m_dataProvider);
}

void Navigator::setDataProvider(const rt::Value& dataProvider)
{
    // A list is taken as it is and shared with the caller, an array is wrapped in a new list, null
    // gives an empty one. Only the list of entries changes here; the stack is not touched.
    std::shared_ptr<rt::IList> list = dataProvider.as<rt::IList>();
    if (!list) {
        if (const auto array = dataProvider.as<rt::Array>())
            list = rt::ArrayList::create(array);
        else if (dataProvider.isNullish())
            list = rt::ArrayList::create();
        else {
            logger().warn(QStringLiteral("'{0}' is no list of entries: the list stays"), dataProvider.toString());
            return;
        }
    }
    // Assigning the current list again announces nothing. An array gets a new wrapper each time,
    // so assigning the same array twice announces twice.
    if (list == m_dataProvider)
        return;
    const rt::Value old = rt::toValue(m_dataProvider);
    m_dataProvider = list;
    kernel::event::ChangeNotifier::announce(*this, DATA_PROVIDER_CHANGE, old, rt::toValue(list));
}

NavigationPtr Navigator::entryAt(int index) const
{
    // Null for an index outside the list and for an item that is no Navigation. Callers rely on
    // this to pass the -1 of getViewIndex straight in.
    return index >= 0 && index < m_dataProvider->length() ? m_dataProvider->getItemAt(index).as<Navigation>() : nullptr;
}

int Navigator::numViews() const
{
    return m_dataProvider->length();
}

rt::Value Navigator::views() const
{
    // These are the listed entries, not the view components they hold.
    return rt::toValue(m_dataProvider->toArray());
}

int Navigator::getViewIndex(const rt::Value& view) const
{
    // A number is taken as an index already and is not checked against the length; entryAt does
    // that for the callers that look the entry up.
    if (view.isNumber())
        return view.toInt();
    const rt::Object* wanted = view.objectPtr();
    if (!wanted)
        return -1;
    for (int i = 0; i < m_dataProvider->length(); ++i) {
        // Compared by identity, not by content. Both sides are brought to rt::Object pointers
        // first, since an interface pointer to the same object may hold another address.
        const rt::Value named = m_dataProvider->getItemAt(i).get(QStringLiteral("view"));
        if (named.objectPtr() == wanted)
            return i;
        // A component shown in a view made for it.
        if (const auto shown = named.as<tk::SkinnableContainer>();
            shown && shown->numElements() > 0 &&
            dynamic_cast<const rt::Object*>(shown->getElementAt(0).get()) == wanted)
            return i;
    }
    return -1;
}

bool Navigator::containsView(const rt::Value& view) const
{
    return getViewIndex(view) >= 0;
}

NavigationPtr Navigator::entryOf(const tk::View* view) const
{
    return view ? entryAt(getViewIndex(view->toValue())) : nullptr;
}

void Navigator::removeEntry(const NavigationPtr& entry)
{
    if (!entry)
        return;
    // An entry that is no longer listed is passed over, so removing it twice does no harm.
    if (const int index = m_dataProvider->getItemIndex(rt::toValue(entry)); index >= 0)
        m_dataProvider->removeItemAt(index);
}

// --- The stack

std::shared_ptr<tk::View> Navigator::stackedView(const tk::ViewDescriptor& entry)
{
    // stack() pushes finished views in the place of a view class, so until the toolkit has filled
    // in the instance the view is found in viewClass. The result is null when the descriptor holds
    // a real class that has no instance yet.
    return entry.instance ? entry.instance : entry.viewClass.as<tk::View>();
}

int Navigator::stackIndexOf(const tk::View* view) const
{
    const auto& source = navigationStack()->source();
    // Counted from the bottom: 0 is the view stacked first, size - 1 the top.
    for (std::size_t i = 0; i < source.size(); ++i)
        if (stackedView(*source[i]).get() == view)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::shared_ptr<tk::View>> Navigator::stackedViews() const
{
    // A copy, so that callers can close views while they walk through it.
    std::vector<std::shared_ptr<tk::View>> views;
    for (const auto& entry : navigationStack()->source())
        if (auto view = stackedView(*entry))
            views.push_back(std::move(view));
    return views;
}

std::shared_ptr<tk::View> Navigator::viewOf(const rt::Value& view) const
{
    // A view counts as this navigator's own when it is stacked or listed; one that is neither goes
    // on to the lookups below.
    if (auto shown = view.as<tk::View>(); shown && (stackIndexOf(shown.get()) >= 0 || getViewIndex(view) >= 0))
        return shown;
    // Covers an index and a component shown in a wrapper. The entry of a child that has not been
    // opened holds the bare component, which may be no tk::View; then the search goes on.
    const NavigationPtr entry = entryAt(getViewIndex(view));
    if (auto shown = entry ? entry->view().as<tk::View>() : nullptr)
        return shown;
    // Finds a wrapped component whose entry has left the list while its wrapper is still stacked.
    // A wrapper that is not stacked does not count, as wrappers are kept after closing.
    for (const auto& wrapper : m_wrappers)
        if (wrapper->numElements() > 0 &&
            dynamic_cast<const rt::Object*>(wrapper->getElementAt(0).get()) == view.objectPtr())
            return stackIndexOf(wrapper.get()) >= 0 ? wrapper : nullptr;
    return nullptr;
}

int Navigator::selectedIndex() const
{
    // Nothing stores the selection. It is -1 for an empty stack and also when the top view has no
    // entry in the list.
    const auto top = navigationStack()->topView();
    return top ? getViewIndex(rt::toValue(stackedView(*top))) : -1;
}

void Navigator::setSelectedIndex(int index)
{
    // An index without an entry changes nothing.
    if (const NavigationPtr entry = entryAt(index))
        openEntry(entry);
}

rt::Value Navigator::selectedView() const
{
    const auto top = navigationStack()->topView();
    const auto view = top ? stackedView(*top) : nullptr;
    return view ? rt::toValue(view) : rt::Value::null();
}

void Navigator::setSelectedView(const rt::Value& view)
{
    // A listed view is opened again with the data, transition and home of its entry; one that is
    // not listed is opened with none of these. Null is ignored.
    if (const NavigationPtr entry = entryAt(getViewIndex(view)))
        openEntry(entry);
    else if (!view.isNullish())
        openView(view);
}

rt::Value Navigator::selectedItem() const
{
    const auto top = navigationStack()->topView();
    const NavigationPtr entry = top ? entryOf(stackedView(*top).get()) : nullptr;
    return entry ? rt::toValue(entry) : rt::Value::null();
}

void Navigator::setSelectedItem(const rt::Value& item)
{
    // The entry need not be listed yet, as stack() adds it to the list.
    if (const auto entry = item.as<Navigation>())
        openEntry(entry);
}

// --- The toolkit's stack operations

void Navigator::pushView(const rt::Value& viewClass, const rt::Value& data, const rt::Value& context,
                         const rt::Value& transition)
{
    tk::ViewNavigator::pushView(viewClass, data, context, transitionOf(transition));
    // Tells closeStacked that a stack change is waiting for the next commit. Each of these five
    // overrides sets it, and commitProperties clears it.
    m_actionScheduled = true;
}

void Navigator::replaceView(const rt::Value& viewClass, const rt::Value& data, const rt::Value& context,
                            const rt::Value& transition)
{
    tk::ViewNavigator::replaceView(viewClass, data, context, transitionOf(transition));
    m_actionScheduled = true;
}

void Navigator::popView(const rt::Value& transition)
{
    tk::ViewNavigator::popView(transitionOf(transition));
    m_actionScheduled = true;
}

void Navigator::popAll(const rt::Value& transition)
{
    tk::ViewNavigator::popAll(transitionOf(transition));
    m_actionScheduled = true;
}

void Navigator::popToFirstView(const rt::Value& transition)
{
    tk::ViewNavigator::popToFirstView(transitionOf(transition));
    m_actionScheduled = true;
}

// --- Opening

std::shared_ptr<tk::View> Navigator::wrapperFor(const std::shared_ptr<tk::UIComponent>& component)
{
    // A component keeps one wrapper. A second one would take the component out of the first, and
    // the lookups by first element would then miss it.
    for (const auto& wrapper : m_wrappers)
        if (wrapper->numElements() > 0 && wrapper->getElementAt(0) == component)
            return wrapper;
    auto wrapper = rt::make<tk::View>();
    // A covered wrapper has to keep its instance, since the component inside was handed in and is
    // not made again from a class.
    wrapper->setDestructionPolicy(tk::View::NEVER);
    component->setPercentWidth(100);
    component->setPercentHeight(100);
    wrapper->addElement(component);
    // Nothing here takes wrappers out again, so a component that was closed gets the same wrapper
    // when it is reopened.
    m_wrappers.push_back(wrapper);
    return wrapper;
}

std::optional<Navigator::Prepared> Navigator::prepare(const rt::Value& view, const rt::Value& data,
                                                      const rt::Value& context, const rt::Value& transition,
                                                      const rt::Value& home)
{
    // The context may itself be an entry, as it is when openEntry calls. That entry is then used
    // unless a listed one has the same key.
    NavigationPtr entry = context.as<Navigation>();
    rt::ObjectPtr made;
    // A key makes opening repeatable. If an entry with key "a" is listed and holds a view, opening
    // with a context of key "a" takes that entry and its view, and the `view` argument is not
    // used. A matching entry that holds no view does not end the search.
    if (const QString key = keyOf(context); !key.isEmpty()) {
        for (int i = 0; i < m_dataProvider->length() && !made; ++i)
            if (const NavigationPtr listed = entryAt(i); listed && keyOf(rt::toValue(listed)) == key) {
                entry = listed;
                made = listed->view().toObject();
            }
    }
    // A component is created only when the key gave none. When creation fails, nothing is logged
    // here and the caller gets no result.
    const tk::UIComponentPtr component =
        made ? std::dynamic_pointer_cast<tk::UIComponent>(made) : Surface::viewManager()->createComponent(view);
    if (!component) {
        if (made)
            logger().error(QStringLiteral("'{0}' is no component: nothing is opened"), view.toString());
        return std::nullopt;
    }
    // `made` is what openView returns: the component itself, even when a wrapper is what gets
    // stacked.
    if (!made)
        made = component;
    // The stack takes tk::View only, so other components are put into a wrapper.
    std::shared_ptr<tk::View> shown = std::dynamic_pointer_cast<tk::View>(component);
    if (!shown)
        shown = wrapperFor(component);
    const rt::Value shownValue = rt::toValue(shown);

    rt::Value viewContext = context;
    // With an entry, the view is given the context inside it and not the entry. Without one, the
    // entry that already lists this view is used again, so opening a view twice does not list it
    // twice; a new entry is made only when there is none.
    if (entry)
        viewContext = entry->context();
    else if (!(entry = entryOf(shown.get())))
        entry = rt::make<Navigation>(shownValue, toValue(), data, context, transition, home);
    // The entry may have held a bare component or whatever createComponent was given. From here on
    // it names the view that is stacked, which getViewIndex depends on.
    entry->setView(shownValue);
    entry->setTarget(toValue());

    // A reused view gets the new data as well, null included, whereas a null context or home
    // leaves what the view already has.
    shown->setData(data);
    if (!viewContext.isNullish())
        give(shownValue, QStringLiteral("context"), viewContext);
    give(shownValue, QStringLiteral("navigation"), rt::toValue(entry));
    if (!home.isNullish())
        give(shownValue, QStringLiteral("home"), home);
    if (const auto navigatable = shownValue.as<view::INavigatable>()) {
        // The view only fills gaps: a label or icon the entry already carries is kept.
        if (entry->label().isEmpty())
            entry->setLabel(navigatable->label());
        if (entry->icon().isNullish())
            entry->setIcon(navigatable->icon());
    }
    shown->setOwner(self<rt::Object>());
    // Framework items are cacheable: a covered one keeps its instance.
    if (shownValue.as<view::IItem>())
        shown->setDestructionPolicy(tk::View::NEVER);

    // The caller's transition comes first, then the view's own openTransition. If both are missing
    // it stays null.
    rt::Value push = transition;
    if (push.isNullish())
        push = read(shownValue, QStringLiteral("openTransition"));
    return Prepared{shown, made, entry, push};
}

rt::Value Navigator::openView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                              const rt::Value& transition, const rt::Value& home)
{
    // The view gets its data and context right here, before the action runs; only the stacking
    // waits for the view manager.
    const std::optional<Prepared> prepared = prepare(view, data, context, transition, home);
    if (!prepared)
        return rt::Value::null();
    // The action holds the navigator weakly and does nothing once it is gone. The view and the
    // entry are held strongly, so they last until the action has run.
    const auto action = rt::make<kernel::action::Action>(
        rt::Value(rt::Function::of([navigator = rt::WeakRef<Navigator>(this), shown = prepared->shown,
                                    entry = prepared->entry, data, push = prepared->push](const rt::ValueList&) {
            if (const auto self = navigator.lock())
                self->stack(shown, entry, data, push);
            return rt::Value();
        })));
    Surface::viewManager()->execute(action, rt::toValue(prepared->entry));
    return rt::Value(prepared->made);
}

void Navigator::addView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                        const rt::Value& transition, const rt::Value& home)
{
    // Stacks directly, with no action and no return value, where openView goes through the view
    // manager.
    if (const std::optional<Prepared> prepared = prepare(view, data, context, transition, home))
        stack(prepared->shown, prepared->entry, data, prepared->push);
}

void Navigator::removeView(const rt::Value& view, const rt::Value& transition)
{
    // Acts only on a stacked view. One that is merely listed keeps its entry, unlike in closeView.
    if (const auto shown = viewOf(view); shown && stackIndexOf(shown.get()) >= 0)
        closeStacked(shown, transition, true);
}

void Navigator::stack(const std::shared_ptr<tk::View>& view, const NavigationPtr& entry, const rt::Value& data,
                      const rt::Value& transition)
{
    // A view is on the stack at most once through here: when it is already there it is moved to
    // the top instead of being pushed again.
    if (const int index = stackIndexOf(view.get()); index >= 0) {
        auto& source = navigationStack()->source();
        if (index != static_cast<int>(source.size()) - 1) {
            // The views above it move down one place and keep their order: in A, B, C, opening A
            // (index 0) gives B, C, A. A view already on top needs neither the move nor a
            // transition.
            std::rotate(source.begin() + index, source.begin() + index + 1, source.end());
            scheduleChange(transitionOf(transition), defaultPushTransition());
        }
    } else {
        // The finished view goes in as the view class, which stackedView counts on, and the entry
        // goes in as the context.
        pushView(rt::toValue(view), data, rt::toValue(entry), transition);
    }
    if (m_dataProvider->getItemIndex(rt::toValue(entry)) < 0)
        m_dataProvider->addItem(rt::toValue(entry));
    // Sent for every open, also when the view was on top already.
    view->dispatchEvent(rt::makeEvent<ActionEvent>(ViewManager::OPEN, rt::Value::null(), rt::toValue(entry)));
}

rt::Value Navigator::openEntry(const NavigationPtr& entry, bool first)
{
    // The entry is passed as the context, so prepare() works with it and does not make another.
    // The first view takes its transition from VoidTransition::fillIn instead of from the entry
    // directly.
    const rt::Value transition = first ? transition::VoidTransition::fillIn(*entry) : entry->transition();
    return openView(entry->view(), entry->data(), rt::toValue(entry), transition, entry->home());
}

void Navigator::createChildren()
{
    tk::ViewNavigator::createChildren();
    // With the policy "all" each child is opened at once; otherwise the children are only listed
    // and wait to be selected.
    const bool all = creationPolicy() == QStringLiteral("all");
    bool first = true;
    for (const tk::IVisualElementPtr& element : content()) {
        auto component = std::dynamic_pointer_cast<tk::UIComponent>(element);
        if (!component)
            continue;
        // Only the first component child starts visible, and only when no firstView is set.
        // Elements that are no components are skipped and do not count as the first.
        component->setVisible(first && firstView().isNullish());
        first = false;
        const auto entry = rt::make<Navigation>(rt::toValue(component), toValue());
        m_dataProvider->addItem(rt::toValue(entry));
        if (all)
            openEntry(entry);
    }
    if (!firstView().isNullish()) {
        const auto entry = rt::make<Navigation>(firstView(), toValue(), firstViewData());
        // The new entry is not added to the list here; stack() does that when the view is opened.
        openView(firstView(), firstViewData(), rt::toValue(entry), transition::VoidTransition::fillIn(*entry));
    }
    // Children are listed before the firstView, so with children entry 0 is the first of them.
    // Under "all" the later children were opened after it, and opening it again moves it back up.
    if (const NavigationPtr entry = entryAt(0))
        openEntry(entry, true);
}

void Navigator::postConstruct()
{
    // Pushing covers the old view and popping uncovers the one below. A default transition that is
    // no slide is left as it is.
    for (const auto& [transition, mode] : {std::pair{defaultPushTransition(), tk::SlideViewTransition::COVER},
                                           std::pair{defaultPopTransition(), tk::SlideViewTransition::UNCOVER}})
        if (const auto slide = std::dynamic_pointer_cast<tk::SlideViewTransition>(transition))
            slide->setMode(mode);
}

void Navigator::resourcesChanged()
{
    // The modes are set again at each resource change, before the toolkit handles it.
    postConstruct();
    tk::ViewNavigator::resourcesChanged();
}

void Navigator::commitProperties()
{
    // While inactive the whole commit is skipped and m_actionScheduled stays set, so a scheduled
    // change is still known as waiting when the navigator becomes active.
    if (!isActive())
        return;
    tk::ViewNavigator::commitProperties();
    m_actionScheduled = false;
}

void Navigator::activeChanged()
{
    // Read before the base call, so the check below is about the view that was active until then.
    const auto view = activeView();
    tk::ViewNavigator::activeChanged();
    // A navigator selected again shows its view even when another holder took it meanwhile.
    if (isActive() && view && !ViewManager::contains(toValue(), rt::toValue(view))) {
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        addElement(view);
    }
}

void Navigator::updateControlsForView(const std::shared_ptr<tk::View>& view)
{
    // While the action bar is handed over, the toolkit's update of the controls for the view is
    // left out.
    if (!actionBarHanded())
        tk::ViewNavigator::updateControlsForView(view);
}

// --- Closing

void Navigator::closeStacked(const std::shared_ptr<tk::View>& view, const rt::Value& transition, bool unlist)
{
    // The body captures the parameters and locals by reference, so it must run before runClosing
    // returns.
    Surface::viewManager()->runClosing(view.get(), [&] {
        announceClose(view, transition);
        // A "close" listener may have changed the stack meanwhile.
        const int index = stackIndexOf(view.get());
        auto& source = navigationStack()->source();
        if (index >= 0) {
            const bool top = index == static_cast<int>(source.size()) - 1;
            rt::Value pop = transition;
            // The view is asked for its closeTransition only when the caller gave no transition.
            if (pop.isNullish())
                pop = read(rt::toValue(view), QStringLiteral("closeTransition"));
            // The toolkit's own pop is used only when no stack change is waiting. If B was pushed
            // onto A and is closed before the commit, B's descriptor is erased instead and the
            // change is scheduled again, now leading to A.
            if (top && !m_actionScheduled && !viewChangeRequested()) {
                tk::ViewNavigator::popView(transitionOf(pop));
            } else {
                // A covered view leaves without a transition: closing B in A, B, C gives A, C. It
                // lets go of the navigator at once, unless it is still the active view.
                source.erase(source.begin() + index);
                if (top)
                    scheduleChange(transitionOf(pop), defaultPopTransition());
                else if (view != activeView())
                    view->setNavigator(nullptr);
            }
        }
        // Done even when a listener has already taken the view off the stack, so no entry is left
        // behind.
        if (unlist)
            removeEntry(entryOf(view.get()));
    });
}

void Navigator::announceClose(const std::shared_ptr<tk::View>& view, const rt::Value& transition)
{
    // The event carries an entry made just for it, with the view, this navigator and the
    // transition but neither data nor context. The listed entry is not handed out.
    const auto closing =
        rt::make<Navigation>(rt::toValue(view), toValue(), rt::Value::null(), rt::Value::null(), transition);
    view->dispatchEvent(rt::makeEvent<ActionEvent>(ViewManager::CLOSE, rt::toValue(closing)));
}

void Navigator::closeView(const rt::Value& view, const rt::Value& transition)
{
    // Without an argument the view on top is meant; with an empty stack there is none and nothing
    // happens.
    const auto shown = viewOf(view.isNullish() ? selectedView() : view);
    if (!shown)
        return;
    if (stackIndexOf(shown.get()) >= 0) {
        // Without a view the top view is popped and its entry stays listed.
        closeStacked(shown, transition, !view.isNullish());
        return;
    }
    // Listed but not open: the entry leaves the list, the view hears of it.
    Surface::viewManager()->runClosing(shown.get(), [&] {
        announceClose(shown, transition);
        removeEntry(entryOf(shown.get()));
    });
}

void Navigator::closeToFirstView(const rt::Value& transition)
{
    closeOthers(rt::Value::null(), transition);
}

void Navigator::closeOthers(const rt::Value& view, const rt::Value& transition)
{
    const auto kept = viewOf(view.isNullish() ? selectedView() : view);
    if (!kept)
        return;
    // The position is checked again on each turn, because a "close" listener may have closed
    // further views. The entries stay for now, as the loop below clears them in one pass.
    for (const auto& other : stackedViews())
        if (other != kept && stackIndexOf(other.get()) >= 0)
            closeStacked(other, transition, false);
    const NavigationPtr keptEntry = entryOf(kept.get());
    // Runs backwards so that a removal does not shift the items still to be visited: with three
    // entries and the middle one kept, index 2 goes first and then 0.
    for (int i = m_dataProvider->length() - 1; i >= 0; --i)
        if (entryAt(i) != keptEntry)
            m_dataProvider->removeItemAt(i);
    // Needed only when the kept view was covered and now has to appear. If it is the active view
    // already, no change is scheduled; if it was merely listed, it is not opened.
    if (stackIndexOf(kept.get()) >= 0 && navigationStack()->topView()->instance != activeView())
        scheduleChange(transitionOf(transition), defaultPopTransition());
}

void Navigator::closeAll(const rt::Value& transition)
{
    // Collected before popAll empties the stack, since the last loop still needs the views.
    const auto views = stackedViews();
    // All views hear of the closing while they are still stacked; one that a listener has removed
    // meanwhile is skipped.
    for (const auto& view : views)
        if (stackIndexOf(view.get()) >= 0)
            Surface::viewManager()->runClosing(view.get(), [&] { announceClose(view, transition); });
    // The entries stay: an open with the key of one reuses its view.
    tk::ViewNavigator::popAll(transitionOf(transition));
    // The shown view leaves at the next change; the covered ones are out now.
    for (const auto& view : views)
        if (view != activeView())
            view->setNavigator(nullptr);
}

rt::Value Navigator::setView(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                             const rt::Value& transition, const rt::Value& home)
{
    // The top view is popped but its entry stays listed, so an open with the same key can take the
    // same view again. The close comes first and is not undone when the new view cannot be made.
    closeView();
    return openView(view, data, context, transition, home);
}

} // namespace os::ui::mvc
