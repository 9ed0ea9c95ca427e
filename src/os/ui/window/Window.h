#pragma once

#include "os/ui/mvc/view/ContentForwarding.h"
#include "os/ui/mvc/view/DisplayForwarding.h"
#include "os/ui/mvc/view/ItemForwarding.h"
#include "os/ui/window/IWindow.h"
#include "tk/popups/TitleWindow.h"

namespace tk {
class Group;
}

namespace os::ui::window {

class WindowController;

// The framework's in-application window: the toolkit's title window carrying
// the content contract, with a WindowController made on first read of
// `controller` (the window is its view). The rows marked W of the forwarding
// table are forwarded, and the table's relays for W are dispatched again by
// the window. The creation policy is the container's own, the destruction
// policy the controller's. The view manager wraps the views it opens into
// "_window" in one.
//
// Every "close" the window raises (its close button's among them) closes it
// through the view manager. `moveable` is read once, at creation complete:
// it becomes the pop-up flag the title window consults before its move area
// drags it, so a later change does not reach it. The window names no skin
// of its own: the theme gives it WindowSkin.
//
// Each commit pass runs the container's own commit, then hides the window
// for good (invisible and out of layout) when its metamodel's profile names
// other profiles than the running one, and last hands the pass to the
// controller's commitProperties.
class Window : public tk::TitleWindow,
               public mvc::view::DisplayForwarding,
               public mvc::view::ItemForwarding,
               public mvc::view::ContentForwarding,
               public virtual IWindow {
    RT_OBJECT
public:
    static inline const QString APPLICATION_READY = QStringLiteral("applicationReady");

    Window();
    ~Window() override;

    // --- IWindow: the title bar's title (not the forwarded `label`)
    QString title() const override { return TitleWindow::title(); }
    void setTitle(const QString& title) override { TitleWindow::setTitle(title); }
    // Asks windowController to close; a window whose controller is no
    // WindowController closes itself through the view manager.
    void close() override;

    // The controller as a WindowController (null when it is another kind);
    // writing it writes `controller`.
    std::shared_ptr<WindowController> windowController() const;
    void setWindowController(const std::shared_ptr<WindowController>& controller);

    // The container's own, not the controller's.
    QString creationPolicy() const override { return TitleWindow::creationPolicy(); }
    void setCreationPolicy(const QString& policy) override { TitleWindow::setCreationPolicy(policy); }
    QString destructionPolicy() const override { return ItemForwarding::destructionPolicy(); }
    void setDestructionPolicy(const QString& policy) override { ItemForwarding::setDestructionPolicy(policy); }

    // Optional skin parts, announced by "propertyChange" as the skin comes and goes.
    std::shared_ptr<tk::Group> containerGroup() const;
    std::shared_ptr<tk::Group> editorGroup() const;

    bool moveable() const { return m_moveable; }
    void setMoveable(bool moveable);
    const rt::Value& icon() const { return m_icon; }
    void setIcon(const rt::Value& icon);
    // Held and announced for the skin; the window itself does not read them.
    const rt::Value& topOffset() const { return m_topOffset; }
    void setTopOffset(const rt::Value& offset);
    bool showCloseButton() const { return m_showCloseButton; }
    void setShowCloseButton(bool show);
    bool allowedDrag() const { return m_allowedDrag; }
    void setAllowedDrag(bool allowed);

    // Hooks: nothing is settled about minimised or maximised windows.
    void minimize() {}
    void maximize() {}
    virtual void postConstruct() {}
    virtual void preDestroy() {}

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::W; }

protected:
    mvc::controller::IControllerPtr createController() override;
    void commitProperties() override;
    void resourcesChanged() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void closeHandler(const rt::EventPtr& event);

    bool m_moveable = true;
    rt::Value m_icon;
    rt::Value m_topOffset = rt::Value(0);
    bool m_showCloseButton = true;
    bool m_allowedDrag = false;
};

using WindowPtr = std::shared_ptr<Window>;

} // namespace os::ui::window
