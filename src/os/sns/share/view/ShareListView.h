#pragma once

#include "os/ui/mvc/view/Content.h"

namespace tk {
class Button;
}

namespace os::sns::share::view {

class ShareList;

// The share sheet: over a backdrop, the tile list of the share targets
// (`shareList`, a ShareList whose `shareContent` follows the sheet's) and a
// cancel button. A pick closes the sheet and raises the list's "itemClick"
// again from the sheet (the sheet hears it before the list starts the
// target's sign-in); cancel raises "closed" (an ActionEvent without data)
// and closes it. Without targets the list is empty and the cancel button
// still closes the sheet.
//
// Lifetime: the view manager's target (a cover group) holds it while open.
class ShareListView : public ui::mvc::view::Content {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static inline const QString CLOSED = QStringLiteral("closed");
    static inline const QString CANCEL_LABEL = QStringLiteral("取消");

    ShareListView();
    ~ShareListView() override;

    // The record to share.
    const rt::Value& shareContent() const { return m_shareContent; }
    void setShareContent(const rt::Value& content);
    const std::shared_ptr<ShareList>& shareList() const { return m_shareList; }
    const std::shared_ptr<tk::Button>& cancelButton() const { return m_cancelButton; }

    void cancel();

protected:
    void createChildren() override;

private:
    void itemClickHandler(const rt::EventPtr& event);
    void cancelHandler(const rt::EventPtr& event);
    void close();

    rt::Value m_shareContent = rt::Value::null();
    std::shared_ptr<ShareList> m_shareList;
    std::shared_ptr<tk::Button> m_cancelButton;
};

} // namespace os::sns::share::view
