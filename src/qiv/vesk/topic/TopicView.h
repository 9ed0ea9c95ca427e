#pragma once

#include "qiv/vesk/core/view/ContentView.h"

namespace qiv::vesk::topic {

// The hot topic column ("热话题"): the column base with the topic row
// (TopicItemRenderer), kept when the user leaves it, with the live display
// on. It lists the app model's `topicModel` by "getTopicList" on
// "veskTopicClientServiceRO" (two empty objects before the offset and the
// page size) and opens a topic in a TopicDetailView.
class TopicView : public core::view::ContentView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("热话题");
    static inline const QString SERVICE_DESTINATION = QStringLiteral("veskTopicClientServiceRO");

    TopicView();
    ~TopicView() override;

protected:
    void setFetchContext() override;
};

} // namespace qiv::vesk::topic
