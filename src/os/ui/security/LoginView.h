#pragma once

#include "os/ui/mvc/view/View.h"

namespace tk {
class CheckBox;
class HGroup;
class Label;
class TextInput;
} // namespace tk

namespace os::ui::control {
class Button;
}

namespace os::ui::security {

class LoginController;

// The generic sign-in form: user name, password (masked), "remember
// password", sign-in and cancel, and a row `cdg` with classification and
// domain that a tap on the title label shows or hides (it starts hidden).
// The inputs and the box follow the controller's fields both ways. The
// controller is a LoginController, made with the view.
class LoginView : public mvc::view::View {
    RT_OBJECT
public:
    LoginView();
    ~LoginView() override;

    std::shared_ptr<LoginController> loginController() const;
    mvc::controller::IControllerPtr createController() override;
    // Makes the controller first, so that it hears the creation of the view
    // (and loads the stored values then).
    void initialize() override;

    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<tk::HGroup>& cdg() const { return m_cdg; }
    const std::shared_ptr<tk::TextInput>& classificationInput() const { return m_classification; }
    const std::shared_ptr<tk::TextInput>& domainInput() const { return m_domain; }
    const std::shared_ptr<tk::TextInput>& usernameInput() const { return m_username; }
    const std::shared_ptr<tk::TextInput>& passwordInput() const { return m_password; }
    const std::shared_ptr<tk::CheckBox>& savePassword() const { return m_savePassword; }
    const std::shared_ptr<control::Button>& loginBtn() const { return m_loginBtn; }
    const std::shared_ptr<control::Button>& cancelBtn() const { return m_cancelBtn; }

    // Shows or hides the row `cdg` (visibility and layout inclusion together).
    void toggleCdg();

private:
    void titleClickHandler(const rt::EventPtr& event);
    void inputChangeHandler(const rt::EventPtr& event);
    void loginClickHandler(const rt::EventPtr& event);
    void cancelClickHandler(const rt::EventPtr& event);
    void controllerChangeHandler(const rt::EventPtr& event);
    void showControllerFields();

    std::shared_ptr<tk::Label> m_titleLabel;
    std::shared_ptr<tk::HGroup> m_cdg;
    std::shared_ptr<tk::TextInput> m_classification;
    std::shared_ptr<tk::TextInput> m_domain;
    std::shared_ptr<tk::TextInput> m_username;
    std::shared_ptr<tk::TextInput> m_password;
    std::shared_ptr<tk::CheckBox> m_savePassword;
    std::shared_ptr<control::Button> m_loginBtn;
    std::shared_ptr<control::Button> m_cancelBtn;
};

} // namespace os::ui::security
