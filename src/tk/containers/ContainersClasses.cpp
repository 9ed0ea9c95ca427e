/*
 * Hands the container classes to the registry in a single call; a class left out of that list is
 * not registered here.
 */
#include "tk/containers/ContainersClasses.h"

#include "rt/core/Class.h"
#include "tk/containers/BorderContainer.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/Panel.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/containers/VGroup.h"

namespace tk {

void registerContainersClasses()
{
    rt::registerClasses<Group, HGroup, VGroup, SkinnableContainer, Panel, BorderContainer>();
}

} // namespace tk
