/*
 * Registers the state classes with the runtime in one call, naming each type explicitly so that
 * its class record is referenced here.
 */
#include "tk/states/StatesClasses.h"

#include "rt/core/Class.h"
#include "tk/states/AddItems.h"
#include "tk/states/IOverride.h"
#include "tk/states/SetProperty.h"
#include "tk/states/SetStyle.h"
#include "tk/states/State.h"
#include "tk/states/Transition.h"

namespace tk {

void registerStatesClasses()
{
    rt::registerClasses<IOverride, State, SetProperty, SetStyle, AddItems, Transition>();
}

} // namespace tk
