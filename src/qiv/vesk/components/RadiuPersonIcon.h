#pragma once

#include "tk/containers/Group.h"

namespace os::zarn::person::view {
class PersonIcon;
}

namespace tk {
class MouseEvent;
}

namespace qiv::vesk::components {

// An avatar button: an inner group (`group`, the host's backdrop) with the
// person's picture (`personIcon`, whose data the host binds) above it. A
// click anywhere on it goes through the app's login gate with the home
// screen: signed out, the login view opens and, once signed in, the home
// screen; signed in, the user centre. `maskVisible` (announced as
// "propertyChange") is a flag for the host's layout.
class RadiuPersonIcon : public tk::Group {
    RT_OBJECT
public:
    // The view the gate opens after a sign-in.
    static inline const QString HOME_VIEW = QStringLiteral("qiv.vesk.home::NewHomeView");

    RadiuPersonIcon();
    ~RadiuPersonIcon() override;

    const std::shared_ptr<tk::Group>& group() const { return m_group; }
    const std::shared_ptr<os::zarn::person::view::PersonIcon>& personIcon() const { return m_personIcon; }
    bool maskVisible() const { return m_maskVisible; }
    void setMaskVisible(bool visible);

protected:
    void createChildren() override;

private:
    void clickHandler(const std::shared_ptr<tk::MouseEvent>& event);

    std::shared_ptr<tk::Group> m_group;
    std::shared_ptr<os::zarn::person::view::PersonIcon> m_personIcon;
    bool m_maskVisible = false;
};

} // namespace qiv::vesk::components
