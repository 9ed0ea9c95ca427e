#pragma once

#include "qiv/vesk/ticket/view/TicketRowRenderer.h"

namespace qiv::vesk::ticket::view {

// A row of the plain ticket list: the shared ticket row; a tap raises only
// the row base's "itemClick".
class UserTicketListItemRenderer : public TicketRowRenderer {
    RT_OBJECT
public:
    UserTicketListItemRenderer();
    ~UserTicketListItemRenderer() override;
};

} // namespace qiv::vesk::ticket::view
