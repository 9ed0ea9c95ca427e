/*
 * Registers the scene classes with the runtime in one call; a new class of this namespace has to
 * be added to its list.
 */
#include "qiv/vesk/scene/SceneClasses.h"

#include "qiv/vesk/scene/GetVeskLocaleAction.h"
#include "qiv/vesk/scene/SceneMediaDetailView.h"
#include "qiv/vesk/scene/SceneMediaHtmlView.h"
#include "qiv/vesk/scene/SceneMediaView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::scene {

void registerSceneClasses()
{
    rt::registerClasses<SceneMediaHtmlView, GetVeskLocaleAction, SceneMediaDetailView, SceneMediaView>();
}

} // namespace qiv::vesk::scene
