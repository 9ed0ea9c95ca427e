#pragma once

#include <QString>

#include <optional>

namespace rt {

// The capability record of the machine the program runs on, as the framework
// reads it to decide its platform flags, profile and operating system. It is
// read from the real machine unless something set another record: tests set
// one, and `vesk --os android --screen 1080x1920 --dpi 480` makes a Linux
// machine pass for a phone, so that every per-OS and per-profile rule can run
// here.
//
// Without a display, the record has no screen to ask, so the screen defaults
// to that of the phone-sized stage the app shows: 1080 x 1920 pixels at 480
// dpi (2.25 x 4 inches, portrait).
class Capabilities {
public:
    struct Record {
        // "x86", "ARM" (exactly "ARM" means a mobile device), "PowerPC", ...
        QString cpuArchitecture;
        // Kind of host: "Desktop" (the device runtime; phones report it too),
        // "StandAlone", "ActiveX", "PlugIn" or "External".
        QString playerType;
        // Platform word, a blank and "major,minor,build,internal":
        // "LNX 4,0,3,0". Words: "AND", "IOS", "WIN", "MAC", "LNX".
        QString version;
        // Operating system with its version: "Linux 6.1.0", "Windows 10",
        // "Mac OS 14.5", "iPhone OS 17.5".
        QString os;
        int screenResolutionX = 1080;
        int screenResolutionY = 1920;
        double screenDPI = 480;
        // The runtime is a debugger build (here: built without NDEBUG).
        bool isDebugger = false;
        bool supportsTouchEvents = false;

        bool operator==(const Record&) const = default;
        // One "name: value" line per field, for the program's start-up lines.
        QString toString() const;
    };

    // The record in force: the one set last, else the real machine's.
    static const Record& current();
    // Replaces the record in force until reset().
    static void set(const Record& record);
    // Back to the real machine's record.
    static void reset();

    // The real machine's record (QSysInfo), with the default screen.
    static Record machine();
    // A consistent record of the named operating system ("android", "ios",
    // "windows", "mac", "linux", any case) on top of `base`, whose screen and
    // debugger flag it keeps; none for an unknown name.
    static std::optional<Record> forOs(const QString& name, const Record& base = machine());

    // "4.0.3": the version of the program and its runtime.
    static QString runtimeVersion();

    // Shortcuts for the fields of the record in force.
    static const QString& cpuArchitecture() { return current().cpuArchitecture; }
    static const QString& playerType() { return current().playerType; }
    static const QString& version() { return current().version; }
    static const QString& os() { return current().os; }
    static int screenResolutionX() { return current().screenResolutionX; }
    static int screenResolutionY() { return current().screenResolutionY; }
    static double screenDPI() { return current().screenDPI; }
    static bool isDebugger() { return current().isDebugger; }
    static bool supportsTouchEvents() { return current().supportsTouchEvents; }

    // Sets a record for one scope (a test) and puts the previous one back.
    class Override {
    public:
        explicit Override(const Record& record);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        std::optional<Record> m_previous;
    };
};

} // namespace rt
