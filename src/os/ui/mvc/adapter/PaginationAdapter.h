#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Pages a controller's list through its "dataProvider" action; for now it keeps
// the paging switch and the page size.
// Each value announces "propertyChange" on a real change.
class PaginationAdapter : public ControllerAdapter {
    RT_OBJECT
public:
    explicit PaginationAdapter(const controller::IControllerPtr& controller = nullptr);
    ~PaginationAdapter() override;

    bool pageable() const { return m_pageable; }
    void setPageable(bool pageable);
    int pageSize() const { return m_pageSize; }
    void setPageSize(int pageSize);

private:
    bool m_pageable = false;
    int m_pageSize = 20;
};

using PaginationAdapterPtr = std::shared_ptr<PaginationAdapter>;

} // namespace os::ui::mvc::adapter
