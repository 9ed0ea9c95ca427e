#pragma once

#include "os/ui/mvc/view/View.h"
#include "qiv/vesk/core/view/ActionBarLook.h"
#include "rt/loop/Loop.h"

namespace tk {
class Group;
class Label;
class SlideViewTransition;
} // namespace tk

namespace os::mobile::media {
class WebView;
}

namespace qiv::vesk::core::view {

// The app's base screen for a page of the application server, with the
// app's action bar (ActionBarLook). Handlers of click, creation complete and
// activation are registered in the constructor, so at each activation the
// base runs before any activation handler of a subclass:
//
// - Every activation records the view-open audit (setAudit). The first one
//   with a `uri` makes the one web view of the screen, full size, on `uri`
//   + "&uid=" + a new unique id (the `uri` holds its query part already);
//   later activations keep the page. An activation without a `uri` logs an
//   error and makes no web view; a later one with a `uri` makes it.
// - A tap on a callout button hides the native page behind its snapshot; a
//   tap on the web view (only hit while its snapshot shows) shows it again.
// - closeView() (the back button) tells the page "closeView", closes the
//   view through the view manager and, on every frame until the native
//   view has left the screen's width or the screen has left the stage, moves
//   the native view horizontally with the screen's slide.
// - openView() opens another screen for the page and, with
//   `restoreOnRemove`, shows the native page again one frame after each
//   removal of that screen from the stage. A class named by text resolves
//   through the class registry only, and only to a view class; anything
//   else is logged and opens nothing.
// - share() asks for sign-in while nobody is signed in and shares nothing;
//   otherwise it hides the native page and opens the share sheet in the
//   view's cover group; the page shows again when the sheet is cancelled
//   (or when no sheet could open).
//
// Lifetime: the view owns its web view; the opened screens' removal
// listeners and the frame listeners hold the view weakly.
class HtmlView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    static inline const QString CLOSE_VIEW = QStringLiteral("closeView");
    static inline const QString PARENT_WEB_VIEW = QStringLiteral("parentWebView");

    HtmlView();
    ~HtmlView() override;

    const std::shared_ptr<os::mobile::media::WebView>& webView() const { return m_webView; }
    const std::shared_ptr<os::ui::control::LinkButton>& btn() const { return m_btn; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    const std::shared_ptr<tk::SlideViewTransition>& slideViewTransition() const { return m_slideViewTransition; }
    // The skin's cover group, where the share sheet opens (null before the skin).
    std::shared_ptr<tk::Group> coverGroup() const;

    void initialize() override;

    // Opens `view` (a qualified view class name, a view class or a view
    // instance) into `container`; answers the instance opened, null when
    // none could be made.
    rt::Value openView(const rt::Value& view, const rt::Value& container = rt::Value(QStringLiteral("application")),
                       const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                       bool restoreOnRemove = true);
    void share(const rt::Value& content);

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    // The view-open audit of every activation; the base ignores `type`.
    virtual void setAudit(const rt::Value& type);
    virtual void closeView();
    virtual void educationClick() {}
    virtual actionbar::Styles instanceStyles() const { return actionbar::defaultStyles(); }
    // A screen that draws its item natively turns the web view off before its
    // first activation; the activation's audit still runs.
    void setMakesWebView(bool makes) { m_makesWebView = makes; }

private:
    void activateHandler(const rt::EventPtr& event);
    void clickHandler(const rt::EventPtr& event);
    void backClickHandler(const rt::EventPtr& event);
    void openedViewRemovedHandler(const rt::EventPtr& event);
    void shareClosedHandler(const rt::EventPtr& event);
    void followSlide();
    void stopFollowing();

    std::shared_ptr<os::mobile::media::WebView> m_webView;
    std::shared_ptr<os::ui::control::LinkButton> m_btn;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<tk::SlideViewTransition> m_slideViewTransition;
    bool m_closing = false;
    bool m_makesWebView = true;
    rt::Loop::Handle m_follow = 0;
};

} // namespace qiv::vesk::core::view
