#pragma once

#include "os/zarn/content/action/GetContentsAction.h"

namespace qiv::vesk::scene {

// The scene column's list request: "getVeskLocale" on "topicClientServiceRO"
// as "getVeskLocaleAction"; the paging list gives it two empty objects, the
// offset and the page size.
class GetVeskLocaleAction : public os::zarn::content::action::GetContentsAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getVeskLocaleAction");
    static inline const QString OPERATION = QStringLiteral("getVeskLocale");
    static inline const QString DESTINATION = QStringLiteral("topicClientServiceRO");

    GetVeskLocaleAction();
};

} // namespace qiv::vesk::scene
