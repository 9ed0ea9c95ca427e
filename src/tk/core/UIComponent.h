#pragma once

#include "tk/core/IVisualElement.h"
#include "tk/core/Setter.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/styles/IStyleClient.h"

#include <QHash>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace tk {

class State;
using StatePtr = std::shared_ptr<State>;
class Transition;
using TransitionPtr = std::shared_ptr<Transition>;
class Effect;
using EffectPtr = std::shared_ptr<Effect>;

// The base of every component: a display container that takes part in
// layouts, has styles and view states, and validates itself in deferred
// passes run by the LayoutManager.
//
// Life cycle. A component is initialised when it is added to an initialised
// component (or when initialize() is called on a root): "preinitialize",
// resourcesChanged(), createChildren(), childrenCreated(), a pending view
// state, then "initialize". The first validation (commit top down, measure
// bottom up, update display list top down) follows on the next frame, and
// "creationComplete" once the component and its children have passed it
// (children first). "updateComplete" follows every validation.
//
// Invalidation only sets a flag and queues the component once: nothing runs
// inside the invalidating call, and any number of requests before a pass
// give one validation.
//
// Sizes. An explicit width (setWidth) wins over the measured one; a percent
// width asks the parent's layout for a share of its room. The layout sets the
// actual size (setActualSize) and position (move). A plain UIComponent does
// not size the components it holds (its updateDisplayList does that); groups
// and skinnable components do. A component that no component holds (on the
// stage, or a root of its own) sizes itself after measuring.
//
// Graphic primitives and bitmaps that derive from this class switch
// mouseEnabled off, so that a tap on them targets the component beneath.
class UIComponent : public DisplayObjectContainer, public IVisualElement, public IStyleClient {
    RT_OBJECT
public:
    static constexpr double DEFAULT_MAX_WIDTH = 10000;
    static constexpr double DEFAULT_MAX_HEIGHT = 10000;
    // Used by layouts that need a minimum for components reporting none.
    static constexpr double DEFAULT_MEASURED_MIN_WIDTH = 40;
    static constexpr double DEFAULT_MEASURED_MIN_HEIGHT = 22;

    UIComponent();
    ~UIComponent() override;

    // --- Life cycle
    // Creates the children and raises the first events; a second call does nothing.
    virtual void initialize();
    // True once the first validation has completed ("creationComplete" raised).
    bool initialized() const { return m_initialized; }
    // True once children are created and "initialize" was raised.
    bool processedDescriptors() const { return m_processedDescriptors; }

    // The declared-object hook: called by the document that declares this
    // object, once its declared properties (children included) are set.
    virtual void initialized(const rt::Value& document, const QString& id);

    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    // Tells the parent (when it is a component) to measure and lay out again.
    void invalidateParentSizeAndDisplayList();
    bool invalidatePropertiesFlag() const { return m_invalidPropertiesFlag; }
    bool invalidateSizeFlag() const { return m_invalidSizeFlag; }
    bool invalidateDisplayListFlag() const { return m_invalidDisplayListFlag; }

    // Called by the LayoutManager.
    virtual void validateProperties();
    virtual void validateSize(bool recursive = false);
    virtual void validateDisplayList();
    // Runs the pending passes of this component and its descendants at once.
    void validateNow();
    // The layout manager validates this component: it is on a stage, or
    // under a parentless component that was initialised (a root of its own).
    bool isLive() const;

    // Runs `task` on the next frame, after that frame's validation.
    void callLater(std::function<void()> task);

    // --- Sizes
    void setWidth(double width) override;
    void setHeight(double height) override;
    double explicitWidth() const { return m_explicitWidth; }
    double explicitHeight() const { return m_explicitHeight; }
    void setExplicitWidth(double width);
    void setExplicitHeight(double height);
    double percentWidth() const override { return m_percentWidth; }
    double percentHeight() const override { return m_percentHeight; }
    void setPercentWidth(double percent);
    void setPercentHeight(double percent);

    double explicitMinWidth() const { return m_explicitMinWidth; }
    double explicitMinHeight() const { return m_explicitMinHeight; }
    double explicitMaxWidth() const { return m_explicitMaxWidth; }
    double explicitMaxHeight() const { return m_explicitMaxHeight; }
    // Explicit when set, else measured (min) or the default maximum (max).
    double minWidth() const;
    double minHeight() const;
    double maxWidth() const;
    double maxHeight() const;
    void setMinWidth(double width);
    void setMinHeight(double height);
    void setMaxWidth(double width);
    void setMaxHeight(double height);

