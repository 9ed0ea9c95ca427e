/*
 * Sets up a person icon that starts with the default avatar, declares its optional skin parts and
 * is drawn by UserIconSkin.
 */
#include "qiv/vesk/core/view/UserIcon.h"

#include "qiv/vesk/core/view/UserIconSkin.h"
#include "rt/core/Class.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(UserIcon, "qiv.vesk.core.view::UserIcon", b)
{
    b.base<os::zarn::person::view::PersonIcon>();
}

UserIcon::UserIcon()
{
    setPersonIcon(rt::Value(DEFAULT_AVATAR));
    for (const char* part : {"defaultImageDisplay", "brokenImageIcon", "progressIndicator", "busyIndicator"})
        declareSkinPart(QString::fromLatin1(part));
    setStyle(QStringLiteral("skinClass"), UserIconSkin::staticClass().value());
}

UserIcon::~UserIcon() = default;

QString UserIcon::getPersonIcon() const
{
    // Data that is null or undefined gives an empty address instead of a textual form of null.
    return personData().isNullish() ? QString() : personData().toString();
}

} // namespace qiv::vesk::core::view
