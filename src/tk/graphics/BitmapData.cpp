#include "tk/graphics/BitmapData.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(BitmapData, "tk.graphics::BitmapData", b)
{
    b.base<rt::Object>().property("width", &BitmapData::width).property("height", &BitmapData::height);
}

} // namespace tk
