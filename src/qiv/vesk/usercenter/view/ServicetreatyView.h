#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Label;
class Scroller;
} // namespace tk

namespace qiv::vesk::usercenter::view {

// The terms of service ("服务条款") the registration asks to accept: a fixed
// text on a light grey page.
class ServicetreatyView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("服务条款");
    static const QString& termsText();

    ServicetreatyView();
    ~ServicetreatyView() override;

    const std::shared_ptr<tk::Label>& terms() const { return m_terms; }

protected:
    core::view::actionbar::Styles instanceStyles() const override;

private:
    std::shared_ptr<tk::Scroller> m_bg;
    std::shared_ptr<tk::Label> m_terms;
};

} // namespace qiv::vesk::usercenter::view