    double measuredWidth() const { return m_measuredWidth; }
    double measuredHeight() const { return m_measuredHeight; }
    double measuredMinWidth() const { return m_measuredMinWidth; }
    double measuredMinHeight() const { return m_measuredMinHeight; }
    void setMeasuredWidth(double width) { m_measuredWidth = width; }
    void setMeasuredHeight(double height) { m_measuredHeight = height; }
    void setMeasuredMinWidth(double width) { m_measuredMinWidth = width; }
    void setMeasuredMinHeight(double height) { m_measuredMinHeight = height; }

    // Explicit size when set, else measured (measure keeps the measured size within explicit min and max).
    double getExplicitOrMeasuredWidth() const;
    double getExplicitOrMeasuredHeight() const;

    // Sizes the component without making the size explicit (what layouts do).
    virtual void setActualSize(double width, double height);
    // Places the component in its parent's space.
    virtual void move(double x, double y);
    void setX(double x) override;
    void setY(double y) override;
    void setVisible(bool visible) override;

    bool includeInLayout() const override { return m_includeInLayout; }
    void setIncludeInLayout(bool include);

    // --- Constraints (numbers, "name:offset" texts, or undefined)
    rt::Value constraint(Constraint which) const override;
    double constraintOffset(Constraint which) const override;
    void setConstraint(Constraint which, const rt::Value& value);
    rt::Value left() const { return constraint(Constraint::Left); }
    rt::Value right() const { return constraint(Constraint::Right); }
    rt::Value top() const { return constraint(Constraint::Top); }
    rt::Value bottom() const { return constraint(Constraint::Bottom); }
    rt::Value horizontalCenter() const { return constraint(Constraint::HorizontalCenter); }
    rt::Value verticalCenter() const { return constraint(Constraint::VerticalCenter); }
    rt::Value baseline() const { return constraint(Constraint::Baseline); }
    void setLeft(const rt::Value& v) { setConstraint(Constraint::Left, v); }
    void setRight(const rt::Value& v) { setConstraint(Constraint::Right, v); }
    void setTop(const rt::Value& v) { setConstraint(Constraint::Top, v); }
    void setBottom(const rt::Value& v) { setConstraint(Constraint::Bottom, v); }
    void setHorizontalCenter(const rt::Value& v) { setConstraint(Constraint::HorizontalCenter, v); }
    void setVerticalCenter(const rt::Value& v) { setConstraint(Constraint::VerticalCenter, v); }
    void setBaseline(const rt::Value& v) { setConstraint(Constraint::Baseline, v); }

    // Distance from the top to the first text baseline (0 for components without text).
    double baselinePosition() const override;

    // --- ILayoutElement
    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    double getMinBoundsWidth(bool postLayoutTransform = true) const override;
    double getMinBoundsHeight(bool postLayoutTransform = true) const override;
    double getMaxBoundsWidth(bool postLayoutTransform = true) const override;
    double getMaxBoundsHeight(bool postLayoutTransform = true) const override;
    double getLayoutBoundsX(bool postLayoutTransform = true) const override;
    double getLayoutBoundsY(bool postLayoutTransform = true) const override;
    double getLayoutBoundsWidth(bool postLayoutTransform = true) const override;
    double getLayoutBoundsHeight(bool postLayoutTransform = true) const override;
    double getBoundsXAtSize(double width, double height, bool postLayoutTransform = true) const override;
    double getBoundsYAtSize(double width, double height, bool postLayoutTransform = true) const override;
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;
    void setLayoutBoundsPosition(double x, double y, bool postLayoutTransform = true) override;

    ILayoutElement* asLayoutElement() override { return this; }

    // --- IVisualElement
    DisplayObject* displayObject() override { return this; }
    const DisplayObject* displayObject() const override { return this; }
    // The owner when one was set, else the parent.
    rt::Object* owner() const override;
    void setOwner(const std::shared_ptr<rt::Object>& owner) override;
    double depth() const override { return m_depth; }
    void setDepth(double depth) override;

    // --- Tree links
    // The document (the component whose declarations made this one), or null.
    rt::Object* document() const;
    void setDocument(const std::shared_ptr<rt::Object>& document);
    // The document of the nearest component ancestor (the owner chain for pop-ups).
    rt::Object* parentDocument() const;
    // The topmost document above this component.
    rt::Object* parentApplication() const;
    // The module factory (pop-ups and loaded modules create their content through it).
    const rt::Value& moduleFactory() const { return m_moduleFactory; }
    virtual void setModuleFactory(const rt::Value& factory) { m_moduleFactory = factory; }

