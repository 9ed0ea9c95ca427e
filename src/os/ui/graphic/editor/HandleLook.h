#pragma once

#include <cstdint>

namespace tk {
class Graphics;
}

namespace os::ui::graphic::editor {

// How a handle looks: a 10 x 10 square centred on its origin with a 1 px
// outline, grey on black, light green on green while the pointer is over it.
class HandleLook {
public:
    HandleLook() = delete;

    static constexpr double SIZE = 10;
    static constexpr std::uint32_t LINE = 0x000000;
    static constexpr std::uint32_t FILL = 0xAAAAAA;
    static constexpr std::uint32_t OVER_LINE = 0x3DFF40;
    static constexpr std::uint32_t OVER_FILL = 0xC5FFC0;

    // Clears the surface and draws the square.
    static void draw(tk::Graphics& graphics, bool over);
};

} // namespace os::ui::graphic::editor
