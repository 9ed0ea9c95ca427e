#pragma once

#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Pages a controller's list: the page geometry (a base offset, the page size
// and the current page), the total size when known, and the requests for a
// page ("fetch") and for the total ("count").
class IPaginationAdapter : public virtual IControllerAdapter {
    RT_INTERFACE
public:
    virtual bool pageable() const = 0;
    virtual void setPageable(bool pageable) = 0;
    virtual bool countable() const = 0;
    virtual void setCountable(bool countable) = 0;
    virtual int offset() const = 0;
    virtual void setOffset(int offset) = 0;
    virtual int size() const = 0;
    virtual void setSize(int size) = 0;
    virtual int pageOffset() const = 0;
    virtual void setPageOffset(int pageOffset) = 0;
    virtual int pageSize() const = 0;
    virtual void setPageSize(int pageSize) = 0;
    virtual int pageCount() const = 0;
    virtual QString state() const = 0;

    virtual void count() = 0;
    virtual void fetch() = 0;
    // `goto` in the class record.
    virtual void gotoPage(int page) = 0;
    virtual void first() = 0;
    virtual void last() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
};

using IPaginationAdapterPtr = std::shared_ptr<IPaginationAdapter>;

} // namespace os::ui::mvc::adapter
