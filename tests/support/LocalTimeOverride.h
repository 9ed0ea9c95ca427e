#pragma once

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

#include <ctime>

namespace testsupport {

// Pins the local time zone (an IANA name such as "Europe/Berlin") and the
// default locale for one scope, and puts the previous ones back, so that
// date texts and calendar arithmetic do not depend on the machine.
class LocalTimeOverride {
public:
    explicit LocalTimeOverride(const char* zone,
                               const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : m_hadZone(qEnvironmentVariableIsSet("TZ")), m_zone(qgetenv("TZ")), m_locale(QLocale())
    {
        qputenv("TZ", zone);
        tzset();
        QLocale::setDefault(locale);
    }
    ~LocalTimeOverride()
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(m_locale);
    }
    LocalTimeOverride(const LocalTimeOverride&) = delete;
    LocalTimeOverride& operator=(const LocalTimeOverride&) = delete;

private:
    bool m_hadZone;
    QByteArray m_zone;
    QLocale m_locale;
};

} // namespace testsupport
