#include "tk/ViewDescriptor.h"

#include "rt/Class.h"
#include "tk/View.h"

namespace tk {

RT_DEFINE_CLASS(ViewDescriptor, "tk.components.supportClasses::ViewDescriptor", b)
{
    b.base<rt::Object>()
        .field("viewClass", &ViewDescriptor::viewClass)
        .field("data", &ViewDescriptor::data)
        .field("context", &ViewDescriptor::context)
        .field("instance", &ViewDescriptor::instance);
}

} // namespace tk
