#pragma once

#include "os/kernel/core/IApplication.h"
#include "os/ui/mvc/view/Forwarding.h"
#include "rt/core/Array.h"
#include "tk/navigators/ViewNavigatorApplication.h"

namespace os::ui::mvc::controller {
class IController;
}

namespace os::mobile::application {

class MobileApplicationController;

// The top-level application of the mobile client: the toolkit's
// view-navigator application whose skin (MobileApplicationSkin by default)
// lays four full-size groups around the root navigator and slides the
// navigator aside, and whose controller (a MobileApplicationController)
// holds every application setting.
//
// Controller. `controller` is made on first read (createController) and
// replaced only by a write of another one, which raises "controllerChange"
// (the old and the new controller, the shell as source); handling it once,
// the shell moves its relays: it dispatches again on itself the current
// controller's "applicationContextComplete", "applicationModelComplete",
// "complete", "profileChange", "versionChange", "principalChange",
// "bootstrapChange", "serverChange" and "stateChange" as they arrive, and
// replays none of them (a listener added to the shell after a phase is not
// called for it). The controller's "modeChange" is not passed on.
//
// Forwarded properties (classLoader, classification, domain, profile,
// version, principal, bootstrap, server, state, authentication, loginView,
// mode) live on the controller: they are the shell's rows of the
// forwarding table (carrier A), and so are the nine relayed events.
// classLoader, classification, domain, authentication and loginView
// announce "propertyChange" from the shell; profile, version, principal,
// bootstrap, server and state are announced by the controller and reach the
// shell through the relays; nobody announces mode.
//
// The controller slot is the shell's own, not the framework components'
// (DisplayForwarding): that one makes the controller at any first read,
// even before a shared_ptr owns the component, when the controller could
// not be given the shell as its view; and its relays would pass on the
// phases that a controller replays to a listener added after them.
//
// A forwarded write before a shared_ptr owns the shell (from a subclass's
// constructor) cannot give the controller its view yet: it is kept, and
// applied in order right after the controller is made, at the first read
// once the shell is owned, at the latest when it initialises.
//
// Own properties, each announced by "propertyChange": the content arrays
// (unset by default; the skin puts each into its group at its next commit),
// `padding` (80: the strip of the navigator left on screen when slid aside)
// and `swipe` (false: whether swipes on the navigator slide it).
//
// The device's back key is not the shell's: it leaves it to the screens.
//
// Lifetime. The shell owns its controller; the controller sees the shell
// weakly, as every controller sees its view. The relays are member listeners
// of the shell, held weakly by the controller.
class MobileApplication : public tk::ViewNavigatorApplication,
                          public virtual kernel::core::IApplication,
                          public virtual ui::mvc::view::Forwarding {
    RT_OBJECT
public:
    static inline const QString APPLICATION_CONTEXT_COMPLETE = QStringLiteral("applicationContextComplete");
    static inline const QString APPLICATION_MODEL_COMPLETE = QStringLiteral("applicationModelComplete");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString CONTROLLER_CHANGE = QStringLiteral("controllerChange");
    static inline const QString PROFILE_CHANGE = QStringLiteral("profileChange");
    static inline const QString VERSION_CHANGE = QStringLiteral("versionChange");
    static inline const QString PRINCIPAL_CHANGE = QStringLiteral("principalChange");
    static inline const QString BOOTSTRAP_CHANGE = QStringLiteral("bootstrapChange");
    static inline const QString SERVER_CHANGE = QStringLiteral("serverChange");
    static inline const QString STATE_CHANGE = QStringLiteral("stateChange");
    static inline const QString MODE_CHANGE = QStringLiteral("modeChange");
    static constexpr double DEFAULT_PADDING = 80;

    MobileApplication();
    ~MobileApplication() override;

    // --- The controller
    std::shared_ptr<ui::mvc::controller::IController> controller() const;
    void setController(const std::shared_ptr<ui::mvc::controller::IController>& controller);
    // The controller, when it is a MobileApplicationController.
    std::shared_ptr<MobileApplicationController> applicationController() const;
    void setApplicationController(const std::shared_ptr<MobileApplicationController>& controller);
    // A new MobileApplicationController whose view is this shell.
    virtual std::shared_ptr<ui::mvc::controller::IController> createController();
    // The one-shot handler of the shell's own "controllerChange".
    void controllerChange(const rt::EventPtr& event);
    void invalidateView();
    void validateView();

    // --- IApplication and the other forwarded properties
    QString name() const override { return tk::ViewNavigatorApplication::name(); }
    void setName(const QString& name) override { tk::ViewNavigatorApplication::setName(name); }
    rt::Value classLoader() const override;
    void setClassLoader(const rt::Value& classLoader) override;
    QString classification() const override;
    void setClassification(const QString& classification) override;
    QString domain() const override;
    void setDomain(const QString& domain) override;
    QString profile() const override;
    void setProfile(const QString& profile) override;
    QString version() const;
    void setVersion(const QString& version);
    rt::Value principal() const;
    void setPrincipal(const rt::Value& principal);
    rt::Value bootstrap() const override;
    void setBootstrap(const rt::Value& bootstrap) override;
    rt::Value server() const override;
    void setServer(const rt::Value& server) override;
    QString state() const override;
    void setState(const QString& state) override;
    rt::Value authentication() const;
    void setAuthentication(const rt::Value& authentication);
    rt::Value loginView() const;
    void setLoginView(const rt::Value& loginView);
    QString mode() const;
    void setMode(const QString& mode);

    // --- Own properties
    const rt::ArrayPtr& layerContent() const { return m_layerContent; }
    void setLayerContent(const rt::ArrayPtr& content);
    const rt::ArrayPtr& listContent() const { return m_listContent; }
    void setListContent(const rt::ArrayPtr& content);
    const rt::ArrayPtr& sideContent() const { return m_sideContent; }
    void setSideContent(const rt::ArrayPtr& content);
    const rt::ArrayPtr& coverContent() const { return m_coverContent; }
    void setCoverContent(const rt::ArrayPtr& content);
    double padding() const { return m_padding; }
    void setPadding(double padding);
    bool swipe() const { return m_swipe; }
    void setSwipe(bool swipe);

    // The skin's groups (null before a MobileApplicationSkin is attached).
    std::shared_ptr<tk::Group> layerGroup() const;
    std::shared_ptr<tk::Group> listGroup() const;
    std::shared_ptr<tk::Group> sideGroup() const;
    std::shared_ptr<tk::Group> coverGroup() const;

    // Slides the navigator (MobileApplicationSkin::toggle) when the skin is a MobileApplicationSkin.
    void toggle(const QString& side = QString());

    // --- Forwarding
    ui::mvc::controller::IControllerPtr forwardingController() const override { return ensureController(); }
    tk::UIComponent& forwardingComponent() override { return *this; }
    ui::mvc::view::Carriers carrier() const override { return ui::mvc::view::carriers::A; }

protected:
    // The controller is made first, so that it hears the pre-initialisation.
    void initialize() override;
    // The toolkit's commit, then the skin's state (the mode, "normal" when
    // empty), then the controller's commit.
    void commitProperties() override;
    // The default skin, unless a skin class is styled already.
    void postConstruct();
    // Does nothing.
    void preDestroy() {}

private:
    // A forwarded property by its row; before the shell is owned, the last
    // write kept for the controller to come.
    rt::Value setting(const QString& name) const;
    void setSetting(const QString& name, const rt::Value& value);
    // The controller, made when missing and the shell is owned.
    std::shared_ptr<ui::mvc::controller::IController> ensureController() const;
    void setContentArray(rt::ArrayPtr& field, const rt::ArrayPtr& content, const QString& name);
    void moveRelays(const std::shared_ptr<ui::mvc::controller::IController>& from,
                    const std::shared_ptr<ui::mvc::controller::IController>& to);
    void relayHandler(const rt::EventPtr& event);

    std::shared_ptr<ui::mvc::controller::IController> m_controller;
    std::vector<std::pair<QString, rt::Value>> m_earlyWrites;
    rt::Listener m_slotHandler;
    // Set while the relays are being added: a replay by the controller is not passed on.
    bool m_wiring = false;
    rt::ArrayPtr m_layerContent;
    rt::ArrayPtr m_listContent;
    rt::ArrayPtr m_sideContent;
    rt::ArrayPtr m_coverContent;
    double m_padding = DEFAULT_PADDING;
    bool m_swipe = false;
};

using MobileApplicationPtr = std::shared_ptr<MobileApplication>;

} // namespace os::mobile::application
