#pragma once

class QWidget;

namespace tk {

class Label;
class StageRoot;

// Gives a native text editor the font and colour of the label that paints
// its text on the stage, the font scaled to the stage's window pixels.
void applyNativeTextStyle(QWidget& editor, const Label& display, const StageRoot* stage);

} // namespace tk
