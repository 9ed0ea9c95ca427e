/*
 * Gives display objects a deferred life cycle of commit, measure and display list passes, and adds
 * layout bounds, view states and styles. Setters store a value and raise flags; the validate
 * methods clear a flag before calling its overridable hook, so a hook can ask for another round.
 * Requests made before the tree is live stay in the flags and are queued once it reaches a stage
 * or its root is initialised. Changes in measured size travel up by invalidating the parent, while
 * actual sizes arrive through setActualSize. Style lookups are cached per component until the
 * StyleManager's shared generation changes.
 */
#include "tk/core/UIComponent.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Log.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/effects/Effect.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/EffectEvent.h"
#include "tk/events/StateChangeEvent.h"
#include "tk/states/State.h"
#include "tk/states/Transition.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

#include <array>
#include <utility>

namespace tk {

// Properties listed with a getter alone, such as baselinePosition and parentDocument, have no
// setter in this table. The four object links at the end go through lambdas, because a null
// pointer has to be answered before self() can be called on it.
RT_DEFINE_CLASS(UIComponent, "tk.core::UIComponent", b)
{
    b.base<DisplayObjectContainer>()
        .implements<ILayoutElement>()
        .implements<IVisualElement>()
        .implements<IStyleClient>()
        .property("explicitWidth", &UIComponent::explicitWidth, &UIComponent::setExplicitWidth)
        .property("explicitHeight", &UIComponent::explicitHeight, &UIComponent::setExplicitHeight)
        .property("percentWidth", &UIComponent::percentWidth, &UIComponent::setPercentWidth)
        .property("percentHeight", &UIComponent::percentHeight, &UIComponent::setPercentHeight)
        .property("minWidth", &UIComponent::minWidth, &UIComponent::setMinWidth)
        .property("minHeight", &UIComponent::minHeight, &UIComponent::setMinHeight)
        .property("maxWidth", &UIComponent::maxWidth, &UIComponent::setMaxWidth)
        .property("maxHeight", &UIComponent::maxHeight, &UIComponent::setMaxHeight)
        .property("measuredWidth", &UIComponent::measuredWidth, &UIComponent::setMeasuredWidth)
        .property("measuredHeight", &UIComponent::measuredHeight, &UIComponent::setMeasuredHeight)
        .property("measuredMinWidth", &UIComponent::measuredMinWidth, &UIComponent::setMeasuredMinWidth)
        .property("measuredMinHeight", &UIComponent::measuredMinHeight, &UIComponent::setMeasuredMinHeight)
        .property("includeInLayout", &UIComponent::includeInLayout, &UIComponent::setIncludeInLayout)
        .property("left", &UIComponent::left, &UIComponent::setLeft)
        .property("right", &UIComponent::right, &UIComponent::setRight)
        .property("top", &UIComponent::top, &UIComponent::setTop)
        .property("bottom", &UIComponent::bottom, &UIComponent::setBottom)
        .property("horizontalCenter", &UIComponent::horizontalCenter, &UIComponent::setHorizontalCenter)
        .property("verticalCenter", &UIComponent::verticalCenter, &UIComponent::setVerticalCenter)
        .property("baseline", &UIComponent::baseline, &UIComponent::setBaseline)
        .property("baselinePosition", &UIComponent::baselinePosition)
        .property("depth", &UIComponent::depth, &UIComponent::setDepth)
        .property("enabled", &UIComponent::enabled, &UIComponent::setEnabled)
        .property("focusEnabled", &UIComponent::focusEnabled, &UIComponent::setFocusEnabled)
        .property("isPopUp", &UIComponent::isPopUp, &UIComponent::setIsPopUp)
        .property("contextMenu", &UIComponent::contextMenu, &UIComponent::setContextMenu)
        .property("initialized", [](const UIComponent& c) { return c.initialized(); })
        .property("processedDescriptors", &UIComponent::processedDescriptors)
        .property("currentState", &UIComponent::currentState, &UIComponent::setCurrentStateName)
        .property("styleName", &UIComponent::styleName, &UIComponent::setStyleName)
        .property("creationPolicy", &UIComponent::creationPolicy, &UIComponent::setCreationPolicy)
        .property("destructionPolicy", &UIComponent::destructionPolicy, &UIComponent::setDestructionPolicy)
        .property("moduleFactory", &UIComponent::moduleFactory, &UIComponent::setModuleFactory)
        .property("owner", [](const UIComponent& c) { return c.owner() ? c.owner()->self() : nullptr; })
        .property("document", [](const UIComponent& c) { return c.document() ? c.document()->self() : nullptr; })
        .property("parentDocument",
                  [](const UIComponent& c) { return c.parentDocument() ? c.parentDocument()->self() : nullptr; })
        .property("parentApplication",
                  [](const UIComponent& c) { return c.parentApplication() ? c.parentApplication()->self() : nullptr; });
}

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Null both for an object without a parent and for one whose parent is the stage root or a plain
// container. Callers that must tell these apart look at parent() as well.
UIComponent* componentParent(const DisplayObject& object)
{
    return dynamic_cast<UIComponent*>(object.parent());
}
} // namespace

// Side storage for the seven edge, centre and baseline constraints, allocated when the first one
// is set. values holds what the caller gave and offsets the number parsed from it, NaN until set.
// The Constraint enumerators index both arrays, so they must stay within 0 to 6.
struct UIComponent::Constraints {
    std::array<rt::Value, 7> values;
    std::array<double, 7> offsets;
    Constraints() { offsets.fill(NaN); }
};

UIComponent::UIComponent() = default;

UIComponent::~UIComponent() = default;

// --- Life cycle

