/*
 * Turns stack operations into view changes. A push or pop edits the stack at once but only
 * requests the change; commitProperties() later compares the top entry with the view shown and
 * swaps them in commitNavigatorAction(). With a transition, the swap stays open across a
 * validation pass and the animation, and ends in completeViewChange(); without one it ends there
 * directly. Requests made while the navigator is inactive or a transition runs stay flagged and
 * are taken up afterwards. The action bar is filled from the active view, with the navigator's own
 * parts as fallbacks.
 */
#include "tk/navigators/ViewNavigator.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Log.h"
#include "tk/controls/ActionBar.h"
#include "tk/core/ComponentFactory.h"
#include "tk/events/ComponentEvent.h"
#include "tk/navigators/View.h"
#include "tk/transitions/SlideViewTransition.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(ViewNavigator, "tk.navigators::ViewNavigator", b)
{
    b.base<ViewNavigatorBase>()
        .property("navigationStack", &ViewNavigator::navigationStack)
        .property("length", &ViewNavigator::length)
        .property("firstView", &ViewNavigator::firstView, &ViewNavigator::setFirstView)
        .property("firstViewData", &ViewNavigator::firstViewData, &ViewNavigator::setFirstViewData)
        .property("actionBar", &ViewNavigator::actionBar)
        .property("title", &ViewNavigator::title, &ViewNavigator::setTitle)
        .property("titleLayout", &ViewNavigator::titleLayout, &ViewNavigator::setTitleLayout)
        .property("navigationLayout", &ViewNavigator::navigationLayout, &ViewNavigator::setNavigationLayout)
        .property("actionLayout", &ViewNavigator::actionLayout, &ViewNavigator::setActionLayout)
        .property("defaultPushTransition", &ViewNavigator::defaultPushTransition,
                  &ViewNavigator::setDefaultPushTransition)
        .property("defaultPopTransition", &ViewNavigator::defaultPopTransition,
                  &ViewNavigator::setDefaultPopTransition);
}

namespace {
const QString ACTION_BAR = QStringLiteral("actionBar");

// The view properties that the action bar (or the skin state) shows.
bool isBarProperty(const QString& name)
{
    // The names must match those the View setters announce; a property left out here would change
    // without the bar being refreshed.
    static const QStringList names = {QStringLiteral("title"),
                                      QStringLiteral("titleContent"),
                                      QStringLiteral("titleLayout"),
                                      QStringLiteral("navigationContent"),
                                      QStringLiteral("navigationLayout"),
                                      QStringLiteral("actionContent"),
                                      QStringLiteral("actionLayout"),
                                      QStringLiteral("actionBarVisible"),
                                      QStringLiteral("overlayControls")};
    return names.contains(name);
}
} // namespace

// The views of the change under way, from its commit to its completion.
struct ViewNavigator::Change {
    // Strong references, because a popped entry has left the stack while its view must last until
    // the transition ends.
    std::shared_ptr<View> startView;
    ViewDescriptorPtr startEntry;
    std::shared_ptr<View> endView;
};

ViewNavigator::ViewNavigator() : m_stack(rt::make<NavigationStack>())
{
    // The default transitions mirror each other: a push slides left, a pop slides right. Both
    // objects are reused for each change that names no transition of its own.
    declareSkinPart(ACTION_BAR);
    auto push = rt::make<SlideViewTransition>();
    push->setDirection(SlideViewTransition::LEFT);
    auto pop = rt::make<SlideViewTransition>();
    pop->setDirection(SlideViewTransition::RIGHT);
    m_defaultPushTransition = push;
    m_defaultPopTransition = pop;
}

ViewNavigator::~ViewNavigator() = default;

std::shared_ptr<ActionBar> ViewNavigator::actionBar() const
{
    // A bar handed in wins over the skin's part. It is held weakly, so once it is destroyed the
    // skin's bar is used again.
    if (auto handed = m_handedBar.lock())
        return handed;
    return partAs<ActionBar>(ACTION_BAR);
}

void ViewNavigator::setActionBar(const std::shared_ptr<ActionBar>& bar)
{
    if (bar == m_handedBar.lock())
        return;
    m_handedBar = bar;
    refreshControls();
}

// --- Stack operations

void ViewNavigator::saveActiveViewData()
{
    // Writes back only while the entry is still stacked and still owns the shown view; a removed
    // entry will not be reopened, so its data is of no use.
    if (m_activeView && m_activeEntry && m_activeEntry->instance == m_activeView && m_stack->contains(m_activeEntry))
        m_activeEntry->data = m_activeView->data();
}

