/*
 * Hands the fill, stroke and bitmap classes, with the IFill and IStroke interfaces, to the object
 * system in one call. A further type is registered by adding it to the template list.
 */
#include "tk/graphics/GraphicsClasses.h"

#include "rt/core/Class.h"
#include "tk/graphics/BitmapData.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/GraphicStyle.h"
#include "tk/graphics/IFill.h"
#include "tk/graphics/IStroke.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"

namespace tk {

void registerGraphicsClasses()
{
    rt::registerClasses<SolidColor, SolidColorStroke, LinearGradient, GradientEntry, BitmapFill, BitmapData, IFill,
                        IStroke, GraphicStyle>();
}

} // namespace tk
