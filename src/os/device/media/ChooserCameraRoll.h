#pragma once

#include "os/device/media/CameraRoll.h"

namespace os::device::media {

// The desktop's camera roll: the file chooser over the user's pictures
// (the device file manager's user directory, where the camera stores
// them). The first ticked picture is the pick; a choice without one is a
// cancel. Other files of the folder (videos, recordings) are no pick.
//
// install() makes it the device's camera roll. The chooser's listener
// keeps the roll until it has reported.
class ChooserCameraRoll : public CameraRoll {
    RT_OBJECT
public:
    static void install();

    void browseForImage() override;

    // The storage path of the folder the chooser lists.
    static QString picturesFolder();
};

} // namespace os::device::media
