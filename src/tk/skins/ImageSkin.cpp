/*
 * Shows a picture in a bitmap element pinned to all four edges of the skin, over a background
 * drawn by the skin itself. The host's state changes nothing here but the opacity: loading, ready
 * and invalid pictures look the same apart from what the bitmap holds.
 */
#include "tk/skins/ImageSkin.h"

#include "rt/core/Class.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/states/State.h"

namespace tk {

RT_DEFINE_CLASS(ImageSkin, "tk.skins::ImageSkin", b)
{
    b.base<Skin>().property("imageDisplay", &ImageSkin::imageDisplay);
}

ImageSkin::ImageSkin()
{
    std::vector<StatePtr> states;
    for (const char* name : {"uninitialized", "loading", "ready", "invalid", "disabled"})
        states.push_back(rt::make<State>(QString::fromLatin1(name)));
    setStates(std::move(states));
}

ImageSkin::~ImageSkin() = default;

void ImageSkin::createChildren()
{
    Skin::createChildren();
    m_imageDisplay = rt::make<BitmapImage>();
    m_imageDisplay->setId(QStringLiteral("imageDisplay"));
    m_imageDisplay->setLeft(0);
    m_imageDisplay->setRight(0);
    m_imageDisplay->setTop(0);
    m_imageDisplay->setBottom(0);
    addElement(m_imageDisplay);
}

void ImageSkin::updateDisplayList(double width, double height)
{
    drawBackground(width, height);
    Skin::updateDisplayList(width, height);
}

void ImageSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    // Set on the whole skin, so background and picture fade together. Any state other than
    // "disabled" restores full opacity.
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
