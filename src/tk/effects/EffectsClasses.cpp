/*
 * Registers the easers and effects with the runtime in a single call. IEaser is listed ahead of
 * the easers, and Effect ahead of Fade, Move and Parallel, which derive from it.
 */
#include "tk/effects/EffectsClasses.h"

#include "rt/core/Class.h"
#include "tk/effects/EaseInOutBase.h"
#include "tk/effects/Effect.h"
#include "tk/effects/Fade.h"
#include "tk/effects/IEaser.h"
#include "tk/effects/Linear.h"
#include "tk/effects/Move.h"
#include "tk/effects/Parallel.h"
#include "tk/effects/Power.h"
#include "tk/effects/Resize.h"
#include "tk/effects/Rotate.h"
#include "tk/effects/Rotate3D.h"
#include "tk/effects/Sine.h"

namespace tk {

void registerEffectsClasses()
{
    rt::registerClasses<IEaser, Linear, EaseInOutBase, Sine, Power, Effect, Fade, Move, Resize, Rotate, Rotate3D,
                        Parallel>();
}

} // namespace tk
