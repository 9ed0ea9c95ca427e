#pragma once

#include <cstdint>

namespace tk {

// The colours of the media control skins: dark marks on light faces beside
// a windowed picture, white marks on translucent faces over a full-screen one.
struct MediaSkinColors {
    std::uint32_t face;
    double faceAlpha;
    // The face while pressed.
    std::uint32_t faceDown;
    double faceDownAlpha;
    std::uint32_t border;
    double borderAlpha;
    std::uint32_t mark;
    std::uint32_t track;
    double trackAlpha;
    std::uint32_t loaded;
    double loadedAlpha;
    std::uint32_t played;

    static constexpr MediaSkinColors windowed()
    {
        return {0xF4F4F4, 1, 0xD8D8D8, 1, 0xB4B4B4, 1, 0x333333, 0xD8D8D8, 1, 0xB8B8B8, 1, 0x3C78C8};
    }
    static constexpr MediaSkinColors fullScreen()
    {
        return {0x000000, 0.35, 0x000000, 0.6, 0xFFFFFF, 0.45, 0xFFFFFF, 0xFFFFFF, 0.22, 0xFFFFFF, 0.45, 0xFFFFFF};
    }
};

} // namespace tk
