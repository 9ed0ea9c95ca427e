#include "os/ui/person/PersonClasses.h"

#include "os/ui/person/IPerson.h"
#include "rt/core/Class.h"

namespace os::ui::person {

RT_DEFINE_INTERFACE(IPerson, "os.ui.person::IPerson", b)
{
    b.implements<rt::IEventDispatcher>();
}

void registerPersonClasses()
{
    rt::registerClasses<IPerson>();
}

} // namespace os::ui::person
