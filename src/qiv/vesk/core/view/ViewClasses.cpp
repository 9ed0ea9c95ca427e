#include "qiv/vesk/core/view/ViewClasses.h"

#include "qiv/vesk/core/view/UserIcon.h"
#include "qiv/vesk/core/view/UserIconSkin.h"
#include "rt/core/Class.h"

namespace qiv::vesk::core::view {

void registerViewClasses()
{
    rt::registerClasses<UserIcon, UserIconSkin>();
}

} // namespace qiv::vesk::core::view
