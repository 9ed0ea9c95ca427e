/*
 * Registers the interface's class record, which lists no parent interface.
 */
#include "rt/ioc/IApplicationContextAware.h"

namespace rt::ioc {

RT_DEFINE_INTERFACE(IApplicationContextAware, "rt.ioc::IApplicationContextAware", b) {}

} // namespace rt::ioc
