#include "os/zarn/person/PersonIcon.h"

#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"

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

PersonIcon::PersonIcon()
{
    setWidth(54);
    setHeight(54);
    setSmooth(true);
    addEventListener(rt::Event::COMPLETE, rt::Listener(this, &PersonIcon::loadedHandler));
    addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener(this, &PersonIcon::failedHandler));
}

void PersonIcon::setPersonData(const rt::Value& data)
{
    if (data.isNullish() || data.strictEquals(m_data))
        return;
    m_data = data;
    setSource(rt::Value(getPersonIcon()));
}

QString PersonIcon::getPersonIcon() const
{
    const rt::Value icon = m_data.isNullish() ? rt::Value() : m_data.get(QStringLiteral("icon"));
    return icon.isNullish() ? QString() : icon.toString();
}

void PersonIcon::loadedHandler(const rt::EventPtr&)
{
    m_defaultShown = false;
    m_brokenShown = false;
}

void PersonIcon::failedHandler(const rt::EventPtr&)
{
    m_defaultShown = false;
    m_brokenShown = true;
}

} // namespace os::zarn::person
