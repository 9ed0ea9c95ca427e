/*
 * Shows a person's picture, with a fallback picture while none is loaded. Setting the data derives
 * an icon path, passes it to the base as the remote address and starts the load; the complete and
 * error handlers then set two flags. updatePictures() copies those flags and the fallback picture
 * to the skin parts, so code that changes one of them must call it. A click works out the person
 * behind the data and opens the configured view with it.
 */
#include "os/ui/person/view/PersonIcon.h"

#include "os/ui/Surface.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/contacts/AddressBookModel.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/person/view/PersonIconSkin.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/BitmapImage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace os::ui::person::view {

RT_DEFINE_CLASS(PersonIcon, "os.ui.person.view::PersonIcon", b)
{
    b.base<collaboration::view::ImageContentDisplay>()
        .property("personInfoField", &PersonIcon::personInfoField, &PersonIcon::setPersonInfoField)
        .property("view", &PersonIcon::view, &PersonIcon::setView)
        .property("borkenClass", &PersonIcon::borkenClass, &PersonIcon::setBorkenClass)
        .property("personIcon", &PersonIcon::personIcon, &PersonIcon::setPersonIcon)
        .property("data", &PersonIcon::personData, &PersonIcon::setPersonData)
        .property("defaultShown", &PersonIcon::defaultShown)
        .property("brokenShown", &PersonIcon::brokenShown)
        .method("getPersonIcon", &PersonIcon::getPersonIcon);
}

rt::Value PersonIcon::defaultSkinClass() const
{
    return PersonIconSkin::staticClass().value();
}

PersonIcon::PersonIcon()
{
    setWidth(SIZE);
    setHeight(SIZE);
    setSmooth(true);
    // The first two names are the ones updatePictures() looks up, so they must stay the same in
    // both places.
    for (const char* part : {"brokenImageIcon", "defaultImageDisplay", "progressIndicator", "busyIndicator"})
        declareSkinPart(QString::fromLatin1(part));
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &PersonIcon::clicked));
}

PersonIcon::~PersonIcon() = default;

rt::Value PersonIcon::defaultPicture()
{
    // The drawing runs once, on the first call; later calls wrap the same PNG bytes again.
    static const QByteArray png = [] {
        // A grey head and shoulders on a light disc.
        QImage image(108, 108, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so without this fill the corners outside the disc
        // would hold garbage.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE6, 0xE6, 0xE6));
        painter.drawEllipse(0, 0, 108, 108);
        painter.setBrush(QColor(0xB4, 0xB4, 0xB4));
        painter.drawEllipse(36, 20, 36, 36);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so 180
        // * 16 = 2880 covers the upper half. The box runs from y 62 to 134 with its centre at 98,
        // so the shoulders fill y 62 to 98 and end inside the image.
        painter.drawChord(18, 62, 72, 72, 0, 180 * 16);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return rt::toValue(rt::ByteArray::create(png));
}

void PersonIcon::setBorkenClass(const rt::Value& picture)
{
    if (assign(m_borkenClass, picture, QStringLiteral("borkenClass")))
        updatePictures();
}

void PersonIcon::setPersonIcon(const rt::Value& personIcon)
{
    assign(m_personIcon, personIcon, QStringLiteral("personIcon"));
    if (!personIcon.isNullish())
        setBorkenClass(personIcon);
}

void PersonIcon::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    collaboration::view::ImageContentDisplay::partAdded(partName, instance);
    // A part can arrive after a load has finished or failed, so it is given the current picture
    // and flags here.
    updatePictures();
}

void PersonIcon::updatePictures()
{
    const auto show = [this](const char* name, bool shown) {
        // A skin without the part, or with something other than a BitmapImage in its place, is
        // passed over.
        if (const auto picture = std::dynamic_pointer_cast<tk::BitmapImage>(part(QString::fromLatin1(name)))) {
            picture->setSource(m_borkenClass);
            picture->setVisible(shown);
            picture->setIncludeInLayout(shown);
        }
    };
    show("defaultImageDisplay", m_defaultShown);
    show("brokenImageIcon", m_brokenShown);
}

void PersonIcon::setPersonData(const rt::Value& data)
{
    // Null is ignored, so a person once set stays until another replaces it.
    if (data.isNullish() || data.strictEquals(m_data))
        return;
    const rt::Value old = m_data;
    m_data = data;
    dispatchPropertyChange(QStringLiteral("data"), old, m_data);
    // getPersonIcon() reads m_data, which must therefore be assigned by now, and both addresses
    // must be in place before setImageSource() starts the load.
    setRemoteURI(getPersonIcon());
    setLocalURI(QString());
    setImageSource();
}

QString PersonIcon::getPersonIcon() const
{
    // A chat message is tested first because its picture comes from getIcon(), not from an "icon"
    // property. For other data, a null record or a null icon gives an empty string.
    if (const auto message = m_data.as<collaboration::chat::vo::TbChatMessageVO>())
        return message->getIcon();
    const rt::Value icon = m_data.isNullish() ? rt::Value() : m_data.get(QStringLiteral("icon"));
    return icon.isNullish() ? QString() : icon.toString();
}

void PersonIcon::setPersonInfoField(const QString& field)
{
    assign(m_personInfoField, field, QStringLiteral("personInfoField"));
}

rt::Value PersonIcon::tappedPerson() const
{
    // The condition groups as "field name empty or data null", so null data comes back as it is
    // and no property is read from it.
    const rt::Value person = m_personInfoField.isEmpty() || m_data.isNullish() ? m_data : m_data.get(m_personInfoField);
    // Only a string is taken as an id. With personInfoField "owner" and data whose owner is "u7",
    // the result is the contact "u7" if the address book has it, else a record whose id is "u7".
    if (!person.isString())
        return person;
    if (const auto contact =
            collaboration::contacts::AddressBookModel::getInstance()->getUserContact(person.stringValue()))
        return rt::toValue(contact);
    return rt::Value(rt::PlainObject::create({{QStringLiteral("id"), person}}));
}

void PersonIcon::clicked(const rt::EventPtr& /*event*/)
{
    const auto manager = Surface::viewManager();
    if (m_view.isNullish() || !manager)
        return;
    manager->open(m_view, rt::Value(mvc::ViewManager::APPLICATION), tappedPerson());
}

void PersonIcon::image1_completeHandler(const rt::EventPtr&)
{
    // The avatar keeps its square: the base's size rule is not applied.
    m_defaultShown = false;
    m_brokenShown = false;
    updatePictures();
    // The base's handler is not called, so the busy indicator has to be hidden here.
    hideBusyIndicator();
}

void PersonIcon::image1_ioErrorHandler(const rt::EventPtr& event)
{
    m_defaultShown = false;
    m_brokenShown = true;
    updatePictures();
    collaboration::view::ImageContentDisplay::image1_ioErrorHandler(event);
    hideBusyIndicator();
}

} // namespace os::ui::person::view
