#pragma once

#include "os/ui/skin/FramedSkin.h"

#include <optional>

namespace tk {
class Label;
} // namespace tk

namespace os::ui::skin {

// The default look of the framework's Alert on the shared frame: `contents`
// holds a vertical body (the title bar with `titleDisplay`, `iconGroup`
// beside `messageDisplay`, `contentGroup`, the buttons centred in
// `buttonGroup`) and, in the control-bar states, the bottom group after it.
// "borderVisible" shows the frame and insets background and contents by 1;
// "dropShadowVisible" shows the shadow; "lineVisible" shows the divider
// under the title ("lineColor", black; "lineAlpha", 1; "lineWeight"). The
// corners are shaped again when "cornerRadius" or the control bar changes
// (top corners the radius, bottom ones only with a control bar; square while
// unset), the bottom mask at every redraw. Tinted by "chromeColor" except
// `background`, `titleDisplay`, `contentGroup` and `controlBarGroup`.
// "disabled" states draw at half opacity. At least 150 by 30.
class AlertSkin : public FramedSkin {
    RT_OBJECT
public:
    static constexpr double MIN_WIDTH = 150;
    static constexpr double MIN_HEIGHT = 30;

    AlertSkin();
    ~AlertSkin() override;

    const std::shared_ptr<tk::Label>& titleDisplay() const { return m_titleDisplay; }
    const std::shared_ptr<tk::Label>& messageDisplay() const { return m_messageDisplay; }
    const tk::GroupPtr& iconGroup() const { return m_iconGroup; }
    const tk::GroupPtr& buttonGroup() const { return m_buttonGroup; }
    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }

protected:
    void fillFrame(tk::Group& outer) override;
    tk::IVisualElementPtr controlBarAnchor() const override { return m_body; }
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void initializationComplete() override;

private:
    tk::GroupPtr m_body;
    std::shared_ptr<tk::Label> m_titleDisplay;
    tk::GroupPtr m_messageRow;
    std::shared_ptr<tk::Label> m_messageDisplay;
    tk::GroupPtr m_iconGroup;
    tk::GroupPtr m_buttonGroup;
    tk::GroupPtr m_contentGroup;
    // The radius and control-bar flag the corners were last shaped for;
    // none at first, so the first redraw shapes them.
    std::optional<double> m_cornerRadius;
    bool m_cornersWithBar = false;
    bool m_cornersShaped = false;
};

} // namespace os::ui::skin
