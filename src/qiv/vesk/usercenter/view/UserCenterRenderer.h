#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Group;
class HGroup;
class Label;
class VGroup;
} // namespace tk
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::usercenter::view {

// A row of the personal centre's report list, across the full width, with
// no background of its own: the report's time and text (`lbl`) on the left,
// its picture (`images`) on the right. State "voiceState" (the row's
// `voiceVisible` is true) puts the voice mark into the shadowed group and
// insets the text 12 from the top and 27 from the left; "normal" insets it
// 7 and 7.
class UserCenterRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString VOICE_STATE = QStringLiteral("voiceState");
    static constexpr double ROW_HEIGHT = 96;

    UserCenterRenderer();
    ~UserCenterRenderer() override;

    const std::shared_ptr<tk::Label>& lbl() const { return m_lbl; }
    const std::shared_ptr<tk::Label>& timeLabel() const { return m_timeLabel; }
    const std::shared_ptr<components::InformationIcon>& picture() const { return m_picture; }
    const std::shared_ptr<tk::Group>& voiceMark() const { return m_voiceMark; }
    const QString& imageURL() const { return m_imageURL; }
    // "normal" or "voiceState"; apart from the pressed and selected looks
    // the row's base keeps as its current state.
    const QString& rowState() const { return m_rowState; }

protected:
    void dataChanged() override;

private:
    void applyState();

    std::shared_ptr<tk::Label> m_lbl;
    std::shared_ptr<tk::Label> m_timeLabel;
    std::shared_ptr<components::InformationIcon> m_picture;
    std::shared_ptr<tk::Group> m_shadowGroup;
    std::shared_ptr<tk::Group> m_voiceMark;
    std::shared_ptr<rt::DateFormatter> m_df;
    QString m_imageURL;
    QString m_rowState = NORMAL_STATE;
};

} // namespace qiv::vesk::usercenter::view
