#pragma once

#include "rt/core/Object.h"

namespace tk {

class View;

// One entry of a navigator's stack: the view class to make, the data and
// context it is opened with, and the instance once there is one. The
// navigator keeps the data here while the instance is gone, and updates it
// from the instance before another view is pushed over it.
class ViewDescriptor : public rt::Object {
    RT_OBJECT
public:
    ViewDescriptor() = default;
    ViewDescriptor(rt::Value viewClass, rt::Value data, rt::Value context)
        : viewClass(std::move(viewClass)), data(std::move(data)), context(std::move(context))
    {
    }

    rt::Value viewClass;
    rt::Value data;
    rt::Value context;
    std::shared_ptr<View> instance;
};

using ViewDescriptorPtr = std::shared_ptr<ViewDescriptor>;

} // namespace tk
