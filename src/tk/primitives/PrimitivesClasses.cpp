/*
 * Registers the primitive element types with the runtime in one call, including the two bases
 * declared with noFactory(), StrokedElement and FilledElement.
 */
#include "tk/primitives/PrimitivesClasses.h"

#include "rt/core/Class.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Ellipse.h"
#include "tk/primitives/FilledElement.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/primitives/StrokedElement.h"

namespace tk {

void registerPrimitivesClasses()
{
    rt::registerClasses<Rect, Ellipse, Line, Path, BitmapImage, StrokedElement, FilledElement, RectangularDropShadow>();
}

} // namespace tk
