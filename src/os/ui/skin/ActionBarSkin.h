#pragma once

#include "os/ui/mvc/view/Skinnable.h"
#include "tk/skins/ActionBarSkin.h"

namespace tk {
class Line;
class Rect;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin {

// The look of the framework's action bar, drawn by its skin helper
// (`skinnable`). Back to front: `background` (at the helper's background
// insets, its colour or picture; the toolkit bar's dark grey while no
// "backgroundColor" or picture is set), `contentGroup` (at the content
// insets, holding the navigation, title and action groups as the toolkit
// bar places them; the bar shows it only while a part has something to
// show) and `line`, the separator along the bottom, shown and given room
// only while "lineVisible", in `lineStroke` ("lineWeight", "lineColor";
// 1 and 0xCCCCCC until set).
//
// On iOS a numeric "statusBarHeight" is the content group's top instead of
// the top inset; the background still runs behind the status bar.
// "titleColor" and "titleFontSize" reach the title group as its "color"
// and "fontSize". "disabled" draws at half opacity.
class ActionBarSkin : public tk::ActionBarSkin {
    RT_OBJECT
public:
    static constexpr std::uint32_t LINE_COLOR = 0xCCCCCC;

    ActionBarSkin();
    ~ActionBarSkin() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }
    const std::shared_ptr<tk::Line>& line() const { return m_line; }
    const std::shared_ptr<tk::SolidColorStroke>& lineStroke() const { return m_lineStroke; }

    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    // The room kept above the content group on iOS (none elsewhere or unset).
    double statusBarHeight() const;
    // The line's room at the bottom (0 while hidden).
    double lineRoom() const;

    std::shared_ptr<tk::Rect> m_background;
    tk::GroupPtr m_contentGroup;
    tk::GroupPtr m_titleGroup;
    std::shared_ptr<tk::Line> m_line;
    std::shared_ptr<tk::SolidColorStroke> m_lineStroke;
    mvc::view::Skinnable::Holder m_skinnable{*this};
};

} // namespace os::ui::skin
