#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class Label;
}
namespace os::ui::control {
class LinkButton;
}

namespace qiv::vesk::live {

// A topic row inside a programme row: a dot, the topic's `title` (`lbl`)
// and the detail button `detail`. The button shows when the topic's `tag`
// is set and false; otherwise it hides while the inner list holds one topic
// alone and shows when it holds more.
//
// A tap makes the inner list raise "topDetail" on the detail button and
// "itemClick" elsewhere (ActionEvents without data); the programme row
// decides what the tap does.
class FoldingItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString DETAIL = QStringLiteral("detail");
    static inline const QString TOP_DETAIL = QStringLiteral("topDetail");
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static constexpr double ROW_HEIGHT = 40;

    FoldingItemRenderer();
    ~FoldingItemRenderer() override;

    const std::shared_ptr<os::ui::control::LinkButton>& detail() const { return m_detail; }
    const std::shared_ptr<tk::Label>& lbl() const { return m_lbl; }
    // Shows or hides the detail button for the topic and the inner list's
    // length now (a row kept for the same topic after the list changed).
    void showDetail();

protected:
    void dataChanged() override;

private:
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<os::ui::control::LinkButton> m_detail;
    std::shared_ptr<tk::Label> m_lbl;
};

} // namespace qiv::vesk::live
