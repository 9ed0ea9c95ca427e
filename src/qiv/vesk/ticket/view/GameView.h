#pragma once

#include "qiv/vesk/core/view/HtmlView.h"

namespace qiv::vesk::ticket::view {

// The screening's lottery game ("抽奖游戏"), a page of the application
// server (data and context: the ticket record), addressed by the ticket's
// `ID` when the view initialises.
class GameView : public core::view::HtmlView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("抽奖游戏");
    static inline const QString PAGE = QStringLiteral("/jsp/game/game.html");

    GameView();
    ~GameView() override;

    void initialize() override;

    // The game page of a ticket record: the host, PAGE and the record's `ID`
    // as the encoded query value "id".
    static QString address(const rt::Value& ticket);
};

} // namespace qiv::vesk::ticket::view
