#pragma once

#include "qiv/vesk/usercenter/view/UserOperationsView.h"

namespace qiv::vesk::usercenter::action {
class RemoveReadOperationAction;
}

namespace qiv::vesk::usercenter::view {

// What the user collected ("收藏", records of `operation` "4"). A row's
// confirmed "removeCollection" removes the record ("removeReadOperation");
// its reply shows "删除成功！" and loads the list again; a fault shows
// nothing and keeps the list.
class UserCollectionView : public UserOperationsView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("收藏");
    static inline const QString OPERATION = QStringLiteral("4");
    static inline const QString REMOVED = QStringLiteral("删除成功！");

    UserCollectionView();
    ~UserCollectionView() override;

    const std::shared_ptr<action::RemoveReadOperationAction>& removeAction() const { return m_removeAction; }

protected:
    bool titlesPages() const override { return false; }

private:
    void removeHandler(const rt::EventPtr& event);
    void removedHandler(const rt::EventPtr& event);

    std::shared_ptr<action::RemoveReadOperationAction> m_removeAction;
};

} // namespace qiv::vesk::usercenter::view
