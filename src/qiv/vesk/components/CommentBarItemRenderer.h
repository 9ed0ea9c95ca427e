#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class Label;
class Line;
} // namespace tk

namespace qiv::vesk::components {

// One tab of the comment bar: the entry's `title` over a line. "selected"
// (the bar's selected entry; also the initial state) shows a gold title
// over a gold line, "normal" a grey title over a light grey line; both
// bold, 17 high, the line 2 thick.
class CommentBarItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString SELECTED = QStringLiteral("selected");
    static inline const QString NORMAL = QStringLiteral("normal");
    static constexpr std::uint32_t SELECTED_COLOR = 0x91713F;
    static constexpr std::uint32_t NORMAL_TITLE_COLOR = 0x808080;
    static constexpr std::uint32_t NORMAL_LINE_COLOR = 0xD4D4D4;
    static constexpr double LINE_WEIGHT = 2;

    CommentBarItemRenderer();
    ~CommentBarItemRenderer() override;

    const std::shared_ptr<tk::Label>& title() const { return m_title; }
    const std::shared_ptr<tk::Line>& line() const { return m_line; }

protected:
    void dataChanged() override;

private:
    std::shared_ptr<tk::Label> m_title;
    std::shared_ptr<tk::Line> m_line;
};

} // namespace qiv::vesk::components
