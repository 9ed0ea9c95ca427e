/*
 * Passes both controller classes to the runtime's registration in one call; a new controller class
 * is added to its list.
 */
#include "qiv/vesk/controller/ControllerClasses.h"

#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "rt/core/Class.h"

namespace qiv::vesk::controller {

void registerControllerClasses()
{
    rt::registerClasses<VeskApplicationController, VeskSecurityController>();
}

} // namespace qiv::vesk::controller
