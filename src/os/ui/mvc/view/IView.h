/*
 * Extends the content contract to a whole screen that can label its own navigator entry and be
 * opened and closed. The head and foot areas are each set up by content, layout and skin, while
 * the main area is handed over as a group. The bases are virtual, so a class that reaches IView by
 * several paths, for example through IPage and IFrame, still has a single content part.
 */
#pragma once

#include "os/ui/core/IRotatable.h"
#include "os/ui/mvc/view/IContent.h"
#include "os/ui/mvc/view/INavigatable.h"
#include "tk/core/IVisualElement.h"

#include <vector>

namespace tk {
// Forward declarations are enough because these types appear here only inside shared_ptr; code
// that calls their members includes their headers.
class Group;
class LayoutBase;
} // namespace tk
namespace os::ui::mvc::controller {
class IViewController;
}

namespace os::ui::mvc::view {

// A screen: a content with a head, a main and a foot area, an action bar,
// a title, collapse and close controls, open and close transitions and a
// rotation switch; it opens with data and a context, and closes itself.
// `viewController` is the controller read as a view controller.
class IView : public virtual IContent, public virtual INavigatable, public virtual core::IRotatable {
    RT_INTERFACE
public:
    virtual std::shared_ptr<controller::IViewController> viewController() const = 0;
    virtual void setViewController(const std::shared_ptr<controller::IViewController>& controller) = 0;

    virtual std::shared_ptr<tk::Group> mainGroup() const = 0;
    virtual void setMainGroup(const std::shared_ptr<tk::Group>& group) = 0;
    // Returned by value, unlike IPage's listContent and sideContent, which return references.
    // Adding an element to the returned vector changes only that copy; the new list has to be
    // passed to setHeadContent. The foot area works the same way.
    virtual std::vector<tk::IVisualElementPtr> headContent() const = 0;
    virtual void setHeadContent(const std::vector<tk::IVisualElementPtr>& content) = 0;
    virtual std::shared_ptr<tk::LayoutBase> headLayout() const = 0;
    virtual void setHeadLayout(const std::shared_ptr<tk::LayoutBase>& layout) = 0;
    virtual rt::Value headSkin() const = 0;
    virtual void setHeadSkin(const rt::Value& skin) = 0;
    virtual std::vector<tk::IVisualElementPtr> footContent() const = 0;
    virtual void setFootContent(const std::vector<tk::IVisualElementPtr>& content) = 0;
    virtual std::shared_ptr<tk::LayoutBase> footLayout() const = 0;
    virtual void setFootLayout(const std::shared_ptr<tk::LayoutBase>& layout) = 0;
    virtual rt::Value footSkin() const = 0;
    virtual void setFootSkin(const rt::Value& skin) = 0;

    // The framework's action bar component.
    virtual rt::Value actionBar() const = 0;
    virtual void setActionBar(const rt::Value& actionBar) = 0;
    virtual QString actionBarMode() const = 0;
    virtual void setActionBarMode(const QString& mode) = 0;
    virtual bool actionBarVisible() const = 0;
    virtual void setActionBarVisible(bool visible) = 0;

    // Separate from the `label` of INavigatable, which is what a navigator reads for the view's
    // entry.
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual bool collapsible() const = 0;
    virtual void setCollapsible(bool collapsible) = 0;
    virtual rt::Value collapseIcon() const = 0;
    virtual void setCollapseIcon(const rt::Value& icon) = 0;
    virtual rt::Value collapsedIcon() const = 0;
    virtual void setCollapsedIcon(const rt::Value& icon) = 0;
    virtual bool closeable() const = 0;
    virtual void setCloseable(bool closeable) = 0;
    virtual rt::Value closeIcon() const = 0;
    virtual void setCloseIcon(const rt::Value& icon) = 0;
    virtual rt::Value openTransition() const = 0;
    virtual void setOpenTransition(const rt::Value& transition) = 0;
    virtual rt::Value closeTransition() const = 0;
    virtual void setCloseTransition(const rt::Value& transition) = 0;

    // Arguments left out are passed as null values. To give only a transition, the first two must
    // be written out: open(rt::Value::null(), rt::Value::null(), transition). C++ takes default
    // arguments from the static type of the call, so an override should repeat the same defaults;
    // otherwise a call through the concrete class differs from one through IView.
    virtual void open(const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                      const rt::Value& transition = rt::Value::null()) = 0;
    virtual void close(const rt::Value& transition = rt::Value::null()) = 0;
};

} // namespace os::ui::mvc::view
