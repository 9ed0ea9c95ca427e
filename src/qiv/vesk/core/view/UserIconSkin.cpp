#include "qiv/vesk/core/view/UserIconSkin.h"

#include "os/zarn/person/view/PersonIcon.h"
#include "rt/core/Class.h"
#include "tk/primitives/BitmapImage.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(UserIconSkin, "qiv.vesk.core.view::UserIconSkin", b)
{
    b.base<tk::ImageSkin>().property("defaultImageDisplay", &UserIconSkin::defaultImageDisplay);
}

UserIconSkin::UserIconSkin() = default;

UserIconSkin::~UserIconSkin() = default;

void UserIconSkin::createChildren()
{
    // The base creates its children first, so the picture added below lies over them.
    tk::ImageSkin::createChildren();
    m_defaultImageDisplay = rt::make<tk::BitmapImage>();
    m_defaultImageDisplay->setId(QStringLiteral("defaultImageDisplay"));
    m_defaultImageDisplay->setLeft(0);
    m_defaultImageDisplay->setRight(0);
    m_defaultImageDisplay->setTop(0);
    m_defaultImageDisplay->setBottom(0);
    m_defaultImageDisplay->setSmooth(true);
    addElement(m_defaultImageDisplay);
}

void UserIconSkin::updateDisplayList(double width, double height)
{
    // A host that is not a PersonIcon leaves the source unset.
    if (const auto* person = dynamic_cast<const os::zarn::person::view::PersonIcon*>(hostComponent()))
        m_defaultImageDisplay->setSource(person->borkenClass());
    tk::ImageSkin::updateDisplayList(width, height);
}

void UserIconSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ImageSkin::stateChanged(oldState, newState, recursive);
    // A state change may come before createChildren() has made the picture.
    if (m_defaultImageDisplay)
        m_defaultImageDisplay->setVisible(newState != QStringLiteral("ready"));
    // Asks for another display update, in which the source is read from the host again.
    invalidateDisplayList();
}

} // namespace qiv::vesk::core::view
