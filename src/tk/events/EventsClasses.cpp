/*
 * Gathers the toolkit's event types into a single registration call, so that start-up code needs
 * one function instead of a call for each type.
 */
#include "tk/events/EventsClasses.h"

#include "rt/core/Class.h"
#include "tk/events/CaretBoundsChangeEvent.h"
#include "tk/events/CloseEvent.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/ContextMenuEvent.h"
#include "tk/events/DragEvent.h"
#include "tk/events/EffectEvent.h"
#include "tk/events/ElementExistenceEvent.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/LocationChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/PopUpEvent.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/events/StateChangeEvent.h"
#include "tk/events/TouchInteractionEvent.h"
#include "tk/events/TransformGestureEvent.h"

namespace tk {

void registerEventsClasses()
{
    // A new event type needs both its include above and an entry in this list. MouseEvent stands
    // ahead of DragEvent, which names it as its base; keep a base before its subclasses when
    // adding more.
    rt::registerClasses<ComponentEvent, MouseEvent, KeyboardEvent, FocusEvent, StateChangeEvent, ElementExistenceEvent,
                        PopUpEvent, CloseEvent, EffectEvent, DragEvent, ContextMenuEvent, LocationChangeEvent,
                        IndexChangeEvent, TouchInteractionEvent, TransformGestureEvent, SoftKeyboardEvent,
                        CaretBoundsChangeEvent>();
}

} // namespace tk
