/*
 * Registers the ticket classes with the runtime: the action and view groups through their own
 * functions, then three classes listed here. ScanningResult also gets an alias, so records sent
 * under that name can be matched to it.
 */
#include "qiv/vesk/ticket/TicketClasses.h"

#include "qiv/vesk/ticket/action/ActionClasses.h"
#include "qiv/vesk/ticket/view/CinemaOrganizationView.h"
#include "qiv/vesk/ticket/view/TicketChatMessageView.h"
#include "qiv/vesk/ticket/view/ViewClasses.h"
#include "qiv/vesk/ticket/vo/ScanningResult.h"
#include "rt/core/Class.h"

namespace qiv::vesk::ticket {

void registerTicketClasses()
{
    action::registerActionClasses();
    view::registerViewClasses();
    rt::registerClasses<vo::ScanningResult, view::CinemaOrganizationView, view::TicketChatMessageView>();
    // The server names entry codes by their full class name.
    rt::ClassRegistry::instance().registerClassAlias(vo::ScanningResult::ALIAS, vo::ScanningResult::staticClass());
}

} // namespace qiv::vesk::ticket
