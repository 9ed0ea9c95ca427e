/*
 * Draws a flat button from three stacked rectangles with the caption above them. createChildren
 * makes them once, each display pass has the styling helper shape them from the current styles,
 * and stateChanged only switches the mask and the opacity.
 */
#include "os/ui/skin/flat/ButtonSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(ButtonSkin, "os.ui.skin.flat::ButtonSkin", b)
{
    b.base<control::button::BaseButtonSkin>()
        .property("background", &ButtonSkin::background)
        .property("buttonMask", &ButtonSkin::buttonMask)
        .property("decorator", &ButtonSkin::decorator);
}

ButtonSkin::ButtonSkin()
{
    setMinWidth(21);
    setMinHeight(21);
    setUseChromeColor(true);
    setColorizeExclusions({QStringLiteral("iconDisplay"), QStringLiteral("labelDisplay")});
}

ButtonSkin::~ButtonSkin() = default;

void ButtonSkin::createChildren()
{
    const auto rect = [this](const char* id) {
        auto r = rt::make<tk::Rect>();
        r->setId(QString::fromLatin1(id));
        addElement(r);
        return r;
    };
    // The order of creation is the drawing order: outline, face, then mask. The base class runs
    // after them, which keeps what it adds above the mask.
    m_decorator = rect("decorator");
    m_background = rect("background");
    m_buttonMask = rect("buttonMask");
    m_buttonMask->setFill(rt::make<tk::SolidColor>(0x000000, OVER_ALPHA));
    m_buttonMask->setVisible(false);
    BaseButtonSkin::createChildren();
    labelDisplay()->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
}

void ButtonSkin::updateDisplayList(double width, double height)
{
    graphics().clear();
    const auto& helper = skinnable();
    // Styles are refreshed first because the steps after it draw from them. The helper then works
    // inwards, from outline to face to the mask and caption.
    helper->updateStyles();
    helper->updateDecorator(m_decorator.get());
    helper->updateBackground(m_background.get());
    helper->updateContent({m_buttonMask.get(), labelDisplay().get()});
    BaseButtonSkin::updateDisplayList(width, height);
}

void ButtonSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    BaseButtonSkin::stateChanged(oldState, newState, recursive);
    const bool over = newState == QLatin1String("over");
    const bool down = newState == QLatin1String("down");
    // A state may be set before createChildren has made the mask. "over" and "down" share this one
    // rectangle, so its fill is replaced on each entry.
    if (m_buttonMask) {
        m_buttonMask->setVisible(over || down);
        if (over || down)
            m_buttonMask->setFill(rt::make<tk::SolidColor>(0x000000, down ? DOWN_ALPHA : OVER_ALPHA));
    }
    setAlpha(newState == QLatin1String("disabled") ? 0.5 : 1);
}

} // namespace os::ui::skin::flat
