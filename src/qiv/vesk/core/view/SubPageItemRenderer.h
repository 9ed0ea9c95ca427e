#pragma once

#include "os/ui/mvc/view/ItemRenderer.h"

namespace tk {
class Label;
class Line;
} // namespace tk

namespace qiv::vesk::core::view {

// A tab-like row of a list of sub-pages: the entry's `title` over an
// underline that shows only in the "selected" state (the list's selected
// entry); "normal" hides it. The row starts "selected" until its list says
// otherwise.
class SubPageItemRenderer : public os::ui::mvc::view::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString SELECTED = QStringLiteral("selected");
    static inline const QString NORMAL = QStringLiteral("normal");

    SubPageItemRenderer();
    ~SubPageItemRenderer() override;

    const std::shared_ptr<tk::Label>& txtTitle() const { return m_txtTitle; }
    const std::shared_ptr<tk::Line>& line() const { return m_line; }

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    std::shared_ptr<tk::Label> m_txtTitle;
    std::shared_ptr<tk::Line> m_line;
};

} // namespace qiv::vesk::core::view
