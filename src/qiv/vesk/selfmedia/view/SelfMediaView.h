#pragma once

#include "qiv/vesk/core/view/ContentView.h"

namespace qiv::vesk::selfmedia::view {

// The chat channel's column "zuv": the column base with the tilting channel
// row (SelfMediaInformationItemRenderer), kept when the user leaves it. It
// pages "getAllChatV3" on "veskChatClientServiceRO" (two empty objects
// before the offset and the page size) into the application model's
// `selfmediaModel`, and opens a post in a SelfMediaHtmlView given the
// column's service.
class SelfMediaView : public core::view::ContentView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("zuv");
    static inline const QString SERVICE_DESTINATION = QStringLiteral("veskChatClientServiceRO");

    SelfMediaView();
    ~SelfMediaView() override;

protected:
    void setFetchContext() override;
};

} // namespace qiv::vesk::selfmedia::view
