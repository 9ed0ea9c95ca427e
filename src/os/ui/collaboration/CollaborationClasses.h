/*
 * Declares the function that registers the collaboration classes and their server names.
 */
#pragma once

namespace os::ui::collaboration {

void registerCollaborationClasses();

} // namespace os::ui::collaboration
