/*
 * Adds two fallback pictures to the image skin. PersonIcon looks them up by name and decides which
 * one shows.
 */
#include "os/ui/person/view/PersonIconSkin.h"

#include "rt/core/Class.h"
#include "tk/primitives/BitmapImage.h"

namespace os::ui::person::view {

RT_DEFINE_CLASS(PersonIconSkin, "os.ui.person.view::PersonIconSkin", b)
{
    b.base<skin::ImageSkin>()
        .property("brokenImageIcon", &PersonIconSkin::brokenImageIcon)
        .property("defaultImageDisplay", &PersonIconSkin::defaultImageDisplay);
}

PersonIconSkin::PersonIconSkin() = default;
PersonIconSkin::~PersonIconSkin() = default;

void PersonIconSkin::createChildren()
{
    skin::ImageSkin::createChildren();
    const auto picture = [this](const char* id) {
        auto display = rt::make<tk::BitmapImage>();
        display->setId(QString::fromLatin1(id));
        // Zero on all four sides stretches the picture over the skin's full area.
        display->setLeft(0);
        display->setRight(0);
        display->setTop(0);
        display->setBottom(0);
        display->setSmooth(true);
        addElement(display);
        return display;
    };
    // Both are added after the base's children and so lie above them, with the default picture on
    // top.
    m_brokenImageIcon = picture("brokenImageIcon");
    m_defaultImageDisplay = picture("defaultImageDisplay");
}

} // namespace os::ui::person::view
