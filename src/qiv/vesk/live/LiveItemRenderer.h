#pragma once

#include "rt/collections/IList.h"
#include "tk/lists/ItemRenderer.h"

namespace rt {
class DateFormatter;
class ArrayList;
} // namespace rt
namespace tk {
class Group;
class HGroup;
class Label;
class List;
class VGroup;
} // namespace tk
namespace os::ui::control {
class LinkButton;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::live {

// A programme row of the schedule: the programme's picture, its `label`
// and time slot (`timeBase`, from `dateMarking`), an "on air" mark while
// `live` is "1", the fold button and the inner list of its topics
// (FoldingItemRenderer rows).
//
// States "more" (folded: only the first topic; the button points down) and
// "floding" (unfolded: all topics; it points up). Every new programme folds
// the row. A tap is told by the id of what was hit: "detail" opens the
// inner list's topic in a TopicDetailView, "foldingBtn" folds or unfolds,
// anything else raises "itemClick" with the programme on the schedule's list.
class LiveItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString FLODING = QStringLiteral("floding");
    static inline const QString MORE = QStringLiteral("more");
    static inline const QString UP_ICON = QStringLiteral(":/qiv/vesk/images/icons/ios_up.png");
    static inline const QString DOWN_ICON = QStringLiteral(":/qiv/vesk/images/icons/ios_bottom.png");
    static inline const QString FOLDING_BTN = QStringLiteral("foldingBtn");
    static inline const QString ON_AIR = QStringLiteral("直播中");

    LiveItemRenderer();
    ~LiveItemRenderer() override;

    // The row's minimum height at an application density (640, 480, 320, 240, 120; 48 for any other).
    static double minimumHeightFor(double dpi);

    const std::shared_ptr<os::ui::control::LinkButton>& foldingBtn() const { return m_foldingBtn; }
    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const std::shared_ptr<tk::Label>& timeBase() const { return m_timeBase; }
    const std::shared_ptr<tk::Label>& nameLabel() const { return m_nameLabel; }
    const std::shared_ptr<tk::Label>& liveLabel() const { return m_liveLabel; }
    // The topics the inner list shows.
    const rt::IListPtr& topicList() const { return m_topicList; }

protected:
    void dataChanged() override;

private:
    void setTopics(const rt::IListPtr& topics);
    void setFolded(bool folded);
    rt::IListPtr programmeTopics() const;
    void clickHandler(const rt::EventPtr& event);
    void openTopic(const rt::Value& topic);

    std::shared_ptr<tk::HGroup> m_hg;
    std::shared_ptr<tk::VGroup> m_leftGroup;
    std::shared_ptr<tk::Group> m_group;
    std::shared_ptr<components::InformationIcon> m_image;
    std::shared_ptr<tk::Label> m_nameLabel;
    std::shared_ptr<tk::Label> m_timeBase;
    std::shared_ptr<tk::Label> m_liveLabel;
    std::shared_ptr<os::ui::control::LinkButton> m_foldingBtn;
    std::shared_ptr<tk::List> m_list;
    rt::IListPtr m_topicList;
};

} // namespace qiv::vesk::live
