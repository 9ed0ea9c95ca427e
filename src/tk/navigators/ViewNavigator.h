#pragma once

#include "tk/navigators/NavigationStack.h"
#include "tk/navigators/ViewNavigatorBase.h"

namespace tk {

class ActionBar;
class View;
class ViewTransitionBase;
using ViewTransitionBasePtr = std::shared_ptr<ViewTransitionBase>;

// The stack navigator: views pushed and popped with transitions, the top one
// shown, and an optional "actionBar" skin part that shows the active view's
// title and bar parts (the navigator's own values stand in for what the view
// leaves empty).
//
// Every stack operation changes the stack at once and asks for a view change
// at the next commit; several operations before it give one change, played
// with the transition of the last one (null: the default push or pop
// transition). The change: the old view is deactivated ("viewDeactivate") and
// its data read back into its entry; the new top view is made (from its
// entry's view class, with the entry's data) when the entry has no instance,
// and added full size; the transition plays (one without an effect, or a
// change without an old or a new view, completes at once); then the old view
// leaves the display list (its instance is dropped unless it is still
// stacked with the destruction policy "never"), the new one is activated
// ("viewActivate") and the navigator raises "viewChangeComplete". Changes
// asked while a transition plays wait for its end.
//
// An inactive navigator keeps its stack but changes no view until it is
// active again. `firstView` (with `firstViewData`) is pushed at the first
// commit when the stack is still empty then (openFirstView).
//
// The action bar is the "actionBar" skin part, or a bar handed over with
// setActionBar (a container that shares its own bar with the navigator); the
// navigator sees a handed bar weakly, its owner's skin keeps it.
class ViewNavigator : public ViewNavigatorBase {
    RT_OBJECT
public:
    static inline const QString VIEW_CHANGE_COMPLETE = QStringLiteral("viewChangeComplete");

    ViewNavigator();
    ~ViewNavigator() override;

    const NavigationStackPtr& navigationStack() const { return m_stack; }
    int length() const { return m_stack->length(); }
    std::shared_ptr<View> activeView() const override { return m_activeView; }

    const rt::Value& firstView() const { return m_firstView; }
    void setFirstView(const rt::Value& viewClass) { m_firstView = viewClass; }
    const rt::Value& firstViewData() const { return m_firstViewData; }
    void setFirstViewData(const rt::Value& data) { m_firstViewData = data; }

    // viewClass: a class, a class name or a factory (what ComponentFactory takes).
    void pushView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                  const ViewTransitionBasePtr& transition = nullptr);
    void replaceView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                     const ViewTransitionBasePtr& transition = nullptr);
    void popView(const ViewTransitionBasePtr& transition = nullptr);
    void popAll(const ViewTransitionBasePtr& transition = nullptr);
    void popToFirstView(const ViewTransitionBasePtr& transition = nullptr);

    // A view change waits for the next commit (subclasses that edit the stack
    // directly raise it and invalidate the properties).
    bool viewChangeRequested() const { return m_viewChangeRequested; }
    void setViewChangeRequested(bool requested);
    bool isTransitionPlaying() const { return static_cast<bool>(m_transition); }

    const ViewTransitionBasePtr& defaultPushTransition() const { return m_defaultPushTransition; }
    void setDefaultPushTransition(const ViewTransitionBasePtr& transition) { m_defaultPushTransition = transition; }
    const ViewTransitionBasePtr& defaultPopTransition() const { return m_defaultPopTransition; }
    void setDefaultPopTransition(const ViewTransitionBasePtr& transition) { m_defaultPopTransition = transition; }

    // --- The action bar (a handed bar, else the skin part) and the navigator's own bar values.
    std::shared_ptr<ActionBar> actionBar() const;
    void setActionBar(const std::shared_ptr<ActionBar>& bar);
    bool actionBarHanded() const { return static_cast<bool>(m_handedBar.lock()); }
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const std::vector<IVisualElementPtr>& titleContent() const { return m_titleContent; }
    void setTitleContent(const std::vector<IVisualElementPtr>& content);
    const LayoutBasePtr& titleLayout() const { return m_titleLayout; }
    void setTitleLayout(const LayoutBasePtr& layout);
    const std::vector<IVisualElementPtr>& navigationContent() const { return m_navigationContent; }
    void setNavigationContent(const std::vector<IVisualElementPtr>& content);
    const LayoutBasePtr& navigationLayout() const { return m_navigationLayout; }
    void setNavigationLayout(const LayoutBasePtr& layout);
    const std::vector<IVisualElementPtr>& actionContent() const { return m_actionContent; }
    void setActionContent(const std::vector<IVisualElementPtr>& content);
    const LayoutBasePtr& actionLayout() const { return m_actionLayout; }
    void setActionLayout(const LayoutBasePtr& layout);

protected:
    void commitProperties() override;
    void activeChanged() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    // Shows the view's bar parts (or the navigator's where the view has none) in the action bar.
    virtual void updateControlsForView(const std::shared_ptr<View>& view);
    // The view of a stack entry, made when the entry has none (null when it cannot be made).
    virtual std::shared_ptr<View> createViewInstance(const ViewDescriptorPtr& entry);
    // At the first commit: pushes `firstView` when the stack is still empty.
    virtual void openFirstView();
    // Asks for a view change at the next commit, played with `transition`, else `fallback`.
    void scheduleChange(const ViewTransitionBasePtr& transition, const ViewTransitionBasePtr& fallback);

private:
    struct Change;

    void saveActiveViewData();
    void commitNavigatorAction();
    void attachView(const std::shared_ptr<View>& view);
    void playTransition(const rt::EventPtr& event);
    void transitionEnded(const rt::EventPtr& event);
    void completeViewChange();
    void activeViewPropertyChanged(const rt::EventPtr& event);
    void refreshControls() { updateControlsForView(m_activeView); }

    NavigationStackPtr m_stack;
    std::weak_ptr<ActionBar> m_handedBar;
    rt::Value m_firstView;
    rt::Value m_firstViewData;
    bool m_firstCommitDone = false;
    bool m_viewChangeRequested = false;
    ViewTransitionBasePtr m_pendingTransition;
    ViewTransitionBasePtr m_transition;
    ViewTransitionBasePtr m_defaultPushTransition;
    ViewTransitionBasePtr m_defaultPopTransition;
    std::unique_ptr<Change> m_change;

    std::shared_ptr<View> m_activeView;
    ViewDescriptorPtr m_activeEntry;

    QString m_title;
    std::vector<IVisualElementPtr> m_titleContent;
    std::vector<IVisualElementPtr> m_navigationContent;
    std::vector<IVisualElementPtr> m_actionContent;
    LayoutBasePtr m_titleLayout;
    LayoutBasePtr m_navigationLayout;
    LayoutBasePtr m_actionLayout;
};

using ViewNavigatorPtr = std::shared_ptr<ViewNavigator>;

} // namespace tk
