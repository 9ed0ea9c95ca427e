#pragma once

#include "os/ui/mvc/view/View.h"
#include "rt/collections/IList.h"

#include <functional>

namespace rt {
class Timer;
}
namespace tk {
class Group;
class Label;
} // namespace tk
namespace os::ui::rpc {
class IService;
}
namespace os::zarn::content {
class ContentList;
}
namespace qiv::vesk::selfmedia::aciton {
class GetChatInfoAction;
}

namespace qiv::vesk::live {

class GetImgTextLiveAction;
class GetProgramsAction;
class LiveModel;

// The listening column: today's programmes (`lstLive`, LiveItemRenderer
// rows) from "getPrograms", scrolled to the programme on air, under a
// one-line ticker of the image-and-text live items ("图文直播：" and the
// titles), which opens the last item of the answer when tapped.
//
// Every activation refreshes the programmes with `fecthContext` (then
// offset and page size), asks for the ticker items with [null, null, 0, 0]
// and records the view-open audit {name: "听Vesk"} as a "column". Each
// programme answer goes into the shared `liveModel` and its "today" list
// becomes the rows. A tapped programme opens LiveRoomView into
// "application" (data: the programme, context {type: "today"}) unless
// `open_liveRoom` is false; the screen then raises its own "itemClick"
// ActionEvent with the programme.
//
// The ticker moves one character a second; the pointer over it pauses the
// cycle, leaving it starts a new one; at most one cycle runs, whatever the
// activations. A topic item ("topic") is fetched by "getTopic" and handed
// to `sceneOpener`, a chat-channel post by GetChatInfoAction and opened in
// SelfMediaHtmlView.
//
// Lifetime: kept while other columns show (destruction policy "never"); it
// owns its list, actions and ticker timer; the model is the app model's.
class LiveView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    static inline const QString TICKER_PREFIX = QStringLiteral("图文直播：");
    static inline const QString AUDIT_NAME = QStringLiteral("听Vesk");
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static inline const QString TOPIC = QStringLiteral("topic");
    static inline const QString TOPIC_DESTINATION = QStringLiteral("veskTopicClientServiceRO");
    static inline const QString GET_TOPIC = QStringLiteral("getTopic");
    static constexpr double TICK = 1000;

    using SceneOpener = std::function<void(const rt::Value& topic)>;

    LiveView();
    ~LiveView() override;

    const std::shared_ptr<os::zarn::content::ContentList>& lstLive() const { return m_lstLive; }
    const std::shared_ptr<GetProgramsAction>& getProgramsAction() const { return m_getProgramsAction; }
    const std::shared_ptr<GetImgTextLiveAction>& getImgTextLiveAction() const { return m_getImgTextLiveAction; }
    const std::shared_ptr<selfmedia::aciton::GetChatInfoAction>& getChatInfoAction() const
    {
        return m_getChatInfoAction;
    }
    const std::shared_ptr<tk::Group>& group() const { return m_group; }
    const std::shared_ptr<tk::Label>& lbl() const { return m_lbl; }
    const QString& lblText() const { return m_lblText; }
    bool open_liveRoom() const { return m_openLiveRoom; }
    void setOpen_liveRoom(bool open) { m_openLiveRoom = open; }
    const rt::Value& object() const { return m_object; }
    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }
    void setService(const std::shared_ptr<os::ui::rpc::IService>& service) { m_service = service; }
    const rt::Value& liveList() const { return m_liveList; }
    const std::shared_ptr<LiveModel>& liveModel() const { return m_liveModel; }
    void setLiveModel(const std::shared_ptr<LiveModel>& model) { m_liveModel = model; }
    const rt::Value& fecthContext() const { return m_fecthContext; }
    void setFecthContext(const rt::Value& context) { m_fecthContext = context; }
    // Opens a ticker topic's record; by default the scene page.
    void setSceneOpener(SceneOpener opener) { m_sceneOpener = std::move(opener); }
    // The running ticker cycle, or none.
    const std::shared_ptr<rt::Timer>& tickerTimer() const { return m_tickerTimer; }

    // The row to bring into view for the first programme on air: 1 for the
    // first two rows, two rows further down the middle ones, one row further
    // near the end, never beyond the last row; -1 when none is on air.
    static int indexToShow(const rt::IListPtr& programmes);

    // Opens `object`, the last ticker item.
    void openTickerItem();

private:
    void activateHandler(const rt::EventPtr& event);
    void listCreationCompleteHandler(const rt::EventPtr& event);
    void programsResultHandler(const rt::EventPtr& event);
    void tickerResultHandler(const rt::EventPtr& event);
    void chatInfoResultHandler(const rt::EventPtr& event);
    void topicResultHandler(const rt::EventPtr& event);
    void programmeClickHandler(const rt::EventPtr& event);
    void tickerClickHandler(const rt::EventPtr& event);
    void tickerOverHandler(const rt::EventPtr& event);
    void tickerOutHandler(const rt::EventPtr& event);
    void tick(const rt::EventPtr& event);
    void cycleEnded(const rt::EventPtr& event);
    void refreshList();
    void showLiveProgramme();
    void startCycle();
    void dropCycle();
    void setTickerShown(bool shown);
    void openScenePage(const rt::Value& topic);

    std::shared_ptr<os::zarn::content::ContentList> m_lstLive;
    std::shared_ptr<GetProgramsAction> m_getProgramsAction;
    std::shared_ptr<GetImgTextLiveAction> m_getImgTextLiveAction;
    std::shared_ptr<selfmedia::aciton::GetChatInfoAction> m_getChatInfoAction;
    std::shared_ptr<tk::Group> m_group;
    std::shared_ptr<tk::Label> m_lbl;
    QString m_lblText = TICKER_PREFIX;
    bool m_openLiveRoom = true;
    rt::Value m_object;
    std::shared_ptr<os::ui::rpc::IService> m_service;
    rt::Value m_liveList = rt::Value::null();
    std::shared_ptr<LiveModel> m_liveModel;
    rt::Value m_fecthContext;
    std::shared_ptr<rt::Timer> m_tickerTimer;
    SceneOpener m_sceneOpener;
    bool m_refreshBooked = false;
};

} // namespace qiv::vesk::live
