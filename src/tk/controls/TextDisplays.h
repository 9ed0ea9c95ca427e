#pragma once

#include "rt/core/Object.h"

#include <QFont>
#include <QString>

#include <cstdint>

class QWidget;

namespace tk {

class SkinnableComponent;
class StageRoot;

// What the text fields (TextInput, TextArea) do with the displays their skin
// gives them: the toolkit's skins paint with a Label, the mobile skins with a
// StyleableTextField. Anything else is left alone.

// Shows `text` on a display.
void setDisplayText(const rt::ObjectPtr& display, const QString& text);
// The display's font and colour; false for a display of neither kind.
bool displayTextStyle(const rt::ObjectPtr& display, QFont& font, std::uint32_t& color);
// Gives a native editor the font and colour of its display (scaled to the
// stage's window pixels) and, over a StyleableTextField, the field's margins.
void applyDisplayStyle(QWidget& editor, const rt::ObjectPtr& display, const StageRoot* stage);
// The skin state of a text field: "normal" or "disabled", with "WithPrompt"
// while the prompt is to show (empty text, a prompt, and not focused when
// the "showPromptWhenFocused" style is false) and the skin has that state.
QString textFieldSkinState(const SkinnableComponent& field, bool empty, bool hasPrompt);

} // namespace tk
