#pragma once

#include "os/zarn/information/InformationListModel.h"

namespace qiv::vesk::selfmedia::model {

// The list model of the chat channel: the posts held and the one selected,
// as every information column has them. The class also offers layouts the
// channel's menu, `footContentList` (the "comment" and "business" entries);
// a new list is announced through `staticEventDispatcher`.
class SelfmediaModel : public os::zarn::information::InformationListModel {
    RT_OBJECT
public:
    static inline const QString FOOT_CONTENT_LIST = QStringLiteral("footContentList");

    static rt::Value footContentList();
    static void setFootContentList(const rt::Value& list);
    static const rt::EventDispatcherPtr& staticEventDispatcher();
};

using SelfmediaModelPtr = std::shared_ptr<SelfmediaModel>;

} // namespace qiv::vesk::selfmedia::model
