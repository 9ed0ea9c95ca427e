#include "os/ui/mvc/adapter/PaginationAdapter.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

using util::Changes;

RT_DEFINE_CLASS(PaginationAdapter, "os.ui.mvc.adapter::PaginationAdapter", b)
{
    b.base<ControllerAdapter>()
        .property("pageable", &PaginationAdapter::pageable, &PaginationAdapter::setPageable)
        .property("pageSize", &PaginationAdapter::pageSize, &PaginationAdapter::setPageSize);
}

PaginationAdapter::PaginationAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

PaginationAdapter::~PaginationAdapter() = default;

void PaginationAdapter::setPageable(bool pageable)
{
    Changes::propertyChange(*this, m_pageable, pageable, QStringLiteral("pageable"));
}

void PaginationAdapter::setPageSize(int pageSize)
{
    Changes::propertyChange(*this, m_pageSize, pageSize, QStringLiteral("pageSize"));
}

} // namespace os::ui::mvc::adapter
