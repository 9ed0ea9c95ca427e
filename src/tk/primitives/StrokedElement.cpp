/*
 * Gives primitives their stroke and keeps them in step with changes made inside the stroke or fill
 * object. A setter swaps the object, then watch() moves the listener from the old one to the new;
 * later changes arrive in graphicStyleChanged(). The style is read from the stroke object on each
 * request, not cached.
 */
#include "tk/primitives/StrokedElement.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"

namespace tk {

RT_DEFINE_CLASS(StrokedElement, "tk.primitives::StrokedElement", b)
{
    b.base<UIComponent>().noFactory().property("stroke", &StrokedElement::stroke, &StrokedElement::setStroke);
}

StrokedElement::StrokedElement()
{
    setMouseEnabled(false);
}

StrokedElement::~StrokedElement() = default;

void StrokedElement::watch(rt::Object* oldObject, rt::Object* newObject)
{
    const rt::Listener listener(this, &StrokedElement::graphicStyleChanged);
    // The cast gives null for a missing object or one that dispatches no events, and such an
    // object is skipped.
    if (auto* d = dynamic_cast<rt::EventDispatcher*>(oldObject))
        d->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, listener);
    if (auto* d = dynamic_cast<rt::EventDispatcher*>(newObject))
        d->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, listener);
}

void StrokedElement::setStroke(const IStrokePtr& stroke)
{
    // Keeps the old stroke alive past the assignment, so its listener can still be removed.
    const IStrokePtr old = m_stroke;
    if (assign(m_stroke, stroke, Invalidation::Size | Invalidation::DisplayList | Invalidation::Paint))
        watch(dynamic_cast<rt::Object*>(old.get()), dynamic_cast<rt::Object*>(stroke.get()));
}

void StrokedElement::graphicStyleChanged(const rt::EventPtr&)
{
    // The size can depend on the stroke too: a flat Line measures as thick as its stroke.
    invalidateSize();
    invalidatePaint();
}

StrokeStyle StrokedElement::strokeStyle() const
{
    return m_stroke ? m_stroke->strokeStyle() : StrokeStyle::none();
}

double StrokedElement::strokeInset() const
{
    return m_stroke ? strokeStyle().halfExtent() : 0;
}

void StrokedElement::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    invalidatePaint();
}

} // namespace tk
