#pragma once

#include <QPainterPath>
#include <QString>

namespace tk {

// Reads path data text in the SVG form: M/m (move), L/l (line), H/h and V/v
// (horizontal, vertical line), C/c (cubic curve), Q/q (quadratic curve),
// Z/z (close); lower case is relative to the current point. Numbers are
// separated by blanks or commas (or by their own signs); a command letter
// may be left out for repeats, and pairs after a move are lines.
// Reading stops at the first thing it does not understand, keeping what came
// before it (as browsers do).
class PathData {
public:
    PathData() = delete;

    // Even-odd filled.
    static QPainterPath parse(const QString& data);
};

} // namespace tk
