#pragma once

#include "tk/containers/Group.h"

namespace tk {
class Label;
}

namespace os::ui::mvc::adapter::scroller {

// The strip shown above a list's content while it is pulled down: an icon
// and a text side by side, centred, drawn in the band of STRIP_HEIGHT just
// above the strip's own top edge (where the pulled content has left room). Its two view states swap both: in
// PULL_DOWN_TO_REFRESH a downward arrow and "下拉可以刷新", in
// RELEASE_TO_REFRESH an upward arrow and "释放刷新数据". Each state's icon
// is made the first time the state is entered and goes into
// `indicatorGroup` as its first child while the state lasts, so the group
// holds one state icon at a time. It starts in PULL_DOWN_TO_REFRESH.
class RefreshIndicatorView : public tk::Group {
    RT_OBJECT
public:
    static inline const QString PULL_DOWN_TO_REFRESH = QStringLiteral("pullDownToRefresh");
    static inline const QString RELEASE_TO_REFRESH = QStringLiteral("releaseToRefresh");
    static inline const QString PULL_DOWN_TO_REFRESH_TEXT = QStringLiteral("下拉可以刷新");
    static inline const QString RELEASE_TO_REFRESH_TEXT = QStringLiteral("释放刷新数据");
    static constexpr double STRIP_HEIGHT = 40;

    RefreshIndicatorView();
    ~RefreshIndicatorView() override;

    const std::shared_ptr<tk::Group>& indicatorGroup() const { return m_indicatorGroup; }
    const std::shared_ptr<tk::Label>& indicatorLabel() const { return m_indicatorLabel; }

private:
    std::shared_ptr<tk::Group> m_indicatorGroup;
    std::shared_ptr<tk::Label> m_indicatorLabel;
};

using RefreshIndicatorViewPtr = std::shared_ptr<RefreshIndicatorView>;

} // namespace os::ui::mvc::adapter::scroller