void UIComponent::initialize()
{
    // One flag stops a second run after completion, the other stops re-entry from a preinitialize
    // listener or from createChildren.
    if (m_processedDescriptors || m_initializing)
        return;
    // While this is set, a parentless component counts as live, so requests from its children are
    // queued at once. After it is cleared below, requests merely raise flags until
    // initializationComplete, and queueFlaggedSubtree picks them up at the end.
    m_initializing = true;
    dispatchIfListened(ComponentEvent::PREINITIALIZE);
    resourcesChanged();
    createChildren();
    childrenCreated();
    m_initializing = false;
    // The first state is shown unless another was asked for.
    if (!m_currentStateChanged && m_currentState.isEmpty() && !m_states.empty()) {
        m_requestedState = m_states.front()->name();
        m_currentStateChanged = true;
    }
    // The state is applied after the children exist, because its changes may concern them, and
    // before the initialize event, so that listeners find the first state in place.
    if (m_currentStateChanged)
        commitCurrentState();
    initializationComplete();
    // A parentless component is a root of its own: what its children asked
    // for before it was initialised is validated now.
    if (!parent())
        queueFlaggedSubtree();
}

bool UIComponent::isLive() const
{
    // Off stage, the topmost ancestor decides: it must be a component that is initialised or
    // initialising. A tree that hangs off stage under a plain container is therefore not live,
    // even if the components in it are initialised.
    if (stage())
        return true;
    const DisplayObject* top = this;
    while (top->parent())
        top = top->parent();
    const auto* root = dynamic_cast<const UIComponent*>(top);
    return root && (root->m_processedDescriptors || root->m_initializing);
}

void UIComponent::queueFlaggedSubtree()
{
    // Goes to the manager directly, since the invalidate methods return early when a flag is
    // already up. The lambda receives itself as a parameter in order to recurse, and it descends
    // through plain containers to reach the components below them.
    LayoutManager& manager = LayoutManager::getInstance();
    const auto queue = [&manager](DisplayObject* object, const auto& self) -> void {
        if (auto* c = dynamic_cast<UIComponent*>(object)) {
            if (c->m_invalidPropertiesFlag)
                manager.invalidateProperties(c);
            if (c->m_invalidSizeFlag)
                manager.invalidateSize(c);
            if (c->m_invalidDisplayListFlag)
                manager.invalidateDisplayList(c);
        }
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(object))
            for (const auto& child : container->children())
                self(child.get(), self);
    };
    queue(this, queue);
}

