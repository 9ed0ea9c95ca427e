#include "qiv/vesk/scene/SceneClasses.h"

#include "qiv/vesk/scene/SceneMediaHtmlView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::scene {

void registerSceneClasses()
{
    rt::registerClasses<SceneMediaHtmlView>();
}

} // namespace qiv::vesk::scene
