/*
 * Draws one segment and keeps its colours in step with its state. The fill exists from
 * construction, while the background and label come in createChildren; both that method and
 * stateChanged end in show, which paints whatever exists at the time. A click is not handled here
 * but passed on to the owning bar as an event.
 */
#include "os/ui/template/flat/ButtonBarItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(ButtonBarItemRenderer, "os.ui.template.flat::ButtonBarItemRenderer", b)
{
    b.base<tk::ItemRenderer>();
}

ButtonBarItemRenderer::ButtonBarItemRenderer() : m_fill(rt::make<tk::SolidColor>(NORMAL_FILL))
{
    // The background rectangle made in createChildren takes the place of the renderer's built-in
    // one.
    setAutoDrawBackground(false);
    setPercentWidth(100);
    setPercentHeight(100);
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("selected"))});
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ButtonBarItemRenderer::clickHandler));
}

ButtonBarItemRenderer::~ButtonBarItemRenderer() = default;

void ButtonBarItemRenderer::createChildren()
{
    // Background first, label second: later elements are drawn over earlier ones, so the reverse
    // order would hide the text under the solid fill.
    tk::ItemRenderer::createChildren();
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    m_background->setLeft(0);
    m_background->setRight(0);
    m_background->setTop(0);
    m_background->setBottom(0);
    m_background->setFill(m_fill);
    addElement(m_background);
    auto label = rt::make<tk::Label>();
    label->setId(QStringLiteral("labelDisplay"));
    label->setHorizontalCenter(0);
    label->setVerticalCenter(0);
    label->setMaxDisplayedLines(1);
    addElement(label);
    setLabelDisplay(label);
    // Applies the current state once the label exists, since a state change before this point
    // could colour only the fill.
    show(currentState() == QLatin1String("selected"));
}

void ButtonBarItemRenderer::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ItemRenderer::stateChanged(oldState, newState, recursive);
    show(newState == QLatin1String("selected"));
}

void ButtonBarItemRenderer::show(bool selected)
{
    m_fill->setColor(selected ? BLUE : NORMAL_FILL);
    // The label is missing until createChildren has run, and a state change may come earlier.
    if (labelDisplay())
        labelDisplay()->setStyle(QStringLiteral("color"), selected ? WHITE : BLUE);
}

void ButtonBarItemRenderer::clickHandler(const std::shared_ptr<tk::MouseEvent>&)
{
    // The event is raised on the owner, so listeners attach to the bar and not to single
    // renderers. With no owner, or one that cannot dispatch events, the click has no effect.
    if (auto* bar = dynamic_cast<rt::EventDispatcher*>(owner()))
        bar->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(ITEM_CLICK, data()));
}

} // namespace os::ui::template_::flat
