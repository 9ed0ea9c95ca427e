#pragma once

#include "qiv/vesk/core/view/HtmlView.h"

namespace qiv::vesk::ticket::view {

// The services near the cinema ("周边服务"), a page of the application
// server whose address is the context's `url` (data: the ticket record).
class CircumServiceView : public core::view::HtmlView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("周边服务");
    static inline const QString PAGE = QStringLiteral("/jsp/cricumService.html");

    CircumServiceView();
    ~CircumServiceView() override;

    void initialize() override;

    // The address a ticket page hands over as `url`: the host, PAGE and the
    // record's `ID` as the encoded query value "id".
    static QString address(const rt::Value& ticket);
};

} // namespace qiv::vesk::ticket::view
