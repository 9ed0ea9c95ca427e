#include "tk/Linear.h"

namespace tk {

RT_DEFINE_CLASS(Linear, "tk.effects.easing::Linear", b)
{
    b.base<rt::Object>().implements<IEaser>();
}

} // namespace tk
