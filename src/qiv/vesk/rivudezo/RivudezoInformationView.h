#pragma once

#include "qiv/vesk/core/view/ContentView.h"

namespace qiv::vesk::rivudezo {

// The "Brevant" article column: the column base with the article row
// (InformationItemRenderer), kept when the user leaves it. It lists the app
// model's `bestInformationModel` by "getInformations" on
// "informationClientServiceRO" (two empty objects before the offset and the
// page size) and opens an article in a RivudezoInformationDetailView.
class RivudezoInformationView : public core::view::ContentView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("Brevant");
    static inline const QString SERVICE_DESTINATION = QStringLiteral("informationClientServiceRO");

    RivudezoInformationView();
    ~RivudezoInformationView() override;

protected:
    void setFetchContext() override;
};

} // namespace qiv::vesk::rivudezo
