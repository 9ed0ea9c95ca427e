/*
 * Builds a description of the host from QSysInfo, or a preset one for a named operating system,
 * and keeps track of which is in force. current() answers the stored override if there is one,
 * else a machine record that is built once and cached. set(), reset() and Override write the same
 * process-wide optional without a lock, so a change shows in the next read anywhere in the
 * program. forOs() just returns a record, which takes effect when handed to set() or Override.
 */
#include "rt/system/Capabilities.h"

#include "rt/core/Value.h"

#include <QStringList>
#include <QSysInfo>

#include <array>

#if !defined(VESK_VERSION_MAJOR) || !defined(VESK_VERSION_MINOR) || !defined(VESK_VERSION_PATCH)
#error "The build defines the program's version for this file (src/rt/CMakeLists.txt)."
#endif

namespace rt {

namespace {

const QString kDesktop = QStringLiteral("Desktop");

// The arg() calls apply to the literal alone, before the platform word is put in front, and fill
// %1, %2 and %3 in turn, so their order must stay major, minor, patch. Version 4.0.3 with "LNX"
// gives "LNX 4,0,3,0"; the last number is fixed.
QString versionText(const QString& platformWord)
{
    return platformWord +
           QStringLiteral(" %1,%2,%3,0").arg(VESK_VERSION_MAJOR).arg(VESK_VERSION_MINOR).arg(VESK_VERSION_PATCH);
}

// QSysInfo's architecture names to the words of the capability record.
QString architectureWord(const QString& qtArchitecture)
{
    // The prefix test catches both "arm" and "arm64", which QSysInfo tells apart and the record
    // does not.
    if (qtArchitecture.startsWith(QLatin1String("arm")))
        return QStringLiteral("ARM");
    if (qtArchitecture == QLatin1String("x86_64") || qtArchitecture == QLatin1String("i386"))
        return QStringLiteral("x86");
    if (qtArchitecture.startsWith(QLatin1String("power")))
        return QStringLiteral("PowerPC");
    if (qtArchitecture.startsWith(QLatin1String("sparc")))
        return QStringLiteral("SPARC");
    // A name without a word of its own passes through unchanged, so "riscv64" stays "riscv64".
    return qtArchitecture;
}

// One row of the table that forOs() searches. The fields are plain C strings so that the table can
// be constexpr; they are read as Latin-1.
struct OsProfile {
    // The search key, compared without regard to case.
    const char* name;
    const char* cpuArchitecture;
    const char* platformWord;
    // The whole text for Record::os, version included; nothing is appended to it.
    const char* os;
    bool touch;
};

// What each operating system reports, with fixed version numbers so that runs
// and tests are repeatable. Android reports its Linux kernel as the system's
// name: the version word, not the name, tells it from Linux.
constexpr std::array<OsProfile, 5> kOsProfiles = {{
    {"android", "ARM", "AND", "Linux 5.10.198-android13", true},
    {"ios", "ARM", "IOS", "iPhone OS 17.5", true},
    {"windows", "x86", "WIN", "Windows 10", false},
    {"mac", "x86", "MAC", "Mac OS 14.5", false},
    {"linux", "x86", "LNX", "Linux 6.1.0", false},
}};

// An empty optional means that the machine's record is in force. The reference lets callers assign
// or clear the single stored value.
std::optional<Capabilities::Record>& overridden()
{
    static std::optional<Capabilities::Record> record;
    return record;
}

// Asks the system on first use and keeps the answer for the life of the process, which lets
// current() return a reference to it.
const Capabilities::Record& machineRecord()
{
    static const Capabilities::Record record = Capabilities::machine();
    return record;
}

} // namespace

QString Capabilities::Record::toString() const
{
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{
        QStringLiteral("cpuArchitecture: ") + cpuArchitecture,
        QStringLiteral("playerType: ") + playerType,
        QStringLiteral("version: ") + version,
        QStringLiteral("os: ") + os,
        QStringLiteral("screenResolutionX: ") + QString::number(screenResolutionX),
        QStringLiteral("screenResolutionY: ") + QString::number(screenResolutionY),
        QStringLiteral("screenDPI: ") + numberToString(screenDPI),
        QStringLiteral("isDebugger: ") + flag(isDebugger),
        QStringLiteral("supportsTouchEvents: ") + flag(supportsTouchEvents),
    }
        .join(QLatin1Char('\n'));
}

const Capabilities::Record& Capabilities::current()
{
    // With an override stored, the reference points into the optional: set() overwrites the record
    // behind it and reset() destroys it. Copy the record to keep it across either.
    return overridden() ? *overridden() : machineRecord();
}

void Capabilities::set(const Record& record)
{
    overridden() = record;
}

void Capabilities::reset()
{
    overridden().reset();
}

// Asks the system afresh on each call and ignores any override. The screen fields keep the
// defaults of Record.
Capabilities::Record Capabilities::machine()
{
    // On Linux the product type is the distribution's name, such as "debian", so Linux matches
    // none of the product tests below and is recognised by its kernel in the last branch.
    const QString product = QSysInfo::productType();
    const QString kernel = QSysInfo::kernelType();
    const QString productVersion = QSysInfo::productVersion();
    const QString kernelVersion = QSysInfo::kernelVersion();

    Record record;
    record.cpuArchitecture = architectureWord(QSysInfo::currentCpuArchitecture());
    record.playerType = kDesktop;
#ifndef NDEBUG
    record.isDebugger = true;
#endif
    if (product == QLatin1String("android")) {
        record.version = versionText(QStringLiteral("AND"));
        record.os = QStringLiteral("Linux ") + kernelVersion;
        record.supportsTouchEvents = true;
    } else if (product == QLatin1String("ios")) {
        record.version = versionText(QStringLiteral("IOS"));
        record.os = QStringLiteral("iPhone OS ") + productVersion;
        record.supportsTouchEvents = true;
    } else if (product == QLatin1String("macos")) {
        record.version = versionText(QStringLiteral("MAC"));
        record.os = QStringLiteral("Mac OS ") + productVersion;
    } else if (product == QLatin1String("windows") || kernel == QLatin1String("winnt")) {
        record.version = versionText(QStringLiteral("WIN"));
        record.os = QStringLiteral("Windows ") + productVersion;
    } else {
        // Any other system lands here and gets the "LNX" word too, but when its kernel is not
        // Linux its own product name goes into os.
        record.version = versionText(QStringLiteral("LNX"));
        record.os =
            kernel == QLatin1String("linux") ? QStringLiteral("Linux ") + kernelVersion : QSysInfo::prettyProductName();
    }
    return record;
}

std::optional<Capabilities::Record> Capabilities::forOs(const QString& name, const Record& base)
{
    for (const OsProfile& profile : kOsProfiles) {
        // compare() answers 0 for equal texts, so "Android" passes this test at the "android" row.
        if (name.compare(QLatin1String(profile.name), Qt::CaseInsensitive) != 0)
            continue;
        // Starting from a copy means that a field not assigned below, including one added to
        // Record later, carries over from base.
        Record record = base;
        record.cpuArchitecture = QString::fromLatin1(profile.cpuArchitecture);
        // Phones and tablets run the device runtime too.
        record.playerType = kDesktop;
        record.version = versionText(QString::fromLatin1(profile.platformWord));
        record.os = QString::fromLatin1(profile.os);
        record.supportsTouchEvents = profile.touch;
        return record;
    }
    return std::nullopt;
}

QString Capabilities::runtimeVersion()
{
    return QStringLiteral("%1.%2.%3").arg(VESK_VERSION_MAJOR).arg(VESK_VERSION_MINOR).arg(VESK_VERSION_PATCH);
}

// m_previous is initialised before the body runs, so it holds the state from before set(). It
// saves the optional rather than current(), so that "no override" can be put back as such.
Capabilities::Override::Override(const Record& record) : m_previous(overridden())
{
    set(record);
}

Capabilities::Override::~Override()
{
    // Overrides must end in reverse order of creation. If A begins, then B, and A ends first, B's
    // end would put A's record back in force.
    overridden() = m_previous;
}

} // namespace rt
