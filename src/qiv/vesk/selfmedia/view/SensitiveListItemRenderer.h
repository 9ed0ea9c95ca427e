#pragma once

#include "rt/collections/IList.h"
#include "tk/lists/ItemRenderer.h"

namespace tk {
class Label;
}

namespace qiv::vesk::selfmedia::view {

// A tag chip of a post: the tag record's `CONTENT` in the label `lbl`. A tap
// on the label raises "lblClick" (an ActionEvent with the tag record) on the
// owning list; a tap beside it raises nothing.
class SensitiveListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString LBL = QStringLiteral("lbl");
    static inline const QString LBL_CLICK = QStringLiteral("lblClick");
    static inline const QString SENSITIVE_LIST = QStringLiteral("sensitiveList");

    SensitiveListItemRenderer();
    ~SensitiveListItemRenderer() override;

    const std::shared_ptr<tk::Label>& lbl() const { return m_lbl; }

    // The tag records of a post (its `sensitiveList`), null when it has none.
    static rt::IListPtr tagsOf(const rt::Value& post);

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Label> m_lbl;
};

} // namespace qiv::vesk::selfmedia::view
