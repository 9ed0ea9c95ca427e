#pragma once

#include "qiv/vesk/core/view/DetailHtmlView.h"

namespace qiv::vesk::rivudezo {

// The page of a "Brevant" article (or of a special project's article):
// collects as readType "3" "Brevant", shows "收藏成功" on a reply "1",
// opens the font panel into the root navigator, tells the page "closeView"
// when the panel closes and whenever the page is deactivated, and audits
// the article as "专题" (category "专题资讯") or "Brevant".
class RivudezoInformationDetailView : public core::view::DetailHtmlView {
    RT_OBJECT
public:
    static inline const QString SPECIAL_CATEGORY = QStringLiteral("专题资讯");

    RivudezoInformationDetailView();

protected:
    void setAudit(const rt::Value& type) override;
    void openFontPanel(const std::shared_ptr<core::view::FontSettingView>& panel) override;
    void deactivated() override;
};

} // namespace qiv::vesk::rivudezo
