#pragma once

#include "os/ui/rpc/IService.h"
#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Group;
class Label;
class List;
class Scroller;
} // namespace tk
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::selfmedia::view {

// A special topic of the chat channel, "专题栏目": the topic's header (its
// picture `img` and `txtTitle`) and, once created, its sub-topics by
// "getChatSpecailChildList" with the topic's `id`. A list answer (even an
// empty one) enters "result", which shows the sub-topic list; a null answer
// stays in "normal" and tells "暂无子专题信息"; a fault changes nothing.
// The header opens the topic's own post page, a sub-topic its page.
class SelfMediaSpecialView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("专题栏目");
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString RESULT = QStringLiteral("result");
    static inline const QString NO_CHILDREN = QStringLiteral("暂无子专题信息");
    static inline const QString GET_CHILDREN = QStringLiteral("getChatSpecailChildList");

    SelfMediaSpecialView();
    ~SelfMediaSpecialView() override;

    const std::shared_ptr<components::InformationIcon>& img() const { return m_img; }
    const std::shared_ptr<tk::Label>& txtTitle() const { return m_txtTitle; }
    const std::shared_ptr<tk::Group>& header() const { return m_header; }
    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const os::ui::rpc::IServicePtr& service() const { return m_service; }

    void setData(const rt::Value& data) override;

protected:
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void childrenHandler(const rt::EventPtr& event);
    void headerClickHandler(const rt::EventPtr& event);
    void listClickHandler(const rt::EventPtr& event);
    void showResult(bool result);

    std::shared_ptr<components::InformationIcon> m_img;
    std::shared_ptr<tk::Label> m_txtTitle;
    std::shared_ptr<tk::Group> m_header;
    std::shared_ptr<tk::List> m_list;
    std::shared_ptr<tk::Scroller> m_scroller;
    os::ui::rpc::IServicePtr m_service;
};

} // namespace qiv::vesk::selfmedia::view
