#pragma once

#include <cstdint>

namespace tk {

// Key codes of keyboard events, and the translation from Qt's key numbers.
class Keyboard {
public:
    Keyboard() = delete;

    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ALTERNATE = 18;
    static constexpr std::uint32_t CAPS_LOCK = 20;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t INSERT = 45;
    static constexpr std::uint32_t DELETE = 46;
    static constexpr std::uint32_t NUMBER_0 = 48; // .. NUMBER_9 = 57
    static constexpr std::uint32_t A = 65;        // .. Z = 90
    static constexpr std::uint32_t C = 67;
    static constexpr std::uint32_t V = 86;
    static constexpr std::uint32_t X = 88;
    static constexpr std::uint32_t Z = 90;
    static constexpr std::uint32_t F1 = 112; // .. F12 = 123
    // Device keys of phones.
    static constexpr std::uint32_t MENU = 0x01000012;
    static constexpr std::uint32_t BACK = 0x01000016;
    static constexpr std::uint32_t SEARCH = 0x0100001F;

    // The key code of a Qt key number (Qt::Key); 0 for keys without one.
    static std::uint32_t fromQtKey(int qtKey);
    // The Qt key number of a key code (Qt::Key_unknown for codes without one).
    static int toQtKey(std::uint32_t keyCode);
};

} // namespace tk
