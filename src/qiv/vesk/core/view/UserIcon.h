#pragma once

#include "os/zarn/person/view/PersonIcon.h"

namespace qiv::vesk::core::view {

// The avatar of comment and report rows: a person icon whose data is the
// picture's address itself, with the app's default report avatar as the
// picture shown before the load completes and after it fails (UserIconSkin
// shows it). Skin parts: "imageDisplay" (required), "defaultImageDisplay",
// "brokenImageIcon", "progressIndicator", "busyIndicator".
class UserIcon : public os::zarn::person::view::PersonIcon {
    RT_OBJECT
public:
    static inline const QString DEFAULT_AVATAR = QStringLiteral(":/qiv/vesk/images/default_avatar.png");

    UserIcon();
    ~UserIcon() override;

    // The data as text.
    QString getPersonIcon() const override;
};

} // namespace qiv::vesk::core::view
