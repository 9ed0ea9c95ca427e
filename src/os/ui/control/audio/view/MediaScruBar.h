#pragma once

#include "tk/controls/MediaScrubBar.h"

namespace os::ui::control::audio::view {

// The player bar's scrub bar, drawn by ScrubBarSkin unless another skin
// is styled. `currentDataTip` (announced as "propertyChange") is the
// data-tip text of the present value: set with every value, and while the
// thumb is dragged worked out again a frame after each pointer move, for the
// value of that moment.
class MediaScruBar : public tk::MediaScrubBar {
    RT_OBJECT
public:
    MediaScruBar();
    ~MediaScruBar() override;

    const QString& currentDataTip() const { return m_currentDataTip; }
    void setCurrentDataTip(const QString& text);

    void setValue(double value) override;

protected:
    void thumbMoved() override;

private:
    QString m_currentDataTip;
};

using MediaScruBarPtr = std::shared_ptr<MediaScruBar>;

} // namespace os::ui::control::audio::view
