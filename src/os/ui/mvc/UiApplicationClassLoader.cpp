/*
 * Registers a class that adds nothing to its base, so that it can be handed around as a class
 * value.
 */
#include "os/ui/mvc/UiApplicationClassLoader.h"

#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_CLASS(UiApplicationClassLoader, "os.ui.mvc::UiApplicationClassLoader", b)
{
    b.base<rt::Object>();
}

UiApplicationClassLoader::UiApplicationClassLoader() = default;
UiApplicationClassLoader::~UiApplicationClassLoader() = default;

} // namespace os::ui::mvc
