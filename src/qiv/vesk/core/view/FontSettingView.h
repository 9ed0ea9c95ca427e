#pragma once

#include "os/ui/mvc/view/Content.h"

namespace tk {
class Group;
}
namespace os::ui::template_::flat {
class ButtonBar;
}

namespace qiv::vesk::core::view {

// The font-size panel a page opens over itself: a dimmed backdrop, the
// `holder` with the segmented bar `btnBar` of the four sizes of `dp` (a new
// panel starts on "中"), and the `footContent` strip under it. It stores no
// choice: the size lives in the web page, and every opening is a new panel.
//
// Events (ActionEvents): "buttonBarClick" with the bar's selected choice
// ({id, label}) on every tap on the bar, the panel staying open;
// "thisCloseView" on a tap on the backdrop or on `footContent`, after which
// the panel closes itself through the view manager.
class FontSettingView : public os::ui::mvc::view::Content {
    RT_OBJECT
public:
    static inline const QString BUTTON_BAR_CLICK = QStringLiteral("buttonBarClick");
    static inline const QString THIS_CLOSE_VIEW = QStringLiteral("thisCloseView");

    FontSettingView();
    ~FontSettingView() override;

    const rt::Value& dp() const { return m_dp; }
    void setDp(const rt::Value& dp);
    const std::shared_ptr<os::ui::template_::flat::ButtonBar>& btnBar() const { return m_btnBar; }
    const std::shared_ptr<tk::Group>& holder() const { return m_holder; }
    const std::shared_ptr<tk::Group>& footContent() const { return m_footContent; }
    const std::shared_ptr<tk::Group>& backdrop() const { return m_backdrop; }

protected:
    void createChildren() override;

private:
    void barClickHandler(const rt::EventPtr& event);
    void closeClickHandler(const rt::EventPtr& event);

    rt::Value m_dp;
    std::shared_ptr<os::ui::template_::flat::ButtonBar> m_btnBar;
    std::shared_ptr<tk::Group> m_backdrop;
    std::shared_ptr<tk::Group> m_holder;
    std::shared_ptr<tk::Group> m_footContent;
};

} // namespace qiv::vesk::core::view
