#include "tk/text/TextClasses.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"
#include "tk/text/RichTextField.h"

namespace tk {

void registerTextClasses()
{
    rt::registerClasses<Label, RichTextField>();
}

} // namespace tk
