#pragma once

#include "rt/core/Object.h"

namespace os::kernel::core {

// Fetches a query's content page by page.
class IPageable {
    RT_INTERFACE
public:
    virtual ~IPageable() = default;

    // One page: `size` items from `offset` on.
    virtual rt::Value getContent(const rt::Value& query = rt::Value::null(), int offset = 0, int size = 0) = 0;
    // The number of items of the query.
    virtual rt::Value getSize(const rt::Value& query = rt::Value::null()) = 0;
};

} // namespace os::kernel::core