void UIComponent::childrenCreated()
{
    // Asks for a first round of the three passes, so a new component is committed, measured and
    // laid out even if no setter was called.
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::initializationComplete()
{
    // Set before the event goes out: a listener that changes the state then has it committed at
    // once instead of left waiting for initialize().
    m_processedDescriptors = true;
    dispatchIfListened(ComponentEvent::INITIALIZE);
}

void UIComponent::initialized(const rt::Value& document, const QString& id)
{
    // A value that is not an object leaves the present document in place, just as an empty id
    // leaves the present id.
    if (const auto object = document.toObject())
        m_document = object;
    if (!id.isEmpty())
        setId(id);
}

// --- Invalidation

void UIComponent::invalidateProperties()
{
    // A raised flag means the request is already queued, or waits for the tree to become live.
    // Repeated calls therefore cost no more than this test.
    if (m_invalidPropertiesFlag)
        return;
    m_invalidPropertiesFlag = true;
    // When the tree is not live the flag is the sole record of the request. initialize, childAdded
    // and stageChanged hand such flags to the manager later.
    if (isLive())
        LayoutManager::getInstance().invalidateProperties(this);
}

void UIComponent::invalidateSize()
{
    if (m_invalidSizeFlag)
        return;
    m_invalidSizeFlag = true;
    if (isLive())
        LayoutManager::getInstance().invalidateSize(this);
}

void UIComponent::invalidateDisplayList()
{
    if (m_invalidDisplayListFlag)
        return;
    m_invalidDisplayListFlag = true;
    if (isLive())
        LayoutManager::getInstance().invalidateDisplayList(this);
}

void UIComponent::invalidate(Invalidations what)
{
    if (what & Invalidation::Properties)
        invalidateProperties();
    if (what & Invalidation::Size)
        invalidateSize();
    if (what & Invalidation::DisplayList)
        invalidateDisplayList();
    if (what & Invalidation::ParentLayout)
        invalidateParentSizeAndDisplayList();
    if (what & Invalidation::Paint)
        invalidatePaint();
}

void UIComponent::invalidateParentSizeAndDisplayList()
{
    if (!m_includeInLayout)
        return;
    // Under a plain container other than the stage root neither branch applies, so nothing is
    // asked for: no component lays this one out.
    if (UIComponent* p = componentParent(*this)) {
        p->invalidateSize();
        p->invalidateDisplayList();
    } else if (!parent() || dynamic_cast<StageRoot*>(parent())) {
        // Nobody lays a root out: it sizes itself after measuring.
        invalidateSize();
    }
}

void UIComponent::validateProperties()
{
    if (!m_invalidPropertiesFlag)
        return;
    // Cleared first: a commit that invalidates again is validated again.
    m_invalidPropertiesFlag = false;
    // Marks the component for the updateComplete event that follows once the passes are through.
    // The other two validations raise the same mark, so one event covers the three.
    m_updateCompletePending = true;
    commitProperties();
}

void UIComponent::validateSize(bool recursive)
{
    // Children go first because measure() of a container reads the measured sizes of its children.
    // The walk covers direct component children, and each of them repeats it for its own.
    if (recursive)
        for (const auto& child : children())
            if (auto* c = dynamic_cast<UIComponent*>(child.get()))
                c->validateSize(true);
    if (!m_invalidSizeFlag)
        return;
    m_invalidSizeFlag = false;
    m_updateCompletePending = true;

    // Measuring climbs just as far as results change: a parent is asked to measure again when this
    // size differs from the last one. A component without a component parent sizes itself even if
    // nothing changed, since its percent size depends on the stage rather than on measuring.
    const bool changed = remeasure();
    if (!componentParent(*this))
        sizeAsRoot();
    else if (changed)
        invalidateParentSizeAndDisplayList();
}

bool UIComponent::remeasure()
{
    // Both sizes explicit: nothing to measure.
    if (!std::isnan(m_explicitWidth) && !std::isnan(m_explicitHeight))
        return false;
    // The old values already had the limits applied, so the comparison at the end is between
    // limited sizes. With a minimum of 50, a measured width that grows from 40 to 45 is 50 both
    // times and does not disturb the parent.
    const double oldW = m_measuredWidth;
    const double oldH = m_measuredHeight;
    const double oldMinW = m_measuredMinWidth;
    const double oldMinH = m_measuredMinHeight;
    measure();
    if (!std::isnan(m_explicitMinWidth) && m_measuredWidth < m_explicitMinWidth)
        m_measuredWidth = m_explicitMinWidth;
    // The maximum comes after the minimum and wins when they cross: 70 with a minimum of 80
    // becomes 80, and a maximum of 60 then makes it 60.
    if (!std::isnan(m_explicitMaxWidth) && m_measuredWidth > m_explicitMaxWidth)
        m_measuredWidth = m_explicitMaxWidth;
    if (!std::isnan(m_explicitMinHeight) && m_measuredHeight < m_explicitMinHeight)
        m_measuredHeight = m_explicitMinHeight;
    if (!std::isnan(m_explicitMaxHeight) && m_measuredHeight > m_explicitMaxHeight)
        m_measuredHeight = m_explicitMaxHeight;
    // A measure() override must leave real numbers here. NaN differs from itself, so it would
    // count as a change on each run and keep asking the parent to measure.
    return oldW != m_measuredWidth || oldH != m_measuredHeight || oldMinW != m_measuredMinWidth ||
           oldMinH != m_measuredMinHeight;
}

void UIComponent::sizeAsRoot()
{
    double w = getExplicitOrMeasuredWidth();
    double h = getExplicitOrMeasuredHeight();
    // Percent sizes are worked out here only against the stage, and are capped at 100. On a stage
    // 360 units wide, 50 gives 180 and 150 gives 360, before the component's own limits apply.
    if (auto* stageParent = dynamic_cast<StageRoot*>(parent())) {
        if (!std::isnan(m_percentWidth))
            w = std::clamp(stageParent->stageWidth() * std::min(m_percentWidth, 100.0) / 100, minWidth(), maxWidth());
        if (!std::isnan(m_percentHeight))
            h = std::clamp(stageParent->stageHeight() * std::min(m_percentHeight, 100.0) / 100, minHeight(),
                           maxHeight());
    }
    setActualSize(w, h);
}

void UIComponent::validateDisplayList()
{
    if (!m_invalidDisplayListFlag)
        return;
    m_invalidDisplayListFlag = false;
    m_updateCompletePending = true;
    // The hook gets the actual size, which may differ from the measured one when a layout has
    // stretched or shrunk the component.
    updateDisplayList(width(), height());
}

void UIComponent::validateNow()
{
    LayoutManager::getInstance().validateClient(this);
}

void UIComponent::callLater(std::function<void()> task)
{
    LayoutManager::getInstance().callLater(this, std::move(task));
}

void UIComponent::commitProperties() {}

void UIComponent::measure()
{
    // The base result is 0 x 0, which remeasure then raises to explicit minimums. An override that
    // skips this reset has to set the four values itself, or the last round's numbers stay.
    m_measuredWidth = 0;
    m_measuredHeight = 0;
    m_measuredMinWidth = 0;
    m_measuredMinHeight = 0;
}

void UIComponent::updateDisplayList(double /*unscaledWidth*/, double /*unscaledHeight*/) {}

// --- Tree changes

void UIComponent::childAdded(DisplayObject* child)
{
    // Inherited styles depend on the place in the tree, so values cached under the former parent
    // must not be served again.
    StyleManager::bumpGeneration();
    if (auto* c = dynamic_cast<UIComponent*>(child)) {
        // The document is handed down before initialize() runs, so the child's createChildren can
        // already rely on it. A child that has a living document of its own keeps it.
        if (c->m_document.expired() && !m_document.expired())
            c->m_document = m_document;
        if (!c->processedDescriptors()) {
            c->initialize();
        } else {
            // An initialised child may inherit other styles here, so it measures and lays out
            // again; the empty name stands for no particular style.
            c->styleChanged({});
            // Requests made in a tree that nobody validated wait no longer.
            if (!c->stage() && c->isLive())
                c->queueFlaggedSubtree();
        }
    }
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::childRemoved(DisplayObject* /*child*/)
{
    // The child that leaves may have cached styles inherited from here, and the remaining children
    // close the gap in the next layout.
    StyleManager::bumpGeneration();
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::stageChanged(StageRoot* oldStage)
{
    // Acts just on the step from no stage to a stage. Leaving a stage, or moving straight from one
    // to another, queues nothing here.
    if (!stage() || oldStage)
        return;
    // Components under a plain container start their life cycle on stage.
    if (!m_processedDescriptors && !componentParent(*this))
        initialize();
    // Requests made off stage wait for the stage to run (each component of
    // the subtree gets here on its own).
    LayoutManager& manager = LayoutManager::getInstance();
    // The flag is already up, so invalidateProperties() would return early; the manager has to be
    // told directly.
    if (m_invalidPropertiesFlag)
        manager.invalidateProperties(this);
    if (m_invalidSizeFlag)
        manager.invalidateSize(this);
    if (m_invalidDisplayListFlag)
        manager.invalidateDisplayList(this);
}

void UIComponent::transformChanged()
{
    // Rotation and scale change the box the component takes up in its parent although its own
    // width and height stay the same.
    invalidateParentSizeAndDisplayList();
}

bool UIComponent::hitTestLocal(const QPointF& local) const
{
    // Components answer their whole box, transparent parts included.
    if (QRectF(0, 0, width(), height()).contains(local))
        return true;
    // Points outside the box fall to the display object's own test, so the box widens that test
    // and does not replace it.
    return DisplayObject::hitTestLocal(local);
}

// --- Sizes

void UIComponent::setWidth(double width)
{
    // The explicit width makes the value last through later measuring. The actual width is set
    // right away as well, so width() answers the new value before the next validation.
    setExplicitWidth(width);
    if (this->width() != width)
        setActualSize(width, height());
}

void UIComponent::setHeight(double height)
{
    setExplicitHeight(height);
    if (this->height() != height)
        setActualSize(width(), height);
}

// NaN stands for unset, which is why the comparison treats two NaNs as equal: unsetting twice asks
// for no new layout. Passing NaN leaves a percent width in place.
void UIComponent::setExplicitWidth(double width)
{
    // An explicit size replaces a percent one.
    if (assign(m_explicitWidth, width, Invalidation::Size | Invalidation::ParentLayout, Equality::NativeNaNEqual) &&
        !std::isnan(width))
        m_percentWidth = NaN;
}

void UIComponent::setExplicitHeight(double height)
{
    // An explicit size replaces a percent one.
    if (assign(m_explicitHeight, height, Invalidation::Size | Invalidation::ParentLayout, Equality::NativeNaNEqual) &&
        !std::isnan(height))
        m_percentHeight = NaN;
}

// Percent and explicit width replace one another: setting 50 percent drops an explicit 200, and
// setting 200 drops the 50 percent. Passing NaN clears the percent and touches nothing else.
void UIComponent::setPercentWidth(double percent)
{
    if (assign(m_percentWidth, percent, Invalidation::ParentLayout, Equality::NativeNaNEqual) && !std::isnan(percent))
        m_explicitWidth = NaN;
}

void UIComponent::setPercentHeight(double percent)
{
    if (assign(m_percentHeight, percent, Invalidation::ParentLayout, Equality::NativeNaNEqual) && !std::isnan(percent))
        m_explicitHeight = NaN;
}

double UIComponent::minWidth() const
{
    // Minimums fall back to what measure() found, unlike maximums, which fall back to a constant.
    return std::isnan(m_explicitMinWidth) ? m_measuredMinWidth : m_explicitMinWidth;
}

double UIComponent::minHeight() const
{
    return std::isnan(m_explicitMinHeight) ? m_measuredMinHeight : m_explicitMinHeight;
}

double UIComponent::maxWidth() const
{
    return std::isnan(m_explicitMaxWidth) ? DEFAULT_MAX_WIDTH : m_explicitMaxWidth;
}

double UIComponent::maxHeight() const
{
    return std::isnan(m_explicitMaxHeight) ? DEFAULT_MAX_HEIGHT : m_explicitMaxHeight;
}

// Writes the four limit setters with one body. A new limit needs a fresh measure, because
// remeasure applies limits to the measured size, and a new parent layout, because the bounds
// reported to it change. NaN removes a limit.
#define TK_LIMIT_SETTER(Setter, member)                                                                                \
    void UIComponent::Setter(double value)                                                                             \
    {                                                                                                                  \
        assign(member, value, Invalidation::Size | Invalidation::ParentLayout, Equality::NativeNaNEqual);              \
    }

TK_LIMIT_SETTER(setMinWidth, m_explicitMinWidth)
TK_LIMIT_SETTER(setMinHeight, m_explicitMinHeight)
TK_LIMIT_SETTER(setMaxWidth, m_explicitMaxWidth)
TK_LIMIT_SETTER(setMaxHeight, m_explicitMaxHeight)

#undef TK_LIMIT_SETTER

double UIComponent::getExplicitOrMeasuredWidth() const
{
    return std::isnan(m_explicitWidth) ? m_measuredWidth : m_explicitWidth;
}

double UIComponent::getExplicitOrMeasuredHeight() const
{
    return std::isnan(m_explicitHeight) ? m_measuredHeight : m_explicitHeight;
}

void UIComponent::setActualSize(double width, double height)
{
    const double oldW = this->width();
    const double oldH = this->height();
    // Returning here on an equal size keeps a layout that repeats its result from queuing another
    // display list pass, so the passes can come to rest.
    if (oldW == width && oldH == height)
        return;
    setSizeInternal(width, height);
    // Requests this component's own pass but none from the parent. A layout that sizes its
    // children through setLayoutBoundsSize would otherwise invalidate the container it is running
    // for.
    invalidateDisplayList();
    dispatchIfListened(ComponentEvent::RESIZE);
}

void UIComponent::move(double x, double y)
{
    if (this->x() == x && this->y() == y)
        return;
    // The layout's way to place a component: unlike setX and setY it does not ask the parent for a
    // new layout, and a change of both coordinates sends one move event.
    setPositionInternal(x, y);
    dispatchIfListened(ComponentEvent::MOVE);
}

void UIComponent::setX(double x)
{
    if (this->x() == x)
        return;
    DisplayObject::setX(x);
    // A position set from outside may conflict with the parent's layout, so the parent gets to run
    // again and may place the component anew.
    invalidateParentSizeAndDisplayList();
    dispatchIfListened(ComponentEvent::MOVE);
}

void UIComponent::setY(double y)
{
    if (this->y() == y)
        return;
    DisplayObject::setY(y);
    invalidateParentSizeAndDisplayList();
    dispatchIfListened(ComponentEvent::MOVE);
}

void UIComponent::setVisible(bool visible)
{
    if (this->visible() == visible)
        return;
    DisplayObject::setVisible(visible);
    dispatchIfListened(visible ? ComponentEvent::SHOW : ComponentEvent::HIDE);
}

void UIComponent::setIncludeInLayout(bool include)
{
    if (!assign(m_includeInLayout, include))
        return;
    // Told directly: invalidateParentSizeAndDisplayList skips excluded components.
    if (UIComponent* p = componentParent(*this)) {
        p->invalidateSize();
        p->invalidateDisplayList();
    }
}

// --- Constraints

rt::Value UIComponent::constraint(Constraint which) const
{
    // Reading a constraint allocates nothing; without storage the answer is an empty value, and
    // NaN for the offset.
    return m_constraints ? m_constraints->values[static_cast<int>(which)] : rt::Value();
}

double UIComponent::constraintOffset(Constraint which) const
{
    return m_constraints ? m_constraints->offsets[static_cast<int>(which)] : NaN;
}

void UIComponent::setConstraint(Constraint which, const rt::Value& value)
{
    if (!m_constraints) {
        // Clearing a constraint on a component that has none keeps it without storage.
        if (value.isUndefined())
            return;
        m_constraints = std::make_unique<Constraints>();
    }
    const int i = static_cast<int>(which);
    // Skins set their parts' constraints on every redraw: the same value
    // again must not ask the parent for another measure, or a skin whose
    // measure leads to a redraw never settles.
    if (m_constraints->values[i].strictEquals(value))
        return;
    m_constraints->values[i] = value;
    // Value and offset are written together, so constraintOffset can return the stored number and
    // parsing happens just on a change.
    m_constraints->offsets[i] = parseConstraintOffset(value);
    invalidateParentSizeAndDisplayList();
}

double UIComponent::baselinePosition() const
{
    return 0;
}

// --- Layout bounds. Scale and rotation apply about the transform centre;
// the out-of-plane rotations are left out of layout.

namespace {
// Qt applies these steps to a point in reverse order: move the centre to the origin, scale,
// rotate, move back. With a centre at x = 10 and a scale of 2, x = 0 goes to -10, then -20, then
// -10, while x = 10 stays where it is.
QTransform layoutMatrix(const DisplayObject& d)
{
    QTransform t;
    t.translate(d.transformX(), d.transformY());
    t.rotate(d.rotation());
    t.scale(d.scaleX(), d.scaleY());
    t.translate(-d.transformX(), -d.transformY());
    return t;
}

bool hasLayoutTransform(const DisplayObject& d)
{
    // Lets the bounds methods skip the matrix for plain components, which then report their stored
    // numbers exactly.
    return d.rotation() != 0 || d.scaleX() != 1 || d.scaleY() != 1;
}

QRectF transformedBox(const DisplayObject& d, double w, double h)
{
    // mapRect gives the upright rectangle around the transformed box, with an origin that may be
    // negative. A box of 100 x 40 turned by 90 degrees about (0, 0) becomes 40 x 100 starting at x
    // = -40.
    return layoutMatrix(d).mapRect(QRectF(0, 0, w, h));
}
} // namespace

double UIComponent::getPreferredBoundsWidth(bool post) const
{
    const double w = getExplicitOrMeasuredWidth();
    // The height takes part as well, because once turned it contributes to the width of the
    // surrounding box.
    return post && hasLayoutTransform(*this) ? transformedBox(*this, w, getExplicitOrMeasuredHeight()).width() : w;
}

double UIComponent::getPreferredBoundsHeight(bool post) const
{
    const double h = getExplicitOrMeasuredHeight();
    return post && hasLayoutTransform(*this) ? transformedBox(*this, getExplicitOrMeasuredWidth(), h).height() : h;
}

namespace {
// An explicit size acts as its own minimum when no explicit minimum is set, and maxBound does the
// same for the maximum. With an explicit width of 200 and no limits both answer 200, which tells a
// layout that there is no room to stretch or shrink.
double minBound(double explicitMin, double explicitSize, double measuredMin)
{
    if (!std::isnan(explicitMin))
        return explicitMin;
    return std::isnan(explicitSize) ? measuredMin : explicitSize;
}

double maxBound(double explicitMax, double explicitSize, double defaultMax)
{
    if (!std::isnan(explicitMax))
        return explicitMax;
    return std::isnan(explicitSize) ? defaultMax : explicitSize;
}
} // namespace

double UIComponent::getMinBoundsWidth(bool post) const
{
    const double w = minBound(m_explicitMinWidth, m_explicitWidth, m_measuredMinWidth);
    if (!post || !hasLayoutTransform(*this))
        return w;
    // The minimum height goes through the same fallback, so the transformed box is built from two
    // minimums and not from a mix of minimum and actual size.
    return transformedBox(*this, w, minBound(m_explicitMinHeight, m_explicitHeight, m_measuredMinHeight)).width();
}

double UIComponent::getMinBoundsHeight(bool post) const
{
    const double h = minBound(m_explicitMinHeight, m_explicitHeight, m_measuredMinHeight);
    if (!post || !hasLayoutTransform(*this))
        return h;
    return transformedBox(*this, minBound(m_explicitMinWidth, m_explicitWidth, m_measuredMinWidth), h).height();
}

double UIComponent::getMaxBoundsWidth(bool post) const
{
    const double w = maxBound(m_explicitMaxWidth, m_explicitWidth, DEFAULT_MAX_WIDTH);
    if (!post || !hasLayoutTransform(*this))
        return w;
    return transformedBox(*this, w, maxBound(m_explicitMaxHeight, m_explicitHeight, DEFAULT_MAX_HEIGHT)).width();
}

double UIComponent::getMaxBoundsHeight(bool post) const
{
    const double h = maxBound(m_explicitMaxHeight, m_explicitHeight, DEFAULT_MAX_HEIGHT);
    if (!post || !hasLayoutTransform(*this))
        return h;
    return transformedBox(*this, maxBound(m_explicitMaxWidth, m_explicitWidth, DEFAULT_MAX_WIDTH), h).height();
}

double UIComponent::getLayoutBoundsX(bool post) const
{
    // x() places the untransformed origin, and the box's own x shifts from there to the visible
    // left edge. At x = 50, the 100 x 40 box turned by 90 degrees about (0, 0) starts at 50 - 40 =
    // 10.
    return post && hasLayoutTransform(*this) ? x() + transformedBox(*this, width(), height()).x() : x();
}

double UIComponent::getLayoutBoundsY(bool post) const
{
    return post && hasLayoutTransform(*this) ? y() + transformedBox(*this, width(), height()).y() : y();
}

double UIComponent::getLayoutBoundsWidth(bool post) const
{
    return post && hasLayoutTransform(*this) ? transformedBox(*this, width(), height()).width() : width();
}

double UIComponent::getLayoutBoundsHeight(bool post) const
{
    return post && hasLayoutTransform(*this) ? transformedBox(*this, width(), height()).height() : height();
}

double UIComponent::getBoundsXAtSize(double width, double height, bool post) const
{
    if (!post || !hasLayoutTransform(*this))
        return x();
    // Answers where the left edge would be at a size that has not been set yet. NaN on an axis
    // stands for the preferred size, matching what setLayoutBoundsSize does with it.
    const double w = std::isnan(width) ? getExplicitOrMeasuredWidth() : width;
    const double h = std::isnan(height) ? getExplicitOrMeasuredHeight() : height;
    return x() + transformedBox(*this, w, h).x();
}

double UIComponent::getBoundsYAtSize(double width, double height, bool post) const
{
    if (!post || !hasLayoutTransform(*this))
        return y();
    const double w = std::isnan(width) ? getExplicitOrMeasuredWidth() : width;
    const double h = std::isnan(height) ? getExplicitOrMeasuredHeight() : height;
    return y() + transformedBox(*this, w, h).y();
}

void UIComponent::setLayoutBoundsSize(double width, double height, bool post)
{
    double w = width;
    double h = height;
    if (post && hasLayoutTransform(*this)) {
        // Back from the transformed box to the component's own size. Quarter
        // turns swap the axes; other angles keep the preferred size.
        const double sx = std::abs(scaleX()) > 0 ? std::abs(scaleX()) : 1;
        // Negative scales mirror without changing the extent, so their absolute value counts. A
        // scale of 0 has no inverse and is taken as 1 to avoid dividing by zero.
        const double sy = std::abs(scaleY()) > 0 ? std::abs(scaleY()) : 1;
        // Reduces turns in both directions to the two cases below: 180 and -360 give 0, while -90
        // and 270 give 90.
        const double turn = std::fmod(std::abs(rotation()), 180.0);
        if (turn == 0) {
            w = width / sx;
            h = height / sy;
        } else if (turn == 90) {
            // After a quarter turn the component's width runs along the height of the box. For a
            // box of 80 x 100 with scales 2 and 1, the own width is 100 / 2 = 50 and the own
            // height 80 / 1 = 80.
            w = height / sx;
            h = width / sy;
        } else {
            w = h = NaN;
        }
    }
    // NaN from the caller means no demand on that axis. It passes through the divisions above
    // unchanged, following its axis when they swap, and ends as the preferred size here.
    if (std::isnan(w))
        w = getExplicitOrMeasuredWidth();
    if (std::isnan(h))
        h = getExplicitOrMeasuredHeight();
    setActualSize(w, h);
}

void UIComponent::setLayoutBoundsPosition(double x, double y, bool post)
{
    if (post && hasLayoutTransform(*this)) {
        // The offset is computed from the current size, so a layout has to call
        // setLayoutBoundsSize before this. To put the left edge at 10 when the box starts at -40,
        // the component moves to 10 + 40 = 50.
        const QRectF box = transformedBox(*this, width(), height());
        move(x - box.x(), y - box.y());
    } else {
        move(x, y);
    }
}

// --- Visual element and tree links

rt::Object* UIComponent::owner() const
{
    // Once an owner was set the parent no longer stands in for it: if that owner has died the
    // answer is null.
    if (m_hasOwner)
        return m_owner.lock().get();
    return parent();
}

void UIComponent::setOwner(const std::shared_ptr<rt::Object>& owner)
{
    m_owner = owner;
    // Setting null removes the owner, and owner() then answers the parent again.
    m_hasOwner = static_cast<bool>(owner);
}

void UIComponent::setDepth(double depth)
{
    assign(m_depth, depth, Invalidation::Paint);
}

rt::Object* UIComponent::document() const
{
    // The link is weak, so the pointer returned does not keep the document alive and is meant for
    // immediate use.
    return m_document.lock().get();
}

void UIComponent::setDocument(const std::shared_ptr<rt::Object>& document)
{
    m_document = document;
}

rt::Object* UIComponent::parentDocument() const
{
    rt::Object* doc = document();
    // A component inside a document gets that document. The code below runs when the component is
    // a document itself or has none.
    if (doc && doc != this)
        return doc;
    // A document's parent document is the document of the component that
    // holds it: its parent, or its owner when it is shown outside it (pop-ups).
    const UIComponent* holder = componentParent(*this);
    if (!holder)
        holder = dynamic_cast<const UIComponent*>(owner());
    // The test against this keeps a component that is its own owner from naming its own document
    // as its parent.
    return holder && holder != this ? holder->document() : nullptr;
}

rt::Object* UIComponent::parentApplication() const
{
    rt::Object* top = nullptr;
    const UIComponent* c = this;
    // Climbs from document to parent document: a button leads to its view, the view to the
    // application, and the application has none, so it is the answer. Asked on the application
    // itself the result is null. The count of 256 ends the climb if documents refer to each other
    // in a circle.
    for (int guard = 0; c && guard < 256; ++guard) {
        rt::Object* next = c->parentDocument();
        if (!next || next == top)
            break;
        top = next;
        c = dynamic_cast<const UIComponent*>(next);
    }
    return top;
}

// --- Enabled and focus

void UIComponent::setEnabled(bool enabled)
{
    if (assign(m_enabled, enabled, Invalidation::DisplayList))
        dispatchIfListened(QStringLiteral("enabledChanged"));
}

void UIComponent::setFocus()
{
    // Focus belongs to the stage, so the call has no effect while the component is off stage.
    if (StageRoot* s = stage())
        s->setFocus(self<DisplayObject>());
}

// --- View states

void UIComponent::setStates(std::vector<StatePtr> states)
{
    m_states = std::move(states);
}

void UIComponent::addState(const StatePtr& state)
{
    if (state)
        m_states.push_back(state);
}

bool UIComponent::hasState(const QString& name) const
{
    return static_cast<bool>(stateByName(name));
}

StatePtr UIComponent::stateByName(const QString& name) const
{
    // When two states share a name the one declared first is found.
    for (const auto& s : m_states)
        if (s->name() == name)
            return s;
    return nullptr;
}

QStringList UIComponent::statesInGroup(const QString& group) const
{
    QStringList names;
    for (const auto& s : m_states)
        if (s->stateGroups().contains(group))
            names.append(s->name());
    return names;
}

const QString& UIComponent::currentState() const
{
    // While a change waits for initialize() the requested state is reported, so a caller reads
    // back what it set and setting it again counts as no change.
    return m_currentStateChanged ? m_requestedState : m_currentState;
}

void UIComponent::setCurrentState(const QString& name, bool playTransition)
{
    // The base state stands for the first declared one.
    const QString target = name.isEmpty() && !m_states.empty() ? m_states.front()->name() : name;
    if (target == currentState())
        return;
    m_requestedState = target;
    m_currentStateChanged = true;
    m_playStateTransition = playTransition;
    // Before the children exist the state waits for initialize().
    if (m_processedDescriptors)
        commitCurrentState();
}

EffectPtr UIComponent::transitionEffect(const QString& oldState, const QString& newState) const
{
    EffectPtr best;
    // Starting at -1 lets a match of 0 be chosen. The strict comparison keeps the earlier
    // transition on a tie: matches of 1, 3 and 3 pick the second. Transitions without an effect
    // are passed over.
    int bestMatch = -1;
    for (const auto& transition : m_transitions) {
        const int match = transition->match(oldState, newState);
        if (match > bestMatch && transition->effect()) {
            bestMatch = match;
            best = transition->effect();
        }
    }
    return best;
}

void UIComponent::commitCurrentState()
{
    m_currentStateChanged = false;
    // The wish to skip a transition holds for this one change; the flag goes back to true for the
    // next.
    const bool playTransition = std::exchange(m_playStateTransition, true);
    // Copies, because the events below may reach listeners that change the state again, while this
    // change must still report its own two names.
    const QString oldState = m_currentState;
    const QString newState = m_requestedState;
    if (oldState == newState)
        return;
    if (!newState.isEmpty() && !hasState(newState)) {
        rt::Log::getLogger(QStringLiteral("tk.UIComponent"))
            .warn(QStringLiteral("Undefined state '{0}' on {1}."), newState, name());
        // The pending mark is already cleared, so currentState() goes back to the old name and the
        // component stays in its old state.
        return;
    }
    // A transition still under way jumps to its end (and completes its change).
    if (const EffectPtr playing = m_transitionEffect)
        playing->end();
    // The first state a component shows comes without a transition.
    const EffectPtr effect = playTransition && !oldState.isEmpty() ? transitionEffect(oldState, newState) : nullptr;
    if (effect)
        effect->captureBeforeStateChange();
    // The order matters: the effect has to capture its start values before anything changes, and
    // the old state's changes are undone before the new ones go on, so the new state starts from
    // the base.
    removeState(oldState);
    m_currentState = newState;
    applyState(newState);
    stateChanged(oldState, newState, false);
    if (hasEventListener(StateChangeEvent::CURRENT_STATE_CHANGE))
        dispatchEvent(
            rt::makeEvent<StateChangeEvent>(StateChangeEvent::CURRENT_STATE_CHANGE, false, false, oldState, newState));
    if (effect) {
        m_transitionEffect = effect;
        // Connected before play(), so an effect that ends at once is still heard. Completion is
        // then announced by transitionEffectEnd and not at the end of this method.
        effect->addEventListener(EffectEvent::EFFECT_END, rt::Listener(this, &UIComponent::transitionEffectEnd));
        effect->play();
        return;
    }
    dispatchIfListened(ComponentEvent::STATE_CHANGE_COMPLETE);
}

void UIComponent::transitionEffectEnd(const rt::EventPtr& /*event*/)
{
    // The member is emptied before the event goes out, so a listener that starts another state
    // change finds no transition under way. Removing the listener matters because the same effect
    // may play for a later change.
    const EffectPtr effect = std::move(m_transitionEffect);
    m_transitionEffect.reset();
    if (effect)
        effect->removeEventListener(EffectEvent::EFFECT_END, rt::Listener(this, &UIComponent::transitionEffectEnd));
    dispatchIfListened(ComponentEvent::STATE_CHANGE_COMPLETE);
}

void UIComponent::reapplyCurrentState()
{
    // Undoes and redoes the current state's changes with no events and no transition, as the
    // state's name stays the same.
    removeState(m_currentState);
    applyState(m_currentState);
}

void UIComponent::applyState(const QString& name)
{
    if (const StatePtr state = stateByName(name))
        state->apply(*this);
}

void UIComponent::removeState(const QString& name)
{
    if (const StatePtr state = stateByName(name))
        state->remove(*this);
}

// --- Styles

rt::Value UIComponent::styleName() const
{
    if (const auto object = m_styleNameObject.lock())
        return object;
    return m_styleName;
}

const IStyleClient* UIComponent::styleNameObject() const
{
    // The client pointer is raw and refers into the object held weakly, so it is handed out just
    // while that object is alive.
    return m_styleNameClient && !m_styleNameObject.expired() ? m_styleNameClient : nullptr;
}

rt::Value UIComponent::getStyle(const QString& name) const
{
    // A single number guards the whole cache: a style change anywhere raises the generation, and a
    // component drops its cached values at its next lookup.
    if (m_styleCacheGeneration != StyleManager::generation()) {
        m_styleCache.clear();
        m_styleCacheGeneration = StyleManager::generation();
    }
    if (const auto it = m_styleCache.constFind(name); it != m_styleCache.cend())
        return *it;

    // Collects the lookup's many exits into one value, so the result is cached whichever source
    // supplied it. An undefined result is cached too, which spares a repeated search for styles
    // that nobody set.
    const rt::Value value = [&]() -> rt::Value {
        // What was set on the component itself wins, whatever the value is; clearStyle is what
        // uncovers the sources below.
        if (const auto it = m_styles.constFind(name); it != m_styles.cend())
            return *it;
        const StyleManager& manager = StyleManager::getInstance();
        // Style names: a later name wins over an earlier one.
        if (m_styleName.isPresentString()) {
            // For the style name "big red" the declaration .red is asked first and .big second. An
            // undefined answer moves on to the next name, and after the last one to the type
            // declarations.
            const QStringList names = m_styleName.stringValue().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (auto n = names.crbegin(); n != names.crend(); ++n)
                if (const CSSStyleDeclaration* decl = manager.getStyleDeclaration(QLatin1Char('.') + *n)) {
                    rt::Value v = decl->getStyle(name);
                    if (!v.isUndefined())
                        return v;
                }
        } else if (const auto object = m_styleNameObject.lock()) {
            if (const auto* decl = dynamic_cast<const CSSStyleDeclaration*>(object.get())) {
                rt::Value v = decl->getStyle(name);
                if (!v.isUndefined())
                    return v;
            }
        }
        for (const CSSStyleDeclaration* decl : manager.typeDeclarations(getClass())) {
            rt::Value v = decl->getStyle(name);
            if (!v.isUndefined())
                return v;
        }
        // A style-name object stands in for the parent and global: its styles
        // are this component's (a skin takes its host's this way).
        if (const IStyleClient* source = styleNameObject(); source && source != this)
            return source->getStyle(name);
        if (manager.isInheritingStyle(name)) {
            // The nearest component ancestor answers through its own full lookup, which climbs
            // further if needed and fills the caches on the way. Plain containers in between hold
            // no styles and are skipped.
            for (const DisplayObject* p = parent(); p; p = p->parent())
                if (const auto* styled = dynamic_cast<const UIComponent*>(p))
                    return styled->getStyle(name);
        }
        if (const CSSStyleDeclaration* global = manager.getStyleDeclaration(QStringLiteral("global")))
            return global->getStyle(name);
        return {};
    }();
    m_styleCache.insert(name, value);
    return value;
}

void UIComponent::setStyle(const QString& name, const rt::Value& value)
{
    rt::Value v = value;
    if (StyleManager::isColorStyle(name) && v.isString()) {
        // A colour given by name is stored as its number, so getStyle returns numbers for it. Text
        // that is not a known colour name is stored as it came.
        if (const std::uint32_t color = StyleManager::getColorName(v); color != StyleManager::NOT_A_COLOR)
            v = color;
    }
    m_styles.insert(name, v);
    // Has to come before styleChanged, since overrides may read the style there and would
    // otherwise get the cached old value.
    StyleManager::bumpGeneration();
    styleChanged(name);
    notifyStyleChangeInChildren(name, StyleManager::getInstance().isInheritingStyle(name));
}

void UIComponent::clearStyle(const QString& name)
{
    // Removing a style that was not set changes no lookup, so the caches stay and nobody is
    // notified.
    if (m_styles.remove(name) == 0)
        return;
    StyleManager::bumpGeneration();
    styleChanged(name);
    notifyStyleChangeInChildren(name, StyleManager::getInstance().isInheritingStyle(name));
}

void UIComponent::setStyleName(const rt::Value& styleName)
{
    if (this->styleName().strictEquals(styleName))
        return;
    if (styleName.isObject()) {
        // Name and object exclude each other: setting one clears the other, so getStyle follows a
        // single kind of source. The client pointer is null when the object is not a style client.
        m_styleName = rt::Value();
        m_styleNameObject = styleName.toObject();
        m_styleNameClient = dynamic_cast<const IStyleClient*>(styleName.objectPtr());
    } else {
        m_styleName = styleName;
        m_styleNameObject.reset();
        m_styleNameClient = nullptr;
    }
    StyleManager::bumpGeneration();
    const QString all = QStringLiteral("styleName");
    styleChanged(all);
    // A new style name can alter many styles at once, inheriting ones among them, so the
    // descendants are notified as for an inheriting style.
    notifyStyleChangeInChildren(all, true);
}

void UIComponent::styleChanged(const QString& /*styleProp*/)
{
    // The base cannot tell which styles affect the size, so a change asks for both passes whatever
    // its name; overrides can look at the name.
    invalidateSize();
    invalidateDisplayList();
}

namespace {
void notifyDescendants(DisplayObjectContainer& container, const UIComponent& origin, const QString& styleProp,
                       bool inheriting)
{
    // Goes by index and reads the count anew in each round, because a styleChanged override may
    // add or remove children, which would break an iterator.
    for (int i = 0; i < container.numChildren(); ++i) {
        DisplayObject* child = container.children()[i].get();
        auto* c = dynamic_cast<UIComponent*>(child);
        if (!c) {
            // A plain container has no styles to refresh, but components below it inherit through
            // it, so an inheriting change passes on to them with the same origin.
            if (auto* plain = dynamic_cast<DisplayObjectContainer*>(child); plain && inheriting)
                notifyDescendants(*plain, origin, styleProp, inheriting);
            continue;
        }
        // A style that does not inherit still reaches a child that uses the origin as its
        // style-name object. The next level is then checked against that child, so the notice
        // follows a chain of such links.
        if (inheriting || c->styleNameObject() == &origin) {
            c->styleChanged(styleProp);
            c->notifyStyleChangeInChildren(styleProp, inheriting);
        }
    }
}
} // namespace

void UIComponent::notifyStyleChangeInChildren(const QString& styleProp, bool inheriting)
{
    notifyDescendants(*this, *this, styleProp, inheriting);
}

// --- Notifications

void UIComponent::dispatchPropertyChange(const QString& property, const rt::Value& oldValue, const rt::Value& newValue)
{
    // Tested first, so that without a listener no event object is built for a property change.
    if (!hasEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        return;
    dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, oldValue, newValue));
}

void UIComponent::dispatchIfListened(const QString& type, bool bubbles)
{
    // A bubbling event can also be heard by ancestors, so willTrigger is asked for it; otherwise
    // the component's own listeners decide.
    if (bubbles ? willTrigger(type) : hasEventListener(type))
        dispatchEvent(rt::makeEvent<ComponentEvent>(type, bubbles));
}

} // namespace tk
