#pragma once

#include "os/kernel/core/IPageable.h"
#include "os/ui/action/IServiceAction.h"

namespace os::ui::query {

class Query;

// An action that runs a query through the server's query service, one page
// at a time or as a count.
class IQueryAction : public virtual action::IServiceAction, public virtual kernel::core::IPageable {
    RT_INTERFACE
public:
    virtual std::shared_ptr<Query> query() const = 0;
    virtual void setQuery(const std::shared_ptr<Query>& query) = 0;
};

using IQueryActionPtr = std::shared_ptr<IQueryAction>;

} // namespace os::ui::query
