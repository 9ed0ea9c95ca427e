#pragma once

#include "os/ui/mvc/INavigator.h"
#include "tk/navigators/ViewNavigator.h"

#include <optional>

namespace rt {
class IList;
}

namespace os::ui::navigation {
class Navigation;
}

namespace os::ui::mvc {

// The framework's stack navigator: the toolkit's navigator with a list of
// navigation entries (`dataProvider`, one per open view, announced by
// "dataProviderChange") and the framework's way of opening and closing views.
//
// openView(view, data, context, transition, home):
// - a context with a non-empty `key` reuses the entry of that key in the list
//   (and its view while that lives);
// - otherwise the view is made or found by the view manager (a view object, a
//   class or class name of a registered component, a factory or a
//   description); a component that is no toolkit view is shown in a plain
//   full-size view made for it once and reused whenever it opens again;
// - a context that is an entry becomes the view's navigation and its
//   `context` the view's context; any other context becomes the view's
//   context and a new entry (view, navigator, data, context, transition,
//   home) its navigation; the entry names the view and the navigator, and
//   takes the view's label and icon when it has none;
// - the view gets the data and the home, the navigator as owner and, when
//   it is a framework item (it has a controller), the destruction policy
//   "never";
// - then, through the view manager's execute, an action brings the view to
//   the top when it is stacked, or pushes it with the transition (else the
//   view's `openTransition`); the entry joins the list when it is not in it,
//   and the view raises "open" (an ActionEvent whose context is the entry).
//
// Every view it closes raises "close" whose data (not context, unlike the
// view manager's own "close") is a new entry naming the view, the navigator
// and the transition, under the view manager's close guard, so a "close"
// listener that closes the view again is ignored.
//
// closeView(view, transition) (removeView): the top view is popped (with the
// transition, else its `closeTransition`) when no action of this class is
// scheduled and no other change of the stack is pending, any other view is
// cut out of the stack without animation; its entry leaves the list.
// closeView() pops the top view and keeps its entry. closeAll closes every
// stacked view and pops them all, keeping the entries (an open with the key
// of one reuses its view). closeOthers(view) and closeToFirstView keep only
// the given (or the top) view and its entry.
//
// "Action scheduled" is set by this class's own stack operations (push,
// replace, pop, pop all, pop to first view) and cleared at the next commit.
// When the navigator becomes active and its active view is not inside it,
// the view is put back full size. At set-up the slide push transition covers
// and the slide pop transition uncovers.
//
// At child creation the navigator's own elements become hidden entries
// (opened at once under the creation policy "all", the first one shown
// when there is no first view), then `firstView` opens with
// `firstViewData`, then the first entry of the list; the first view opens
// with a new VoidTransition (also the transition of its entry when the
// entry names none), so it appears at once.
//
// Lifetime. The stack owns the stacked views; the list owns the entries,
// and each stack entry holds its navigation entry too. An entry names its
// view and the navigator weakly (Navigation), since the view's controller
// holds the entry: closing the views, or dropping the navigator, frees them.
// The views made for plain components live as long as the navigator.
//
// A bar handed over by a frame (setActionBar) is the frame's: the frame
// fills and hides it by the rules of its own bar, with the navigator's mode
// as its own, so the navigator leaves its content alone (two writers would
// undo each other's parts at every change of view).
class Navigator : public tk::ViewNavigator, public virtual INavigator {
    RT_OBJECT
public:
    static inline const QString DATA_PROVIDER_CHANGE = QStringLiteral("dataProviderChange");

    Navigator();
    ~Navigator() override;

    // A plain text that the views shown read; no change event.
    QString actionBarMode() const override { return m_actionBarMode; }
    void setActionBarMode(const QString& mode) override { m_actionBarMode = mode; }
    // The list (an rt::IList) of entries; never null.
    rt::Value dataProvider() const override;
    // A list, an array (wrapped in a list) or none (a new empty list).
    void setDataProvider(const rt::Value& dataProvider) override;
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    rt::Value selectedView() const override;
    void setSelectedView(const rt::Value& view) override;
    rt::Value selectedItem() const override;
    void setSelectedItem(const rt::Value& item) override;
    int numViews() const override;
    rt::Value views() const override;
    int getViewIndex(const rt::Value& view) const override;
    bool containsView(const rt::Value& view) const override;

