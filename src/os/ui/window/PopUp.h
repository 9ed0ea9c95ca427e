#pragma once

#include "os/ui/mvc/view/ContentForwarding.h"
#include "os/ui/mvc/view/DisplayForwarding.h"
#include "os/ui/mvc/view/ItemForwarding.h"
#include "os/ui/window/IPopUp.h"
#include "tk/popups/SkinnablePopUpContainer.h"

namespace tk {
class Group;
}

namespace os::ui::window {

// The framework's pop-up: the toolkit's skinnable pop-up container carrying
// the content contract, with a ContentController made on first read of
// `controller` (the pop-up is its view). It holds nothing of the
// controller's: the rows marked P of the forwarding table are forwarded, and
// the table's relays for P are dispatched again by the pop-up. Opening,
// closing and the open flag are the toolkit container's; the creation
// policy is the container's own, the destruction policy the controller's.
// The view manager wraps the views it opens into "_popup" in one.
//
// Each commit pass runs the container's own commit, then hides the pop-up
// for good (invisible and out of layout) when its metamodel's profile names
// other profiles than the running one, then puts the skin into the state of
// the controller's mode ("normal" when the mode is empty, over whatever the
// container chose, "closed" and "disabled" included), and last hands the
// pass to the controller's commitProperties. PopUpSkin is its skin unless a
// style names another.
class PopUp : public tk::SkinnablePopUpContainer,
              public mvc::view::DisplayForwarding,
              public mvc::view::ItemForwarding,
              public mvc::view::ContentForwarding,
              public virtual IPopUp {
    RT_OBJECT
public:
    static inline const QString APPLICATION_READY = QStringLiteral("applicationReady");

    PopUp();
    ~PopUp() override;

    // --- IPopUp: the toolkit container's, unchanged
    bool isOpen() const override { return SkinnablePopUpContainer::isOpen(); }
    void open(const tk::DisplayObjectPtr& owner, bool modal = false) override;
    void close(bool commit = false, const rt::Value& data = {}) override;

    // The container's own, not the controller's.
    QString creationPolicy() const override { return SkinnablePopUpContainer::creationPolicy(); }
    void setCreationPolicy(const QString& policy) override { SkinnablePopUpContainer::setCreationPolicy(policy); }
    QString destructionPolicy() const override { return ItemForwarding::destructionPolicy(); }
    void setDestructionPolicy(const QString& policy) override { ItemForwarding::setDestructionPolicy(policy); }

    // Optional skin parts, announced by "propertyChange" as the skin comes and goes.
    std::shared_ptr<tk::Group> containerGroup() const;
    std::shared_ptr<tk::Group> editorGroup() const;

    // Held and announced; the pop-up itself does not read it.
    bool clipAndEnableScrolling() const { return m_clipAndEnableScrolling; }
    void setClipAndEnableScrolling(bool clip);

    // Sets the style "skinClass" to defaultSkinClass unless a style names
    // one; runs each time the toolkit reports that the resources changed
    // (the first time before the skin is made). preDestroy does nothing.
    virtual rt::Value defaultSkinClass() const;
    virtual void postConstruct();
    virtual void preDestroy() {}

    QString getCurrentSkinState() const override;

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::P; }

protected:
    mvc::controller::IControllerPtr createController() override;
    void commitProperties() override;
    void resourcesChanged() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    bool m_clipAndEnableScrolling = false;
};

using PopUpPtr = std::shared_ptr<PopUp>;

} // namespace os::ui::window
