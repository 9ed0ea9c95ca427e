// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "tk/media/ISoundChannel.h"

namespace tk {

RT_DEFINE_INTERFACE(ISoundChannel, "tk.media::ISoundChannel", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace tk
