/*
 * Builds the handle sets on first use and hands out references to them from then on. The vectors
 * are constant but the descriptions they point to are not, so a role set on one of them changes
 * for everyone who uses that set.
 */
#include "os/ui/graphic/editor/HandleDefinitions.h"

#include "os/ui/graphic/editor/HandleRoles.h"

namespace os::ui::graphic::editor {

namespace {

using R = HandleRoles;

HandleDescriptionPtr describe(std::uint32_t role, double px, double py, double dx = 0, double dy = 0)
{
    return rt::make<HandleDescription>(role, QPointF(px, py), QPointF(dx, dy));
}

// Each set has description objects of its own: a role changed in one set
// leaves the others as they are.
HandleDefinitions::Set nine()
{
    // Adding flags works because each is a separate bit: RESIZE_UP + RESIZE_LEFT is 1 + 4 = 5, and
    // both tests then hold.
    return HandleDefinitions::Set{
        describe(R::RESIZE_UP + R::RESIZE_LEFT, 0, 0),
        describe(R::RESIZE_UP, 50, 0),
        describe(R::RESIZE_UP + R::RESIZE_RIGHT, 100, 0),
        describe(R::RESIZE_RIGHT, 100, 50),
        describe(R::RESIZE_DOWN + R::RESIZE_RIGHT, 100, 100),
        describe(R::RESIZE_DOWN, 50, 100),
        describe(R::RESIZE_DOWN + R::RESIZE_LEFT, 0, 100),
        describe(R::RESIZE_LEFT, 0, 50),
        describe(R::ROTATE, 100, 50, 20, 0),
    };
}

} // namespace

const HandleDefinitions::Set& HandleDefinitions::DEFAULT_DEFINITION()
{
    static const Set set = nine();
    return set;
}

const HandleDefinitions::Set& HandleDefinitions::NO_ROTATE_DEFINITION()
{
    static const Set set = [] {
        Set made = nine();
        // Relies on the rotation handle being the last one in nine(); a handle appended after it
        // would be dropped in its place.
        made.pop_back();
        return made;
    }();
    return set;
}

const HandleDefinitions::Set& HandleDefinitions::DEFAULT_PLUS_MOVE_DEFINITION()
{
    static const Set set = [] {
        Set made{describe(R::MOVE, 50, 50)};
        const Set rest = nine();
        made.insert(made.end(), rest.begin(), rest.end());
        return made;
    }();
    return set;
}

} // namespace os::ui::graphic::editor
