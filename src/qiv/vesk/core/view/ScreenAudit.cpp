/*
 * Reports the opening of a screen to the audit manager, with the signed-in person's id as the
 * user. Errors end in a debug log line, so the caller can go on without checking a result.
 */
#include "qiv/vesk/core/view/ScreenAudit.h"

#include "os/zarn/audit/AuditController.h"
#include "os/zarn/controller/ApplicationController.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"

namespace qiv::vesk::core::view {

namespace {
const rt::Logger& logger()
{
    // Created on first use, not during static initialisation.
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ScreenAudit"));
    return log;
}
} // namespace

void recordViewOpen(const rt::Value& view, const rt::Value& type, const rt::Value& context)
{
    // The block also covers looking up the person and the manager, so an rt::Error raised there is
    // logged too instead of reaching the screen.
    try {
        const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
        const rt::Value userId = person.isNullish() ? rt::Value::null() : person.get(QStringLiteral("owner"));
        const auto audit = os::zarn::controller::ApplicationController::getInstance()->auditManager();
        if (!audit)
            return;
        audit->dispatchViewOpenEvent(userId, view, context, rt::Value(QStringLiteral("vesk")),
                                     rt::Value(QStringLiteral("qiv")), type);
    } catch (const rt::Error& error) {
        logger().debug(QStringLiteral("no view-open audit: {0}"), error.message());
    }
}

} // namespace qiv::vesk::core::view
