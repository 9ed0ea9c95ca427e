#pragma once

#include "os/zarn/content/action/GetContentsAction.h"

namespace qiv::vesk::selfmedia::aciton {

// The chat channel's paged list: "getAllChatV3" as "getAllChatV3Action",
// called with [{}, {}, offset, 10] on the service the list gives it.
class GetAllChatV3Action : public os::zarn::content::action::GetContentsAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getAllChatV3Action");
    static inline const QString OPERATION = QStringLiteral("getAllChatV3");

    GetAllChatV3Action();
};

} // namespace qiv::vesk::selfmedia::aciton