void ViewNavigator::scheduleChange(const ViewTransitionBasePtr& transition, const ViewTransitionBasePtr& fallback)
{
    // The last request before the commit decides the transition. Pushing A and then B in one turn
    // gives a single change straight to B with B's transition; A stays in the stack without an
    // instance until a pop brings it to the top.
    m_pendingTransition = transition ? transition : fallback;
    setViewChangeRequested(true);
}

void ViewNavigator::setViewChangeRequested(bool requested)
{
    m_viewChangeRequested = requested;
    if (requested)
        invalidateProperties();
}

void ViewNavigator::pushView(const rt::Value& viewClass, const rt::Value& data, const rt::Value& context,
                             const ViewTransitionBasePtr& transition)
{
    // A null class is ignored before anything is saved or scheduled.
    if (viewClass.isNullish())
        return;
    saveActiveViewData();
    m_stack->pushView(viewClass, data, context);
    scheduleChange(transition, m_defaultPushTransition);
}

void ViewNavigator::replaceView(const rt::Value& viewClass, const rt::Value& data, const rt::Value& context,
                                const ViewTransitionBasePtr& transition)
{
    if (viewClass.isNullish())
        return;
    // On an empty stack this pop does nothing, so replacing then acts like a push. The old view's
    // data is not saved here, since its entry leaves the stack.
    m_stack->popView();
    m_stack->pushView(viewClass, data, context);
    scheduleChange(transition, m_defaultPushTransition);
}

void ViewNavigator::popView(const ViewTransitionBasePtr& transition)
{
    if (m_stack->empty())
        return;
    // Popping the last entry is allowed and leads to a change that ends with no view.
    m_stack->popView();
    scheduleChange(transition, m_defaultPopTransition);
}

void ViewNavigator::popAll(const ViewTransitionBasePtr& transition)
{
    if (m_stack->empty())
        return;
    m_stack->clear();
    scheduleChange(transition, m_defaultPopTransition);
}

void ViewNavigator::popToFirstView(const ViewTransitionBasePtr& transition)
{
    // With one entry or none the stack would not change, so no change is requested.
    if (m_stack->length() <= 1)
        return;
    m_stack->popToFirstView();
    scheduleChange(transition, m_defaultPopTransition);
}

// --- Committing a change

void ViewNavigator::commitProperties()
{
    ViewNavigatorBase::commitProperties();
    if (!m_firstCommitDone) {
        // Set once and for good, so emptying the stack later with popAll() does not bring the
        // first view back.
        m_firstCommitDone = true;
        openFirstView();
    }
    // When the navigator is inactive or a transition is running the flag stays set;
    // activeChanged() or completeViewChange() then invalidates the properties again.
    if (m_viewChangeRequested && isActive() && !m_transition)
        commitNavigatorAction();
}

void ViewNavigator::openFirstView()
{
    // Views pushed before the first commit take precedence over the first view.
    if (m_stack->empty() && !m_firstView.isNullish()) {
        m_stack->pushView(m_firstView, m_firstViewData);
        // The flag is set directly, without another invalidation, because commitProperties() tests
        // it right after this call.
        m_viewChangeRequested = true;
    }
}

void ViewNavigator::activeChanged()
{
    // Losing activity deactivates the view at once. Gaining it runs a waiting change first if
    // there is one; during a transition the new view is left to completeViewChange(), which
    // activates it at the end.
    if (!isActive()) {
        if (m_activeView)
            m_activeView->setActive(false);
        return;
    }
    if (m_viewChangeRequested)
        invalidateProperties();
    else if (m_activeView && !m_transition)
        m_activeView->setActive(true);
}

// Returns null, after a warning, when the factory yields no component; the change then goes on
// with no end view.
std::shared_ptr<View> ViewNavigator::createViewInstance(const ViewDescriptorPtr& entry)
{
    const UIComponentPtr component = ComponentFactory::create(entry->viewClass);
    if (!component) {
        rt::Log::getLogger(QStringLiteral("tk.ViewNavigator"))
            .warn(QStringLiteral("No view could be made of {0}."), entry->viewClass.toString());
        return nullptr;
    }
    auto view = std::dynamic_pointer_cast<View>(component);
    if (!view) {
        // A plain component is shown in a full-size view of its own.
        view = rt::make<View>();
        // Under the default policy a covering push would drop this wrapper and the component
        // inside it, and coming back would build a new component.
        view->setDestructionPolicy(View::NEVER);
        component->setPercentWidth(100);
        component->setPercentHeight(100);
        view->addElement(component);
    }
    // The data is in place before the view is attached and activated. For a wrapped component it
    // goes to the wrapper, not to the component.
    view->setData(entry->data);
    return view;
}

