/*
 * Registers the responder interface with the class system, with no members listed.
 */
#include "rt/remoting/IResponder.h"

namespace rt::remoting {

RT_DEFINE_INTERFACE(IResponder, "rt.remoting::IResponder", b) {}

} // namespace rt::remoting
