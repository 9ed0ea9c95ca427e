#include "tk/text/TextClasses.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace tk {

void registerTextClasses()
{
    rt::registerClasses<Label>();
}

} // namespace tk
