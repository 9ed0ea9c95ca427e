#include "tk/effects/Linear.h"

namespace tk {

RT_DEFINE_CLASS(Linear, "tk.effects::Linear", b)
{
    b.base<rt::Object>().implements<IEaser>();
}

} // namespace tk
