/*
 * Packs the effects of a drag into one number, a bit for each, and tests them one at a time. A
 * corner handle answers to two of the resize tests, so code acting on a role has to check each
 * flag in turn and not stop at the first.
 */
#pragma once

#include <cstdint>

namespace os::ui::graphic::editor {

// What dragging a handle does, as flags; a corner carries one vertical and
// one horizontal resize flag.
class HandleRoles {
public:
    HandleRoles() = delete;

    // Has no bit to test, so it is recognised by comparing the whole role with it.
    static constexpr std::uint32_t NO_ROLE = 0;
    static constexpr std::uint32_t RESIZE_UP = 1;
    static constexpr std::uint32_t RESIZE_DOWN = 2;
    static constexpr std::uint32_t RESIZE_LEFT = 4;
    static constexpr std::uint32_t RESIZE_RIGHT = 8;
    static constexpr std::uint32_t ROTATE = 16;
    static constexpr std::uint32_t MOVE = 32;

    static constexpr bool isResizeUp(std::uint32_t role) { return has(role, RESIZE_UP); }
    static constexpr bool isResizeDown(std::uint32_t role) { return has(role, RESIZE_DOWN); }
    static constexpr bool isResizeLeft(std::uint32_t role) { return has(role, RESIZE_LEFT); }
    static constexpr bool isResizeRight(std::uint32_t role) { return has(role, RESIZE_RIGHT); }
    static constexpr bool isRotate(std::uint32_t role) { return has(role, ROTATE); }
    static constexpr bool isMove(std::uint32_t role) { return has(role, MOVE); }
    static constexpr bool isResize(std::uint32_t role)
    {
        return isResizeUp(role) || isResizeDown(role) || isResizeLeft(role) || isResizeRight(role);
    }

private:
    // Role 5 holds 1 and 4, so up and left pass while right (8) fails.
    static constexpr bool has(std::uint32_t role, std::uint32_t flag) { return (role & flag) == flag; }
};

} // namespace os::ui::graphic::editor
