#include "qiv/vesk/components/ComponentsClasses.h"

#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/components/CommentBarItemRenderer.h"
#include "rt/core/Class.h"

namespace qiv::vesk::components {

void registerComponentsClasses()
{
    rt::registerClasses<CommentBar, CommentBarItemRenderer>();
}

} // namespace qiv::vesk::components
