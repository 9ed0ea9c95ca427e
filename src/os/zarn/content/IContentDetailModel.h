#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace os::zarn::content {

// The model of a detail page: the one item it shows (a server record).
class IContentDetailModel {
    RT_INTERFACE
public:
    virtual ~IContentDetailModel() = default;
    virtual rt::Value content() const = 0;
    virtual void setContent(const rt::Value& content) = 0;
};

using IContentDetailModelPtr = std::shared_ptr<IContentDetailModel>;

} // namespace os::zarn::content