void ViewNavigator::attachView(const std::shared_ptr<View>& view)
{
    view->setNavigator(self<ViewNavigator>());
    // NaN means the size was not set. The view fills the navigator only on an axis with neither an
    // explicit nor a percent size, so a width of 300 is kept while an unset height becomes 100
    // percent.
    if (std::isnan(view->explicitWidth()) && std::isnan(view->percentWidth()))
        view->setPercentWidth(100);
    if (std::isnan(view->explicitHeight()) && std::isnan(view->percentHeight()))
        view->setPercentHeight(100);
    view->setVisible(true);
    // The check avoids adding a view that is already an element. A kept view was removed when it
    // was covered, so it is added again here.
    if (getElementIndex(view) < 0)
        addElement(view);
    view->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                           rt::Listener(this, &ViewNavigator::activeViewPropertyChanged));
}

void ViewNavigator::commitNavigatorAction()
{
    // Cleared before any view code runs, so a push made by a listener during this commit sets it
    // anew and gets a change of its own.
    m_viewChangeRequested = false;
    const ViewTransitionBasePtr transition = std::move(m_pendingTransition);
    m_pendingTransition.reset();
    const ViewDescriptorPtr endEntry = m_stack->topView();
    // A push undone by a pop before the commit leaves the same entry on top: nothing is swapped
    // and no completion event is raised.
    if (endEntry == m_activeEntry && (!endEntry || endEntry->instance == m_activeView))
        return;

    auto change = std::make_unique<Change>();
    change->startView = m_activeView;
    change->startEntry = m_activeEntry;
    if (const auto& start = change->startView) {
        // Read again although pushView() saved it, because the view may have changed its data
        // between the push and this commit. It happens before deactivation, so later edits by a
        // "viewDeactivate" listener are not included.
        if (change->startEntry && m_stack->contains(change->startEntry))
            change->startEntry->data = start->data();
        start->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                   rt::Listener(this, &ViewNavigator::activeViewPropertyChanged));
        start->setActive(false);
    }
    // An entry without an instance is new, or its view was dropped while covered; either way the
    // view is built from the entry's data.
    if (endEntry && !endEntry->instance)
        endEntry->instance = createViewInstance(endEntry);
    change->endView = endEntry ? endEntry->instance : nullptr;
    if (change->endView)
        attachView(change->endView);
    m_activeView = change->endView;
    m_activeEntry = endEntry;
    m_change = std::move(change);
    // Called once the new view and entry are in place. The start view is still an element at this
    // point and leaves only in completeViewChange().
    refreshControls();
    invalidateSkinState();

    // Needs two different views, so the first view to open and a popAll() switch without
    // animation.
    const bool animated =
        transition && m_change->startView && m_change->endView && m_change->startView != m_change->endView;
    if (!animated) {
        completeViewChange();
        return;
    }
    // While this is set, commitProperties() starts no further change.
    m_transition = transition;
    transition->setNavigator(self<ViewNavigator>());
    transition->setStartView(m_change->startView);
    transition->setEndView(m_change->endView);
    transition->captureStartValues();
    // The end values need the new view measured and laid out: the rest of the
    // transition waits for this validation to finish.
    addEventListener(ComponentEvent::UPDATE_COMPLETE, rt::Listener(this, &ViewNavigator::playTransition));
    // Asks for a validation pass, so that the update event awaited above does come.
    invalidateDisplayList();
}

void ViewNavigator::playTransition(const rt::EventPtr& event)
{
    // Only the navigator's own update counts, not one raised by another object.
    if (event->targetObject() != this)
        return;
    // One call per change: the event comes again with later validations, which must not restart
    // the transition.
    removeEventListener(ComponentEvent::UPDATE_COMPLETE, rt::Listener(this, &ViewNavigator::playTransition));
    // The local pointer keeps the transition alive if it ends inside play(), where
    // transitionEnded() resets the member.
    const ViewTransitionBasePtr transition = m_transition;
    if (!transition)
        return;
    transition->captureEndValues();
    transition->prepareForPlay();
    // Added before play(), so an end raised at once is still heard.
    transition->addEventListener(ViewTransitionBase::TRANSITION_END,
                                 rt::Listener(this, &ViewNavigator::transitionEnded));
    transition->play();
}

void ViewNavigator::transitionEnded(const rt::EventPtr& event)
{
    // The default transitions are used again, so the listener has to come off after each run.
    if (auto* transition = dynamic_cast<ViewTransitionBase*>(event->targetObject()))
        transition->removeEventListener(ViewTransitionBase::TRANSITION_END,
                                        rt::Listener(this, &ViewNavigator::transitionEnded));
    // Reset before completion, so that a request that waited for the transition can be committed.
    m_transition.reset();
    completeViewChange();
}

