#include "tk/input/Keyboard.h"

#include <Qt>

namespace tk {

std::uint32_t Keyboard::fromQtKey(int qtKey)
{
    // Letters, digits and the space bar share their numbers with the key codes.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return static_cast<std::uint32_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return F1 + static_cast<std::uint32_t>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return BACKSPACE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ENTER;
    case Qt::Key_Shift:
        return SHIFT;
    case Qt::Key_Control:
    case Qt::Key_Meta:
        return CONTROL;
    case Qt::Key_Alt:
        return ALTERNATE;
    case Qt::Key_CapsLock:
        return CAPS_LOCK;
    case Qt::Key_Escape:
        return ESCAPE;
    case Qt::Key_PageUp:
        return PAGE_UP;
    case Qt::Key_PageDown:
        return PAGE_DOWN;
    case Qt::Key_End:
        return END;
    case Qt::Key_Home:
        return HOME;
    case Qt::Key_Left:
        return LEFT;
    case Qt::Key_Up:
        return UP;
    case Qt::Key_Right:
        return RIGHT;
    case Qt::Key_Down:
        return DOWN;
    case Qt::Key_Insert:
        return INSERT;
    case Qt::Key_Delete:
        return DELETE;
    case Qt::Key_Menu:
        return MENU;
    case Qt::Key_Back:
        return BACK;
    case Qt::Key_Search:
        return SEARCH;
    default:
        return 0;
    }
}

} // namespace tk
