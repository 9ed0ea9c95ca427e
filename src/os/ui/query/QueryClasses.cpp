/*
 * Registers the query classes and declares the query action interface as both a service action and
 * a pageable, so it can be used as either.
 */
#include "os/ui/query/QueryClasses.h"

#include "os/ui/query/IQueryAction.h"
#include "os/ui/query/Query.h"
#include "os/ui/query/QueryAction.h"
#include "rt/core/Class.h"

namespace os::ui::query {

RT_DEFINE_INTERFACE(IQueryAction, "os.ui.query::IQueryAction", b)
{
    b.implements<action::IServiceAction>().implements<kernel::core::IPageable>();
}

void registerQueryClasses()
{
    rt::registerClasses<IQueryAction, Query, QueryAction>();
}

} // namespace os::ui::query
