#pragma once

#include "qiv/vesk/core/view/ContentView.h"

namespace qiv::vesk::scene {

// The scene column ("闻现场"): the column base with the topic row
// (TopicItemRenderer), kept when the user leaves it, with the live display
// on. It lists scene topics by "getVeskLocale" on "topicClientServiceRO"
// (two empty objects before the offset and the page size) into a list model
// of its own that lasts the run, and opens a topic in a SceneMediaDetailView,
// which asks "getTopic" on the column's service.
class SceneMediaView : public core::view::ContentView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("闻现场");

    SceneMediaView();
    ~SceneMediaView() override;

    // The scene topics kept for the run.
    static os::zarn::content::IContentListModelPtr sceneModel();

protected:
    void setFetchContext() override;
};

} // namespace qiv::vesk::scene
