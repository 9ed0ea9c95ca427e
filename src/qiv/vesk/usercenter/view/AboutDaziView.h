#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace os::ui::control {
class HtmlTextView;
}

namespace qiv::vesk::usercenter::view {

// "关于": the station's fixed about text. Records "关于Vesk+" in the usage
// audit once created.
class AboutDaziView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("关于");
    static inline const QString AUDIT_NAME = QStringLiteral("关于Vesk+");
    static const QString& aboutText();

    AboutDaziView();
    ~AboutDaziView() override;

    const std::shared_ptr<os::ui::control::HtmlTextView>& text() const { return m_text; }

protected:
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    std::shared_ptr<os::ui::control::HtmlTextView> m_text;
};

} // namespace qiv::vesk::usercenter::view
