/*
 * Hands the runtime's basic object, class, collection and function types to the class registry
 * together.
 */
#include "rt/core/CoreClasses.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"

namespace rt {

void registerCoreClasses()
{
    registerClasses<Object, Class, Array, Vector, Function, Dictionary>();
}

} // namespace rt