    // The toolkit navigator's stack operations; the transition is a view transition or none.
    void pushView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                  const rt::Value& transition = {}) override;
    void replaceView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                     const rt::Value& transition = {}) override;
    void popView(const rt::Value& transition = {}) override;
    void popAll(const rt::Value& transition = {}) override;
    void popToFirstView(const rt::Value& transition = {}) override;

    // The view or component opened, null (logged) when nothing could be made.
    rt::Value openView(const rt::Value& view, const rt::Value& data = {}, const rt::Value& context = {},
                       const rt::Value& transition = {}, const rt::Value& home = {}) override;
    // Closes the top view, then opens as openView.
    rt::Value setView(const rt::Value& view, const rt::Value& data = {}, const rt::Value& context = {},
                      const rt::Value& transition = {}, const rt::Value& home = {}) override;
    void closeView(const rt::Value& view = {}, const rt::Value& transition = {}) override;
    void closeToFirstView(const rt::Value& transition = {}) override;
    void closeOthers(const rt::Value& view = {}, const rt::Value& transition = {}) override;
    void closeAll(const rt::Value& transition = {}) override;

    // The view manager's child operations on a navigator: openView without
    // the gate (the view made from what is given, then pushed or brought to
    // the top, its entry listed), and closeView of the view.
    void addView(const rt::Value& view, const rt::Value& data = {}, const rt::Value& context = {},
                 const rt::Value& transition = {}, const rt::Value& home = {});
    void removeView(const rt::Value& view, const rt::Value& transition = {});
    // Whether one of this class's stack operations waits for the next commit.
    bool actionScheduled() const { return m_actionScheduled; }

    virtual void postConstruct();
    virtual void preDestroy() {}

protected:
    void resourcesChanged() override;
    void commitProperties() override;
    void activeChanged() override;
    void createChildren() override;
    // The first view is opened at child creation instead.
    void openFirstView() override {}
    // Nothing on a handed bar.
    void updateControlsForView(const std::shared_ptr<tk::View>& view) override;

private:
    std::shared_ptr<rt::IList> entries() const { return m_dataProvider; }
    std::shared_ptr<navigation::Navigation> entryAt(int index) const;
    // The entry of the list that names the view (or the view made for it).
    std::shared_ptr<navigation::Navigation> entryOf(const tk::View* view) const;
    // The stacked or listed view a value names (a view, or a component shown in one).
    std::shared_ptr<tk::View> viewOf(const rt::Value& view) const;
    // The view a stack entry shows.
    static std::shared_ptr<tk::View> stackedView(const tk::ViewDescriptor& entry);
    int stackIndexOf(const tk::View* view) const;
    std::vector<std::shared_ptr<tk::View>> stackedViews() const;
    // The view that shows a plain component, made once.
    std::shared_ptr<tk::View> wrapperFor(const std::shared_ptr<tk::UIComponent>& component);
    // Opens the entry's view with the entry; `first`: a silent transition when it names none.
    rt::Value openEntry(const std::shared_ptr<navigation::Navigation>& entry, bool first = false);
    // Pushes the view, or brings it to the top when it is stacked; lists the entry; "open".
    void stack(const std::shared_ptr<tk::View>& view, const std::shared_ptr<navigation::Navigation>& entry,
               const rt::Value& data, const rt::Value& transition);
    // "close" from the view under the close guard, then the view leaves the
    // stack (popped when it is the top and nothing else is pending) and,
    // with `unlist`, its entry leaves the list.
    void closeStacked(const std::shared_ptr<tk::View>& view, const rt::Value& transition, bool unlist);
    void removeEntry(const std::shared_ptr<navigation::Navigation>& entry);
    // "close" with the entry (view, navigator, transition) as data.
    void announceClose(const std::shared_ptr<tk::View>& view, const rt::Value& transition);
    // Makes the view and its entry as openView does; null when none can be made.
    struct Prepared {
        std::shared_ptr<tk::View> shown;
        rt::ObjectPtr made;
        std::shared_ptr<navigation::Navigation> entry;
        rt::Value push;
    };
    std::optional<Prepared> prepare(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                    const rt::Value& transition, const rt::Value& home);

    std::shared_ptr<rt::IList> m_dataProvider;
    QString m_actionBarMode;
    std::vector<std::shared_ptr<tk::View>> m_wrappers;
    bool m_actionScheduled = false;
};

using NavigatorPtr = std::shared_ptr<Navigator>;

} // namespace os::ui::mvc
