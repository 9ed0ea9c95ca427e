#pragma once

#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/view/View.h"

namespace tk {
class SlideViewTransition;
}

namespace os::ui::template_::flat {

// A flat framework screen (style name "view") with a back button `btn`
// (the back arrow picture) alone in its navigation area, which closes the
// view through the view manager without a transition, and a second link
// button `nBtn` alone in its action area, given no action here. The
// navigation and action areas are laid out absolutely, title and foot
// areas in rows. `titleHeight` is 45 until the view initialises, then the
// title height for the application's density class (36 at 160); nothing
// here applies it. `slideViewTransition` and `settingUri` are for callers.
class SubView : public mvc::view::View {
    RT_OBJECT
public:
    static inline const QString BACK_ICON = QStringLiteral("app:/ui/ios_back.png");
    static constexpr double INITIAL_TITLE_HEIGHT = 45;

    SubView();
    ~SubView() override;

    const control::LinkButtonPtr& btn() const { return m_btn; }
    const control::LinkButtonPtr& nBtn() const { return m_nBtn; }
    const std::shared_ptr<tk::SlideViewTransition>& slideViewTransition() const { return m_slideViewTransition; }
    void setSlideViewTransition(const std::shared_ptr<tk::SlideViewTransition>& transition);
    const QString& settingUri() const { return m_settingUri; }
    void setSettingUri(const QString& uri);
    double titleHeight() const { return m_titleHeight; }
    void setTitleHeight(double height);

    double applicationDPI() const;
    // 192 at 640, 144 at 480, 96 at 320, 74 at 240, 37 at 120, 36 at any other.
    static double titleHeightFor(double dpi);

protected:
    void appComplete(const rt::EventPtr& event);
    void closeView();

private:
    void btnClickHandler(const rt::EventPtr& event);

    control::LinkButtonPtr m_btn;
    control::LinkButtonPtr m_nBtn;
    std::shared_ptr<tk::SlideViewTransition> m_slideViewTransition;
    QString m_settingUri;
    double m_titleHeight = INITIAL_TITLE_HEIGHT;
};

} // namespace os::ui::template_::flat
