#include "os/zarn/ZarnClasses.h"

#include "os/ui/UiClasses.h"
#include "os/zarn/audit/AuditClasses.h"
#include "os/zarn/content/ContentClasses.h"
#include "os/zarn/controller/ControllerClasses.h"
#include "os/zarn/person/PersonClasses.h"
#include "os/zarn/person/vo/VoClasses.h"

namespace os::zarn {

void registerZarnClasses()
{
    ui::registerUiClasses();
    audit::registerAuditClasses();
    content::registerContentClasses();
    controller::registerControllerClasses();
    person::registerPersonClasses();
    person::vo::registerVoClasses();
}

} // namespace os::zarn
