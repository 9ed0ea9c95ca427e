/*
 * Registers the classes of the application modules by calling each module's own registration
 * function, so start-up code needs a single call.
 */
#include "os/zarn/ZarnClasses.h"

#include "os/ui/UiClasses.h"
#include "os/zarn/audit/AuditClasses.h"
#include "os/zarn/comment/CommentClasses.h"
#include "os/zarn/content/ContentClasses.h"
#include "os/zarn/controller/ControllerClasses.h"
#include "os/zarn/information/InformationClasses.h"
#include "os/zarn/person/PersonClasses.h"
#include "os/zarn/person/vo/VoClasses.h"
#include "os/zarn/security/acl/controller/ControllerClasses.h"

namespace os::zarn {

void registerZarnClasses()
{
    ui::registerUiClasses();
    audit::registerAuditClasses();
    comment::registerCommentClasses();
    content::registerContentClasses();
    controller::registerControllerClasses();
    information::registerInformationClasses();
    person::registerPersonClasses();
    person::vo::registerVoClasses();
    // Shares its function name with the controller module's call above; the namespace alone tells
    // the two apart.
    security::acl::controller::registerControllerClasses();
}

} // namespace os::zarn
