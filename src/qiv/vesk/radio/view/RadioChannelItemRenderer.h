#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace tk {
class BitmapImage;
class Group;
class Label;
} // namespace tk

namespace qiv::vesk::radio::view {

class RadioChannelLinesGroup;

// A channel on the carousel, drawn without a background of its own in bold
// 20-point text: the channel's name (`categoryName`) between two wave
// pictures, the dial (RadioChannelLinesGroup), and the programme on air
// (`programName`).
//
// `show` (the row is within one place of the carousel's selection; its
// content is hidden while false) and `showWave` (the row is the selected
// one; its waves are hidden while false) are bindable and false at first.
// Once created, the row takes them from its index as if index 1 were
// selected, then follows its list's "layoutIndexChanged" (an ActionEvent
// with the selected index). The list keeps the row; the row's listener on
// the list does not keep it alive.
class RadioChannelItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    static inline const QString WAVE_LEFT = QStringLiteral(":/qiv/vesk/images/icons/wave_left.png");
    static inline const QString WAVE_RIGHT = QStringLiteral(":/qiv/vesk/images/icons/wave_right.png");
    static constexpr double MIN_WIDTH = 170;

    RadioChannelItemRenderer();
    ~RadioChannelItemRenderer() override;

    bool show() const { return m_show; }
    void setShow(bool show);
    bool showWave() const { return m_showWave; }
    void setShowWave(bool show);

    const std::shared_ptr<tk::Label>& channelLabel() const { return m_channelLabel; }
    const std::shared_ptr<tk::Label>& programLabel() const { return m_programLabel; }
    const std::shared_ptr<tk::BitmapImage>& leftWave() const { return m_leftWave; }
    const std::shared_ptr<tk::BitmapImage>& rightWave() const { return m_rightWave; }
    const std::shared_ptr<RadioChannelLinesGroup>& linesGroup() const { return m_lines; }

protected:
    void dataChanged() override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void layoutIndexChangedHandler(const rt::EventPtr& event);
    void showFor(int selectedIndex);

    bool m_show = false;
    bool m_showWave = false;
    std::shared_ptr<tk::Group> m_content;
    std::shared_ptr<tk::Label> m_channelLabel;
    std::shared_ptr<tk::Label> m_programLabel;
    std::shared_ptr<tk::BitmapImage> m_leftWave;
    std::shared_ptr<tk::BitmapImage> m_rightWave;
    std::shared_ptr<RadioChannelLinesGroup> m_lines;
};

} // namespace qiv::vesk::radio::view