void ViewNavigator::completeViewChange()
{
    // Moving the change out makes a second call find nothing and return.
    const std::unique_ptr<Change> change = std::move(m_change);
    if (!change)
        return;
    if (const auto& start = change->startView; start && start != change->endView) {
        if (getElementIndex(start) >= 0)
            removeElement(start);
        // Three outcomes for the old view: one whose entry was popped loses its navigator; a
        // covered one gives up its instance and is rebuilt later from the entry's data; a covered
        // one with policy "never" keeps its instance.
        const bool stacked = change->startEntry && m_stack->contains(change->startEntry);
        if (!stacked)
            start->setNavigator(nullptr);
        else if (start->destructionPolicy() != View::NEVER)
            change->startEntry->instance.reset();
    }
    // A view that another change replaced meanwhile is not activated.
    if (change->endView && change->endView == m_activeView && isActive())
        change->endView->setActive(true);
    // Raised after activation, so listeners find the new view already active if the navigator is.
    dispatchEvent(rt::makeEvent<ComponentEvent>(VIEW_CHANGE_COMPLETE));
    // Picks up a push or pop made during the transition, whose own invalidation found the
    // transition still running.
    if (m_viewChangeRequested)
        invalidateProperties();
}

// --- The action bar

void ViewNavigator::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    ViewNavigatorBase::partAdded(partName, instance);
    // The skin may bring its bar after a view is already shown, so the bar is filled on arrival.
    if (partName == ACTION_BAR)
        refreshControls();
}

void ViewNavigator::activeViewPropertyChanged(const rt::EventPtr& event)
{
    const auto* change = dynamic_cast<const rt::PropertyChangeEvent*>(event.get());
    // Property changes of other targets are ignored, as are view properties that the bar does not
    // show, such as "data".
    if (!change || event->targetObject() != m_activeView.get() || !isBarProperty(change->property.toString()))
        return;
    refreshControls();
    invalidateSkinState();
}

void ViewNavigator::updateControlsForView(const std::shared_ptr<View>& view)
{
    const auto bar = actionBar();
    if (!bar)
        return;
    // The fallback is chosen for each part separately. An empty list counts as not given, so a
    // view cannot blank out the navigator's content by setting an empty one.
    const auto content = [](const std::vector<IVisualElementPtr>& own, const std::vector<IVisualElementPtr>& fallback) {
        return own.empty() ? fallback : own;
    };
    const auto layout = [](const LayoutBasePtr& own, const LayoutBasePtr& fallback) { return own ? own : fallback; };
    const QString viewTitle = view ? view->title() : QString();
    // With the navigator titled "Home", a view with an empty title shows "Home" and a view titled
    // "Details" shows "Details".
    bar->setTitle(viewTitle.isEmpty() ? m_title : viewTitle);
    bar->setTitleContent(content(view ? view->titleContent() : std::vector<IVisualElementPtr>{}, m_titleContent));
    bar->setTitleLayout(layout(view ? view->titleLayout() : nullptr, m_titleLayout));
    bar->setNavigationContent(
        content(view ? view->navigationContent() : std::vector<IVisualElementPtr>{}, m_navigationContent));
    bar->setNavigationLayout(layout(view ? view->navigationLayout() : nullptr, m_navigationLayout));
    bar->setActionContent(content(view ? view->actionContent() : std::vector<IVisualElementPtr>{}, m_actionContent));
    bar->setActionLayout(layout(view ? view->actionLayout() : nullptr, m_actionLayout));
    const bool shown = view && view->actionBarVisible();
    bar->setVisible(shown);
    // Leaving the layout as well gives the hidden bar's space back; without a view the bar is
    // hidden too.
    bar->setIncludeInLayout(shown);
}

void ViewNavigator::setTitle(const QString& title)
{
    // The navigator's own parts are stored and the bar refreshed without comparing with the old
    // value or announcing a change. They become visible only where the active view leaves that
    // part empty.
    m_title = title;
    refreshControls();
}

void ViewNavigator::setTitleContent(const std::vector<IVisualElementPtr>& content)
{
    m_titleContent = content;
    refreshControls();
}

void ViewNavigator::setTitleLayout(const LayoutBasePtr& layout)
{
    m_titleLayout = layout;
    refreshControls();
}

void ViewNavigator::setNavigationContent(const std::vector<IVisualElementPtr>& content)
{
    m_navigationContent = content;
    refreshControls();
}

void ViewNavigator::setNavigationLayout(const LayoutBasePtr& layout)
{
    // Chosen independently of the content: a view with navigation content but no layout has its
    // content arranged by this one.
    m_navigationLayout = layout;
    refreshControls();
}

void ViewNavigator::setActionContent(const std::vector<IVisualElementPtr>& content)
{
    // Stays in reserve while the active view has action content of its own, and shows again with a
    // view that has none.
    m_actionContent = content;
    refreshControls();
}

void ViewNavigator::setActionLayout(const LayoutBasePtr& layout)
{
    m_actionLayout = layout;
    refreshControls();
}

} // namespace tk
