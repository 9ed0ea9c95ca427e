/*
 * Registers the text component classes with the runtime in a single call.
 */
#include "tk/text/TextClasses.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"
#include "tk/text/RichTextField.h"
#include "tk/text/StyleableTextField.h"

namespace tk {

void registerTextClasses()
{
    rt::registerClasses<Label, RichTextField, StyleableTextField>();
}

} // namespace tk
