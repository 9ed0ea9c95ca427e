#pragma once

#include <QFont>

#include <cstdint>

class QWidget;

namespace tk {

class Label;
class StageRoot;

// Gives a native text editor the font and colour of the label that paints
// its text on the stage, the font scaled to the stage's window pixels.
void applyNativeTextStyle(QWidget& editor, const Label& display, const StageRoot* stage);
// The same for a font and an 0xRRGGBB colour; returns the scale of the stage's window.
double applyNativeTextStyle(QWidget& editor, QFont font, std::uint32_t color, const StageRoot* stage);

} // namespace tk
