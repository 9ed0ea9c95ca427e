/*
 * Registers the constant-speed easer as an implementation of IEaser.
 */
#include "tk/effects/Linear.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(Linear, "tk.effects::Linear", b)
{
    b.base<rt::Object>().implements<IEaser>();
}

} // namespace tk
