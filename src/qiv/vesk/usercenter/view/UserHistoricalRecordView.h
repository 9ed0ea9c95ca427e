#pragma once

#include "qiv/vesk/usercenter/view/UserOperationsView.h"

namespace qiv::vesk::usercenter::view {

// What the user read ("历史", records of `operation` "5"); reopened topics
// and articles are titled by the item.
class UserHistoricalRecordView : public UserOperationsView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("历史");
    static inline const QString OPERATION = QStringLiteral("5");

    UserHistoricalRecordView();
    ~UserHistoricalRecordView() override;

protected:
    bool titlesPages() const override { return true; }
};

} // namespace qiv::vesk::usercenter::view
