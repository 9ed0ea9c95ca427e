#pragma once

#include "os/ui/graphic/editor/HandleDescription.h"

#include <vector>

namespace os::ui::graphic::editor {

// The ready-made handle sets, made once and shared by every object
// registered with them: the eight resize handles, the same with a rotation
// handle 20 px beyond the right middle, and a move handle in the centre
// before all nine.
class HandleDefinitions {
public:
    HandleDefinitions() = delete;

    using Set = std::vector<HandleDescriptionPtr>;

    static const Set& DEFAULT_DEFINITION();
    static const Set& NO_ROTATE_DEFINITION();
    static const Set& DEFAULT_PLUS_MOVE_DEFINITION();
};

} // namespace os::ui::graphic::editor
