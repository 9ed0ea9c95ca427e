#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace os::ui::rpc {
class IService;
}
namespace tk {
class Group;
class Label;
class List;
class VGroup;
} // namespace tk

namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::rivudezo {

// The special-project list ("专题栏目"), opened with a "专题资讯" article as
// its data. When its creation completes it asks "getInformationChildProjects"
// on "informationClientServiceRO" with the project's `id` (as text): a reply
// holding items switches to state "result", which puts the page's scroller
// (the project's picture `img`, the file server's picture at its `icon`, and `txtTitle` in `group`, then `list` of the
// children) first in the page; a missing or empty reply keeps "normal" and
// shows "暂无专题相关信息". A failed call reaches only the app-wide fault
// handling.
//
// A row tapped in `list`, or `group` (for the first child), opens the child
// in a new RivudezoInformationDetailView into "application", the child as
// both data and context and the page's service as its service; with no item
// nothing opens.
class ProjectInformationView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("专题栏目");
    static inline const QString SERVICE_DESTINATION = QStringLiteral("informationClientServiceRO");
    static inline const QString GET_CHILDREN = QStringLiteral("getInformationChildProjects");
    static inline const QString NO_CHILDREN = QStringLiteral("暂无专题相关信息");
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString RESULT_STATE = QStringLiteral("result");
    static constexpr double PICTURE_HEIGHT = 180;

    ProjectInformationView();
    ~ProjectInformationView() override;

    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }
    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const std::shared_ptr<components::InformationIcon>& img() const { return m_img; }
    const std::shared_ptr<tk::Label>& txtTitle() const { return m_txtTitle; }
    const std::shared_ptr<tk::VGroup>& group() const { return m_group; }

protected:
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void childrenHandler(const rt::EventPtr& event);
    void listClickHandler(const rt::EventPtr& event);
    void groupClickHandler(const rt::EventPtr& event);
    void openChild(const rt::Value& child);

    std::shared_ptr<os::ui::rpc::IService> m_service;
    std::shared_ptr<tk::List> m_list;
    std::shared_ptr<components::InformationIcon> m_img;
    std::shared_ptr<tk::Label> m_txtTitle;
    std::shared_ptr<tk::VGroup> m_group;
    // The page's content, where the state "result" puts the scroller first.
    std::shared_ptr<tk::Group> m_content;
};

} // namespace qiv::vesk::rivudezo
