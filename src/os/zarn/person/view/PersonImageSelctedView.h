#pragma once

#include "os/ui/mvc/view/Content.h"

namespace tk {
class Button;
class Group;
class Rect;
} // namespace tk

namespace os::zarn::person::view {

// The menu that asks where a new avatar comes from: over a backdrop
// (`backdrop`), a holder (`holder`) of three buttons, take a photo
// (`takePhotoButton`), choose from the gallery (`photoSelectedGroup`) and
// cancel (`cancelGroup`). A tap on one raises "itemClick", an ActionEvent
// whose data is "takePhoto", "openGallery" or "cancel" (a tap on the
// backdrop too), then closes the menu through the view manager.
//
// Lifetime: the view manager's target (a cover group) holds it while open.
class PersonImageSelctedView : public ui::mvc::view::Content {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static inline const QString TAKE_PHOTO = QStringLiteral("takePhoto");
    static inline const QString OPEN_GALLERY = QStringLiteral("openGallery");
    static inline const QString CANCEL = QStringLiteral("cancel");

    PersonImageSelctedView();
    ~PersonImageSelctedView() override;

    const std::shared_ptr<tk::Rect>& backdrop() const { return m_backdrop; }
    const std::shared_ptr<tk::Group>& holder() const { return m_holder; }
    const std::shared_ptr<tk::Button>& takePhotoButton() const { return m_takePhotoButton; }
    const std::shared_ptr<tk::Button>& photoSelectedGroup() const { return m_photoSelectedGroup; }
    const std::shared_ptr<tk::Button>& cancelGroup() const { return m_cancelGroup; }

    // Raises the choice, then closes the menu.
    void choose(const QString& choice);

protected:
    void createChildren() override;

private:
    std::shared_ptr<tk::Rect> m_backdrop;
    std::shared_ptr<tk::Group> m_holder;
    std::shared_ptr<tk::Button> m_takePhotoButton;
    std::shared_ptr<tk::Button> m_photoSelectedGroup;
    std::shared_ptr<tk::Button> m_cancelGroup;
    bool m_chosen = false;
};

} // namespace os::zarn::person::view
