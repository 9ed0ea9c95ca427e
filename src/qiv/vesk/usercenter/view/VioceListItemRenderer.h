#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace os::ui::control {
class UserVoiceDisplay;
}

namespace qiv::vesk::usercenter::view {

// A play-only voice row across the full width, with no background of its
// own: the clip of an attachment item (`url` under the file server, kept
// locally under "/broadcast", `description` as its duration text); a tap
// plays it.
class VioceListItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    static inline const QString LOCAL_FOLDER = QStringLiteral("/broadcast");
    static constexpr double ROW_HEIGHT = 48;

    VioceListItemRenderer();
    ~VioceListItemRenderer() override;

    const std::shared_ptr<os::ui::control::UserVoiceDisplay>& voice() const { return m_voice; }

protected:
    explicit VioceListItemRenderer(std::shared_ptr<os::ui::control::UserVoiceDisplay> voice);
    void dataChanged() override;

    std::shared_ptr<os::ui::control::UserVoiceDisplay> m_voice;
};

} // namespace qiv::vesk::usercenter::view
