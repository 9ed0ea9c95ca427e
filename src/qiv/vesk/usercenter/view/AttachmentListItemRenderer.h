#pragma once

#include "qiv/vesk/usercenter/view/VioceListItemRenderer.h"

namespace qiv::vesk::usercenter::view {

// The voice row with a delete button: the display's "deleted" raises
// "deleteFile" on the row's owner (the list), an ActionEvent carrying the
// row's item, so that the list's host removes the clip.
class AttachmentListItemRenderer : public VioceListItemRenderer {
    RT_OBJECT
public:
    static inline const QString DELETE_FILE = QStringLiteral("deleteFile");

    AttachmentListItemRenderer();
    ~AttachmentListItemRenderer() override;
};

} // namespace qiv::vesk::usercenter::view
