#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace tk {
class Label;
class Rect;
} // namespace tk

namespace qiv::vesk::usercenter::view {

// A settings row: its `label`, a spacer, a forward arrow and a separator
// line, which the last row of its list leaves out (`lastRow`, set whenever
// the row's index changes). At least densityRowHeight() high.
class SettingItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    static inline const QString STYLE_NAME = QStringLiteral("contentItemRenderer");

    SettingItemRenderer();
    ~SettingItemRenderer() override;

    bool lastRow() const { return m_lastRow; }
    void setItemIndex(int index) override;
    const std::shared_ptr<tk::Label>& rowLabel() const { return m_rowLabel; }

protected:
    // The row's parts: `body` between the row's edges, the separator under it.
    void build(const std::shared_ptr<tk::UIComponent>& body);
    void dataChanged() override;

private:
    std::shared_ptr<tk::Label> m_rowLabel;
    std::shared_ptr<tk::Rect> m_separator;
    bool m_lastRow = false;
};

} // namespace qiv::vesk::usercenter::view
