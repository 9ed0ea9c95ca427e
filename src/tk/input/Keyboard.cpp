#include "tk/input/Keyboard.h"

#include <Qt>

#include <utility>

namespace tk {

namespace {
// Qt keys and their codes, beyond the ranges that share their numbers. The
// first Qt key of a code is the one toQtKey answers.
constexpr std::pair<int, std::uint32_t> KEYS[] = {
    {Qt::Key_Backspace, Keyboard::BACKSPACE}, {Qt::Key_Tab, Keyboard::TAB},       {Qt::Key_Backtab, Keyboard::TAB},
    {Qt::Key_Return, Keyboard::ENTER},        {Qt::Key_Enter, Keyboard::ENTER},   {Qt::Key_Shift, Keyboard::SHIFT},
    {Qt::Key_Control, Keyboard::CONTROL},     {Qt::Key_Meta, Keyboard::CONTROL},  {Qt::Key_Alt, Keyboard::ALTERNATE},
    {Qt::Key_CapsLock, Keyboard::CAPS_LOCK},  {Qt::Key_Escape, Keyboard::ESCAPE}, {Qt::Key_PageUp, Keyboard::PAGE_UP},
    {Qt::Key_PageDown, Keyboard::PAGE_DOWN},  {Qt::Key_End, Keyboard::END},       {Qt::Key_Home, Keyboard::HOME},
    {Qt::Key_Left, Keyboard::LEFT},           {Qt::Key_Up, Keyboard::UP},         {Qt::Key_Right, Keyboard::RIGHT},
    {Qt::Key_Down, Keyboard::DOWN},           {Qt::Key_Insert, Keyboard::INSERT}, {Qt::Key_Delete, Keyboard::DELETE},
    {Qt::Key_Menu, Keyboard::MENU},           {Qt::Key_Back, Keyboard::BACK},     {Qt::Key_Search, Keyboard::SEARCH},
};

// Letters, digits and the space bar share their numbers with the key codes.
constexpr bool sharesNumber(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space;
}
} // namespace

std::uint32_t Keyboard::fromQtKey(int qtKey)
{
    if (sharesNumber(qtKey))
        return static_cast<std::uint32_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return F1 + static_cast<std::uint32_t>(qtKey - Qt::Key_F1);
    for (const auto& [key, code] : KEYS)
        if (key == qtKey)
            return code;
    return 0;
}

int Keyboard::toQtKey(std::uint32_t keyCode)
{
    if (keyCode <= 0x7F && sharesNumber(static_cast<int>(keyCode)))
        return static_cast<int>(keyCode);
    if (keyCode >= F1 && keyCode < F1 + 12)
        return Qt::Key_F1 + static_cast<int>(keyCode - F1);
    for (const auto& [key, code] : KEYS)
        if (code == keyCode)
            return key;
    return Qt::Key_unknown;
}

} // namespace tk
