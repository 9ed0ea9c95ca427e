/*
 * Stacks a backdrop group and a person picture, and hands a click on them to the application
 * controller's login. The constructor only subscribes to the click; the children are made in
 * createChildren, so group() and personIcon() return null until that has run.
 */
#include "qiv/vesk/components/RadiuPersonIcon.h"

#include "os/zarn/person/view/PersonIcon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"

namespace qiv::vesk::components {

RT_DEFINE_CLASS(RadiuPersonIcon, "qiv.vesk.components::RadiuPersonIcon", b)
{
    b.base<tk::Group>()
        .property("group", &RadiuPersonIcon::group)
        .property("personIcon", &RadiuPersonIcon::personIcon)
        .property("maskVisible", &RadiuPersonIcon::maskVisible, &RadiuPersonIcon::setMaskVisible);
}

RadiuPersonIcon::RadiuPersonIcon()
{
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &RadiuPersonIcon::clickHandler));
}

RadiuPersonIcon::~RadiuPersonIcon() = default;

void RadiuPersonIcon::setMaskVisible(bool visible)
{
    assign(m_maskVisible, visible, QStringLiteral("maskVisible"));
}

void RadiuPersonIcon::createChildren()
{
    // The group is added before the picture because a later element is drawn above an earlier one;
    // swapping them would hide the picture behind a filled backdrop.
    tk::Group::createChildren();
    m_group = rt::make<tk::Group>();
    m_group->setPercentWidth(100);
    m_group->setPercentHeight(100);
    addElement(m_group);
    m_personIcon = rt::make<os::zarn::person::view::PersonIcon>();
    addElement(m_personIcon);
}

void RadiuPersonIcon::clickHandler(const std::shared_ptr<tk::MouseEvent>&)
{
    // Looked up by name: the home screen stands above the components.
    const rt::Class* home = rt::ClassRegistry::instance().find(HOME_VIEW);
    // If HOME_VIEW is not registered, null is passed, and a sign-in then opens no view afterwards.
    controller::VeskApplicationController::getInstance()->login(home ? home->value() : rt::Value::null());
}

} // namespace qiv::vesk::components
