#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Label;
class Rect;

// The standard look of text fields: a white box with a grey border, the
// painted text ("textDisplay") and the prompt ("promptDisplay", grey),
// both inset by 6 units and centred vertically. The native editor lies over
// the box. States "normal" and "disabled" (drawn at half opacity).
class TextInputSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double DEFAULT_WIDTH = 160;
    static constexpr double PADDING_X = 6;
    static constexpr double PADDING_Y = 6;
    static constexpr int TEXT_AREA_LINES = 3;

    TextInputSkin();
    ~TextInputSkin() override;

    const std::shared_ptr<Label>& textDisplay() const { return m_textDisplay; }
    const std::shared_ptr<Label>& promptDisplay() const { return m_promptDisplay; }

protected:
    // 1: the text is one line, centred vertically; 0: it takes every line,
    // from the top padding down, and the skin measures TEXT_AREA_LINES lines.
    virtual int lineCount() const { return 1; }
    void createChildren() override;
    void measure() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<Label> makeLine(const QString& id) const;

    std::shared_ptr<Rect> m_background;
    std::shared_ptr<Label> m_textDisplay;
    std::shared_ptr<Label> m_promptDisplay;
};

} // namespace tk
