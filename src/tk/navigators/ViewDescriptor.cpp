/*
 * Describes a stack entry to the runtime as plain fields, read and written directly with no getter
 * or setter between.
 */
#include "tk/navigators/ViewDescriptor.h"

#include "rt/core/Class.h"
#include "tk/navigators/View.h"

namespace tk {

RT_DEFINE_CLASS(ViewDescriptor, "tk.navigators::ViewDescriptor", b)
{
    b.base<rt::Object>()
        .field("viewClass", &ViewDescriptor::viewClass)
        .field("data", &ViewDescriptor::data)
        .field("context", &ViewDescriptor::context)
        .field("instance", &ViewDescriptor::instance);
}

} // namespace tk
