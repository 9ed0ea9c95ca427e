#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Label;
}
namespace qiv::vesk::components {
class InformationIcon;
class PressController;
} // namespace qiv::vesk::components

namespace qiv::vesk::usercenter::view {

// A read or collect record's row: its `icon` (`bigImgae`), `readtitle`,
// `readName` and `operationTime` (`lblFloor`), a separator line below. A
// long press on a collection (`operation` "4") asks "是否确认删除?"; OK
// raises "removeCollection" on the row's list with the record. Other rows
// and other presses ask nothing.
class UserCollectionItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    static inline const QString REMOVE_COLLECTION = QStringLiteral("removeCollection");
    static inline const QString CONFIRM_REMOVAL = QStringLiteral("是否确认删除?");
    static inline const QString COLLECTED = QStringLiteral("4");

    UserCollectionItemRenderer();
    ~UserCollectionItemRenderer() override;

    const std::shared_ptr<components::InformationIcon>& bigImgae() const { return m_bigImgae; }
    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<tk::Label>& nameLabel() const { return m_nameLabel; }
    const std::shared_ptr<tk::Label>& lblFloor() const { return m_lblFloor; }
    const std::shared_ptr<components::PressController>& pressController() const { return m_press; }

protected:
    void dataChanged() override;

private:
    void pressHandler(const rt::EventPtr& event);
    void confirmHandler(const rt::EventPtr& event);

    std::shared_ptr<components::InformationIcon> m_bigImgae;
    std::shared_ptr<tk::Label> m_titleLabel;
    std::shared_ptr<tk::Label> m_nameLabel;
    std::shared_ptr<tk::Label> m_lblFloor;
    std::shared_ptr<components::PressController> m_press;
    std::shared_ptr<rt::DateFormatter> m_df;
};

} // namespace qiv::vesk::usercenter::view
