/*
 * Adjusts the base button skin with padding round the caption, dimming while pressed or disabled,
 * and the handing on of clicks to the button.
 */
#include "os/ui/skin/LinkButtonSkin.h"

#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/text/Label.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(LinkButtonSkin, "os.ui.skin::LinkButtonSkin", b)
{
    b.base<control::button::BaseButtonSkin>();
}

LinkButtonSkin::LinkButtonSkin()
{
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LinkButtonSkin::clickHandler));
}

LinkButtonSkin::~LinkButtonSkin() = default;

void LinkButtonSkin::createChildren()
{
    BaseButtonSkin::createChildren();
    // The base call has to come first, as the label dereferenced here is made by it.
    tk::Label& label = *labelDisplay();
    label.setLeft(10);
    label.setRight(10);
    label.setTop(2);
    label.setBottom(2);
    label.setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
}

void LinkButtonSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    BaseButtonSkin::stateChanged(oldState, newState, recursive);
    // This alpha is separate from the skin's own, set below. Every state but "down" gives 1, so
    // leaving "down" undoes the dimming.
    const double alpha = newState == QStringLiteral("down") ? DOWN_ALPHA : 1;
    if (labelDisplay())
        labelDisplay()->setAlpha(alpha);
    if (iconDisplay())
        iconDisplay()->setAlpha(alpha);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

// A click whose target is a child of the skin is ignored as well; only one aimed at the skin
// itself is passed on.
void LinkButtonSkin::clickHandler(const rt::EventPtr& event)
{
    // A bubbling click climbs to the button by itself; sending it again would be a second click.
    if (event->target().get() != this || event->bubbles())
        return;
    if (tk::SkinnableComponent* host = hostComponent())
        host->dispatchEvent(event);
}

} // namespace os::ui::skin
