/*
 * Registers the class as externalizable on top of what AsyncMessage registers.
 */
#include "rt/remoting/AsyncMessageExt.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_CLASS(AsyncMessageExt, "rt.remoting::AsyncMessageExt", b)
{
    b.base<AsyncMessage>().implements<IExternalizable>();
}

} // namespace rt::remoting
