// The class records of this folder's interfaces.
#include "rt/remoting/IResponder.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_INTERFACE(IResponder, "rt.remoting::IResponder", b) {}

} // namespace rt::remoting
