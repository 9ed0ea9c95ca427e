/*
 * Keeps the data-tip text in step with the scrub bar's value. A newly set value is formatted at
 * once, a thumb move in a deferred call, and both paths end in setCurrentDataTip(), which shows
 * the tip only when assign() returns true.
 */
#include "os/ui/control/audio/view/MediaScruBar.h"

#include "os/ui/control/audio/view/ScrubBarSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::audio::view {

RT_DEFINE_CLASS(MediaScruBar, "os.ui.control.audio.view::MediaScruBar", b)
{
    b.base<tk::MediaScrubBar>().property("currentDataTip", &MediaScruBar::currentDataTip,
                                         &MediaScruBar::setCurrentDataTip);
}

MediaScruBar::MediaScruBar()
{
    setStyle(QStringLiteral("skinClass"), ScrubBarSkin::staticClass().value());
}

MediaScruBar::~MediaScruBar() = default;

void MediaScruBar::setCurrentDataTip(const QString& text)
{
    if (assign(m_currentDataTip, text, QStringLiteral("currentDataTip")))
        showDataTip(text);
}

void MediaScruBar::setValue(double value)
{
    tk::MediaScrubBar::setValue(value);
    // Reads the value back rather than using the argument, so the text matches what the base class
    // kept.
    setCurrentDataTip(formatDataTip(this->value()));
}

void MediaScruBar::thumbMoved()
{
    // The weak reference turns the deferred call into nothing if the bar is gone by then.
    callLater([weak = weak_from_this()] {
        if (const auto bar = std::static_pointer_cast<MediaScruBar>(weak.lock()))
            bar->setCurrentDataTip(bar->formatDataTip(bar->value()));
    });
}

} // namespace os::ui::control::audio::view
