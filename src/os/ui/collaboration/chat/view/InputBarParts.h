#pragma once

#include "tk/core/IVisualElement.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace tk {
class Group;
class HGroup;
class Label;
class Line;
class Rect;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace os::ui::collaboration::chat::view {

// The widgets an input bar of this look is made of, beside its field, its
// send button and its panes: the row with the mode toggle `inputModeBtn`,
// the framed text area with the tap area `textinputMarker`, the media button
// `showBtn`, the arrow group `arrowArea`, and under the row the pane holder
// `mediaContainer`. Made (and named) at once; laid out by layOut().
class InputBarParts {
public:
    static constexpr char16_t VOICE_GLYPH = 0xF130;
    static constexpr char16_t KEYBOARD_GLYPH = 0xF11C;
    static constexpr char16_t DOWN_GLYPH = 0xF078;
    static constexpr char16_t UP_GLYPH = 0xF077;
    static constexpr char16_t PLUS_GLYPH = 0xF055;
    // Two rows of the grid's three-column tiles at the phone's width.
    static constexpr double PANE_HEIGHT = 240;

    InputBarParts();

    // Lays the bar out as a column: the top line, the row (the send button
    // last) and the pane holder.
    void layOut(tk::Group& bar, const std::shared_ptr<tk::Line>& topLine, std::uint32_t topLineColor,
                double inputHeight, const tk::IVisualElementPtr& sendBtn);
    // Shows `pane` (null: none) in the holder, the other `panes` taken out.
    void showPane(const tk::IVisualElementPtr& pane, std::initializer_list<tk::IVisualElementPtr> panes);

    std::shared_ptr<tk::HGroup> row;
    std::shared_ptr<tk::Label> inputModeGlyph;
    std::shared_ptr<control::LinkButton> inputModeBtn;
    std::shared_ptr<tk::Group> textArea;
    std::shared_ptr<tk::Rect> frame;
    std::shared_ptr<tk::Group> textinputMarker;
    std::shared_ptr<control::LinkButton> showBtn;
    std::shared_ptr<tk::Group> arrowArea;
    std::shared_ptr<tk::Label> arrowGlyph;
    std::shared_ptr<tk::Group> mediaContainer;
};

} // namespace os::ui::collaboration::chat::view