    // Deferred content and caching policies, kept for containers that honour them.
    const QString& creationPolicy() const { return m_creationPolicy; }
    void setCreationPolicy(const QString& policy) { m_creationPolicy = policy; }
    const QString& destructionPolicy() const { return m_destructionPolicy; }
    void setDestructionPolicy(const QString& policy) { m_destructionPolicy = policy; }

    // --- Enabled and focus
    // Components that take the focus when pressed (text fields) turn focusEnabled on.
    bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool focusEnabled() const { return m_focusEnabled; }
    void setFocusEnabled(bool enabled) { m_focusEnabled = enabled; }

    // Set while the component is shown by the pop-up manager (a title window
    // lets itself be dragged only then).
    bool isPopUp() const { return m_isPopUp; }
    void setIsPopUp(bool popUp) { m_isPopUp = popUp; }
    // The secondary-click menu (a tk::ContextMenu), or null.
    const rt::ObjectPtr& contextMenu() const { return m_contextMenu; }
    void setContextMenu(const rt::ObjectPtr& menu) { m_contextMenu = menu; }
    // Moves the stage focus to this component.
    void setFocus();

    // --- View states
    const std::vector<StatePtr>& states() const { return m_states; }
    void setStates(std::vector<StatePtr> states);
    void addState(const StatePtr& state);
    bool hasState(const QString& name) const;
    StatePtr stateByName(const QString& name) const;
    // The names of the states that belong to a state group.
    QStringList statesInGroup(const QString& group) const;
    // The state shown (a pending one counts once requested).
    const QString& currentState() const;
    // With playTransition, a change from a shown state plays the effect of
    // the transition that matches it best: the new state's overrides are in
    // place at once ("currentStateChange"), the effect animates towards them
    // and "stateChangeComplete" follows its end. A change asked for while a
    // transition plays ends that one first.
    void setCurrentState(const QString& name, bool playTransition = true);
    void setCurrentStateName(const QString& name) { setCurrentState(name); }
    // Applies the overrides of the current state again, without a transition.
    void reapplyCurrentState();
    const std::vector<TransitionPtr>& transitions() const { return m_transitions; }
    void setTransitions(std::vector<TransitionPtr> transitions) { m_transitions = std::move(transitions); }
    // The effect of the state transition under way (null when none plays).
    const EffectPtr& playingTransitionEffect() const { return m_transitionEffect; }
    // A state override made a child for the first time / dropped one it made
    // (skins tell their host about new parts here).
    virtual void stateItemCreated(const DisplayObjectPtr& /*item*/) {}
    virtual void stateItemDestroyed(const DisplayObjectPtr& /*item*/) {}

    // --- Styles
    rt::Value getStyle(const QString& name) const override;
    void setStyle(const QString& name, const rt::Value& value) override;
    void clearStyle(const QString& name) override;
    rt::Value styleName() const override;
    void setStyleName(const rt::Value& styleName) override;
    void styleChanged(const QString& styleProp) override;
    // Styles set on this component itself.
    const QHash<QString, rt::Value>& instanceStyles() const { return m_styles; }
    // Tells the descendants that a style changed (inheriting styles, or every
    // style for descendants whose style name is this component).
    void notifyStyleChangeInChildren(const QString& styleProp, bool inheriting);
    // The component whose declarations apply when styleName names one (else null).
    const IStyleClient* styleNameObject() const;

    // --- Notifications
    // "propertyChange" of the update kind, raised only when someone listens.
    void dispatchPropertyChange(const QString& property, const rt::Value& oldValue, const rt::Value& newValue);
    // Raises a plain event of that type only when someone listens (saves the allocation otherwise).
    void dispatchIfListened(const QString& type, bool bubbles = false);

protected:
    // The toolkit's setter form (tk/core/Setter.h) with the passes the
    // property feeds: stores the value unless it equals the held one (the
    // field type's own == unless told otherwise), asks for the passes in
    // `invalidates`, and answers whether it changed, for setters that do more:
    //   void setDepth(double depth) { assign(m_depth, depth, Invalidation::Paint); }
    //   void setHovered(bool hovered) { if (assign(m_hovered, hovered)) invalidateSkinState(); }
    template <class T, class V>
    bool assign(T& field, V&& value, Invalidations invalidates = {}, Equality equality = Equality::Native)
    {
        if (!tk::assign(field, std::forward<V>(value), equality))
            return false;
        invalidate(invalidates);
        return true;
    }
    // As assign, then "propertyChange" naming the property (dispatchPropertyChange).
    template <class T, class V>
    bool assign(T& field, V&& value, const QString& property, Invalidations invalidates = {},
                Equality equality = Equality::Native)
    {
        return rt::PropertyNotifier::assign(field, std::forward<V>(value), equality, [&](const T& old) {
            invalidate(invalidates);
            dispatchPropertyChange(property, rt::toValue(old), rt::toValue(field));
        });
    }
    // Asks for the passes named (in the order properties, size, display list,
    // the parent's layout, paint).
    void invalidate(Invalidations what);

