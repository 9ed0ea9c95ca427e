#pragma once

#include "os/ui/rpc/IService.h"
#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class BitmapImage;
class Label;
} // namespace tk
namespace os::ui::control {
class Button;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::ticket::view {

// The cinema account's page, opened with one of its posts as data and the
// post's `alias` as title. Once created it asks "getCinemaOrganization" on
// "ticketClientServiceRO" with the post's `code`; the first record of a
// non-empty answer becomes the data, while an empty answer or a fault keeps
// the post. The pictures and texts show the data: `resTheme` and `resIcon`,
// `name` (or `title`), `address` and `description`. `buyButton` opens the
// data's `linkUrl`, a web address only; without one it does nothing.
class CinemaOrganizationView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString SERVICE_DESTINATION = QStringLiteral("ticketClientServiceRO");
    static inline const QString GET_CINEMA_ORGANIZATION = QStringLiteral("getCinemaOrganization");

    CinemaOrganizationView();
    ~CinemaOrganizationView() override;

    // Opens the page of the cinema account that wrote `post`.
    static void open(const rt::Value& post);

    const os::ui::rpc::IServicePtr& service() const { return m_service; }
    const std::shared_ptr<os::ui::control::Button>& buyButton() const { return m_buyButton; }
    const std::shared_ptr<tk::Label>& nameLabel() const { return m_nameLabel; }

    void setData(const rt::Value& data) override;
    // The cinema's record once fetched, else the post.
    rt::Value shownRecord() const;

protected:
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void cinemaHandler(const rt::EventPtr& event);
    void buyClickHandler(const rt::EventPtr& event);
    void show(const rt::Value& record);

    os::ui::rpc::IServicePtr m_service;
    rt::Value m_cinema = rt::Value::null();
    std::shared_ptr<components::InformationIcon> m_banner;
    std::shared_ptr<components::InformationIcon> m_logo;
    std::shared_ptr<tk::Label> m_nameLabel;
    std::shared_ptr<tk::Label> m_addressLabel;
    std::shared_ptr<tk::Label> m_descriptionLabel;
    std::shared_ptr<os::ui::control::Button> m_buyButton;
};

} // namespace qiv::vesk::ticket::view
