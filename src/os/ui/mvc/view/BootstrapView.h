#pragma once

#include "os/ui/mvc/view/View.h"

namespace tk {
class Group;
class TextInput;
} // namespace tk

namespace os::ui::control {
class Button;
}

namespace os::ui::mvc::view {

// The small settings form the application controller opens when the boot
// document cannot be read: the application's domain, name and server
// address, a confirm and a cancel button, in one form. The inputs start
// with the controller's values when the view is first initialised and keep
// what they hold across later openings.
//
// Confirm copies each input that holds text onto the application controller
// (empty ones change nothing) and raises "save" (an ActionEvent without
// data); the view does not close itself. Cancel quits at once through the
// controller's exit(true). The view checks nothing it is given.
class BootstrapView : public View {
    RT_OBJECT
public:
    static inline const QString SAVE = QStringLiteral("save");

    BootstrapView();
    ~BootstrapView() override;

    // Fills the inputs from the controller, then the base's initialisation.
    void initialize() override;

    const std::shared_ptr<tk::Group>& form() const { return m_form; }
    const std::shared_ptr<tk::TextInput>& applicationDomain() const { return m_applicationDomain; }
    const std::shared_ptr<tk::TextInput>& applicationName() const { return m_applicationName; }
    const std::shared_ptr<tk::TextInput>& applicationServer() const { return m_applicationServer; }
    const std::shared_ptr<control::Button>& confirmBtn() const { return m_confirmBtn; }
    const std::shared_ptr<control::Button>& cancelBtn() const { return m_cancelBtn; }

    void confirm();
    void cancel();

private:
    void confirmClickHandler(const rt::EventPtr& event);
    void cancelClickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Group> m_form;
    std::shared_ptr<tk::TextInput> m_applicationDomain;
    std::shared_ptr<tk::TextInput> m_applicationName;
    std::shared_ptr<tk::TextInput> m_applicationServer;
    std::shared_ptr<control::Button> m_confirmBtn;
    std::shared_ptr<control::Button> m_cancelBtn;
};

} // namespace os::ui::mvc::view