    virtual void createChildren() {}
    // The default asks for all three passes.
    virtual void childrenCreated();
    // The default marks the descriptors processed and raises "initialize".
    virtual void initializationComplete();
    virtual void commitProperties();
    virtual void measure();
    // Measures now: measure(), kept within the explicit min and max sizes.
    // True when a measured size changed (the parent's layout is then stale).
    bool remeasure();
    virtual void updateDisplayList(double unscaledWidth, double unscaledHeight);
    // The resources (localised texts, images) changed; first called in
    // initialize(), before the children (and a skin) are made.
    virtual void resourcesChanged() {}
    // A state change was applied (after the overrides, before the events).
    virtual void stateChanged(const QString& /*oldState*/, const QString& /*newState*/, bool /*recursive*/) {}
    // Transform changes invalidate the parent's layout.
    void transformChanged() override;

    void childAdded(DisplayObject* child) override;
    void childRemoved(DisplayObject* child) override;
    void stageChanged(StageRoot* oldStage) override;

    bool hitTestLocal(const QPointF& local) const override;

private:
    friend class LayoutManager;

    // Hands the pending requests of this subtree to the layout manager.
    void queueFlaggedSubtree();
    void commitCurrentState();
    EffectPtr transitionEffect(const QString& oldState, const QString& newState) const;
    void transitionEffectEnd(const rt::EventPtr& event);
    void applyState(const QString& name);
    void removeState(const QString& name);
    // Sizes a component that no component parent lays out.
    void sizeAsRoot();
    void dispatchResizeAndMove(double oldWidth, double oldHeight, double oldX, double oldY);

    struct Constraints;

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    double m_explicitWidth = NaN;
    double m_explicitHeight = NaN;
    double m_percentWidth = NaN;
    double m_percentHeight = NaN;
    double m_explicitMinWidth = NaN;
    double m_explicitMinHeight = NaN;
    double m_explicitMaxWidth = NaN;
    double m_explicitMaxHeight = NaN;
    double m_measuredWidth = 0;
    double m_measuredHeight = 0;
    double m_measuredMinWidth = 0;
    double m_measuredMinHeight = 0;
    double m_depth = 0;
    std::unique_ptr<Constraints> m_constraints;

    bool m_initialized = false;
    bool m_processedDescriptors = false;
    bool m_initializing = false;
    bool m_invalidPropertiesFlag = false;
    bool m_invalidSizeFlag = false;
    bool m_invalidDisplayListFlag = false;
    bool m_updateCompletePending = false;
    bool m_includeInLayout = true;
    bool m_enabled = true;
    bool m_focusEnabled = false;
    bool m_isPopUp = false;
    rt::ObjectPtr m_contextMenu;
    bool m_currentStateChanged = false;
    bool m_playStateTransition = true;

    std::weak_ptr<rt::Object> m_owner;
    bool m_hasOwner = false;
    std::weak_ptr<rt::Object> m_document;
    rt::Value m_moduleFactory;
    QString m_creationPolicy;
    QString m_destructionPolicy;

    std::vector<StatePtr> m_states;
    QString m_currentState;
    QString m_requestedState;
    std::vector<TransitionPtr> m_transitions;
    EffectPtr m_transitionEffect;

    QHash<QString, rt::Value> m_styles;
    // A text style name, or an object whose styles apply (held weakly: a
    // skin names its host, which owns it).
    rt::Value m_styleName;
    std::weak_ptr<rt::Object> m_styleNameObject;
    const IStyleClient* m_styleNameClient = nullptr;
    mutable QHash<QString, rt::Value> m_styleCache;
    mutable std::uint64_t m_styleCacheGeneration = 0;
};

using UIComponentPtr = std::shared_ptr<UIComponent>;

} // namespace tk
