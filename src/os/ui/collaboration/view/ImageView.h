#pragma once

#include "os/ui/control/ImageView.h"

namespace os::ui::collaboration::view {

// The chat's full-screen picture: the controls layer's viewer (the picture
// from `imageItem.url` a turn after it was made, "加载图片失败" on a
// failure, closed by a tap anywhere) under the chat's name. The cover layer
// it is opened into keeps it.
class ImageView : public control::ImageView {
    RT_OBJECT
public:
    ImageView();
    ~ImageView() override;
};

} // namespace os::ui::collaboration::view
