/*
 * Gives the framework's avatar and its skin their own runtime classes under this package's name,
 * changing only the default skin and the viewer call.
 */
#include "os/zarn/person/view/PersonIcon.h"

#include "os/zarn/person/view/PersonIconSkin.h"
#include "rt/core/Class.h"

namespace os::zarn::person::view {

RT_DEFINE_CLASS(PersonIcon, "os.zarn.person.view::PersonIcon", b)
{
    b.base<ui::person::view::PersonIcon>();
}

RT_DEFINE_CLASS(PersonIconSkin, "os.zarn.person.view::PersonIconSkin", b)
{
    b.base<ui::person::view::PersonIconSkin>();
}

PersonIcon::PersonIcon() = default;
PersonIcon::~PersonIcon() = default;
PersonIconSkin::PersonIconSkin() = default;
PersonIconSkin::~PersonIconSkin() = default;

rt::Value PersonIcon::defaultSkinClass() const
{
    return PersonIconSkin::staticClass().value();
}

void PersonIcon::openViewer(const QString& address)
{
    // The qualified name calls this version directly, passing over an override in the immediate
    // base.
    ui::control::ImageContentDisplay::openViewer(address);
}

} // namespace os::zarn::person::view
