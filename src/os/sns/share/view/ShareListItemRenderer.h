#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class BitmapImage;
class VGroup;
} // namespace tk

namespace os::sns::share::view {

// One share target on the share sheet: its icon (the item property the
// owning tile list's iconField names, "icon") above its label (the list's
// label field, "label"). A tap dispatches "itemClick" (an ActionEvent with
// the item) on the owning list.
class ShareListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static constexpr double ICON_SIZE = 48;

    ShareListItemRenderer();
    ~ShareListItemRenderer() override;

    const std::shared_ptr<tk::BitmapImage>& icon() const { return m_icon; }
    const std::shared_ptr<tk::Label>& labelText() const { return m_labelText; }

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::VGroup> m_group;
    std::shared_ptr<tk::BitmapImage> m_icon;
    std::shared_ptr<tk::Label> m_labelText;
};

} // namespace os::sns::share::view
