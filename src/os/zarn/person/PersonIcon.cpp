#include "os/zarn/person/PersonIcon.h"

#include "os/zarn/person/PersonIconSkin.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"
#include "tk/primitives/BitmapImage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace os::zarn::person {

RT_DEFINE_CLASS(PersonIcon, "os.zarn.person::PersonIcon", b)
{
    b.base<ui::control::Image>()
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
    setWidth(54);
    setHeight(54);
    setSmooth(true);
    for (const char* part : {"brokenImageIcon", "defaultImageDisplay", "progressIndicator", "busyIndicator"})
        declareSkinPart(QString::fromLatin1(part));
    addEventListener(rt::Event::COMPLETE, rt::Listener(this, &PersonIcon::loadedHandler));
    addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener(this, &PersonIcon::failedHandler));
}

rt::Value PersonIcon::defaultPicture()
{
    // Drawn and encoded on the first call only; later calls wrap the same bytes. The 108 pixels
    // are twice the avatar's side of 54.
    static const QByteArray png = [] {
        // A grey head and shoulders on a light disc.
        QImage image(108, 108, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE6, 0xE6, 0xE6));
        painter.drawEllipse(0, 0, 108, 108);
        painter.setBrush(QColor(0xB4, 0xB4, 0xB4));
        painter.drawEllipse(36, 20, 36, 36);
        // Angles are in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse:
        // shoulders from y = 62 down to 98.
        painter.drawChord(18, 62, 72, 72, 0, 180 * 16);
        // The painter must let go of the image before it is saved.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return rt::toValue(rt::ByteArray::create(png));
}

void PersonIcon::setPersonIcon(const rt::Value& personIcon)
{
    if (personIcon.isNullish())
        return;
    m_personIcon = personIcon;
    updatePictures();
}

void PersonIcon::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    // A part may arrive after the flags or the picture have changed, so it is brought up to date
    // as it is added.
    Image::partAdded(partName, instance);
    updatePictures();
}

void PersonIcon::updatePictures()
{
    const auto show = [this](const char* name, bool shown) {
        // A part that is absent or not a BitmapImage is skipped.
        if (const auto picture = std::dynamic_pointer_cast<tk::BitmapImage>(part(QString::fromLatin1(name)))) {
            picture->setSource(m_personIcon);
            picture->setVisible(shown);
        }
    };
    show("defaultImageDisplay", m_defaultShown);
    show("brokenImageIcon", m_brokenShown);
}

void PersonIcon::setPersonData(const rt::Value& data)
{
    // Null keeps the present picture. The same record set again loads nothing, even if its `icon`
    // has changed meanwhile.
    if (data.isNullish() || data.strictEquals(m_data))
        return;
    m_data = data;
    setSource(rt::Value(getPersonIcon()));
}

// Gives an empty text when there is no data or no `icon`. Being virtual, it lets a subclass name
// another address, which setPersonData() then loads.
QString PersonIcon::getPersonIcon() const
{
    const rt::Value icon = m_data.isNullish() ? rt::Value() : m_data.get(QStringLiteral("icon"));
    return icon.isNullish() ? QString() : icon.toString();
}

void PersonIcon::loadedHandler(const rt::EventPtr&)
{
    m_defaultShown = false;
    m_brokenShown = false;
    updatePictures();
}

void PersonIcon::failedHandler(const rt::EventPtr&)
{
    m_defaultShown = false;
    m_brokenShown = true;
    updatePictures();
}

} // namespace os::zarn::person
