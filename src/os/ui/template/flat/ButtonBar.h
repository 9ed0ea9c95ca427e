#pragma once

#include "rt/core/Value.h"
#include "tk/lists/List.h"

namespace tk {
class HorizontalLayout;
}

namespace os::ui::template_::flat {

// The flat theme's segmented bar: a one-row list (style name "buttonBar",
// 100 % wide, 35 high) whose items are drawn by ButtonBarItemRenderer as
// segments captioned by their `label`, in ButtonBarSKin unless a style
// names another skin. The second item is selected at first. When the bar's
// creation completes, the columns of `hlay` become a quarter of its width,
// rounded, plus 1; a later resize keeps them.
class ButtonBar : public tk::List {
    RT_OBJECT
public:
    static inline const QString STYLE_NAME = QStringLiteral("buttonBar");
    static constexpr double HEIGHT = 35;

    ButtonBar();
    ~ButtonBar() override;

    const std::shared_ptr<tk::HorizontalLayout>& hlay() const { return m_hlay; }
    void setHlay(const std::shared_ptr<tk::HorizontalLayout>& layout);

    using tk::List::setDataProvider;
    // A list, or an array of items (shown through a list over it).
    void setDataProvider(const rt::Value& dataProvider);

    // round(width / 4) + 1.
    static double columnWidthFor(double width);

private:
    void creationCompleteHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::HorizontalLayout> m_hlay;
};

using ButtonBarPtr = std::shared_ptr<ButtonBar>;

} // namespace os::ui::template_::flat
