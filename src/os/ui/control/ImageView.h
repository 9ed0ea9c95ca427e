#pragma once

#include "os/ui/mvc/view/View.h"

namespace tk {
class BusyIndicator;
}

namespace os::ui::control {

class Image;

// One picture over the whole screen, without action bar, until a tap
// anywhere closes it through the view manager. `imageItem` is set before
// the view opens; a turn after the view was created the picture (`img`)
// loads from its field `url` (a remote or a local file's address), with the
// busy indicator shown until it has loaded or failed. A failure shows the
// toast "加载图片失败" and the view stays open, empty.
//
// The view manager's target keeps the view; the deferred start holds it
// weakly.
class ImageView : public mvc::view::View {
    RT_OBJECT
public:
    static inline const QString LOAD_FAILED = QStringLiteral("加载图片失败");

    ImageView();
    ~ImageView() override;

    const rt::Value& imageItem() const { return m_imageItem; }
    void setImageItem(const rt::Value& item) { m_imageItem = item; }

    const std::shared_ptr<Image>& img() const { return m_img; }
    const std::shared_ptr<tk::BusyIndicator>& busyIndicator() const { return m_busyIndicator; }

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void imageCompleteHandler(const rt::EventPtr& event);
    void imageErrorHandler(const rt::EventPtr& event);
    void clickHandler(const rt::EventPtr& event);
    void hideBusyIndicator();

    rt::Value m_imageItem;
    std::shared_ptr<Image> m_img;
    std::shared_ptr<tk::BusyIndicator> m_busyIndicator;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

} // namespace os::ui::control
