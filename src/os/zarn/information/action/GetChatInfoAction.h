#pragma once

#include "os/zarn/content/action/GetContentDetailAction.h"

namespace os::zarn::information::action {

// The chat channel's detail request: "getChatInfo" as "getChatInfoAction",
// made with a service of its own on "veskChatClientServiceRO" (which a
// detail controller replaces with its injected one).
class GetChatInfoAction : public content::action::GetContentDetailAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getChatInfoAction");
    static inline const QString OPERATION = QStringLiteral("getChatInfo");
    static inline const QString DESTINATION = QStringLiteral("veskChatClientServiceRO");

    GetChatInfoAction();
};

} // namespace os::zarn::information::action
