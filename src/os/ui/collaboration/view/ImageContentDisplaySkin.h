#pragma once

#include "os/ui/control/ImageContentDisplaySkin.h"

namespace os::ui::collaboration::view {

// The chat picture's skin: the controls layer's (background by style, busy
// and progress indicators, the broken-image picture, half opacity when
// disabled) under the chat's name.
class ImageContentDisplaySkin : public control::ImageContentDisplaySkin {
    RT_OBJECT
public:
    ImageContentDisplaySkin();
    ~ImageContentDisplaySkin() override;
};

} // namespace os::ui::collaboration::view
