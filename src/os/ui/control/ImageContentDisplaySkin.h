#pragma once

#include "os/ui/skin/ImageSkin.h"

namespace tk {
class BusyIndicator;
}

namespace os::ui::control {

// The default look of ImageContentDisplay: the image's look with a busy
// indicator over the picture, spinning until the host hides it. In drawing
// order: `background`, `imageDisplay`, `progressIndicator` ("loading"
// only), `busyIndicator`, `brokenImageIcon` ("invalid" only).
class ImageContentDisplaySkin : public skin::ImageSkin {
    RT_OBJECT
public:
    static constexpr double BUSY_SIZE = 20;

    ImageContentDisplaySkin();
    ~ImageContentDisplaySkin() override;

    const std::shared_ptr<tk::BusyIndicator>& busyIndicator() const { return m_busyIndicator; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::BusyIndicator> m_busyIndicator;
};

} // namespace os::ui::control
