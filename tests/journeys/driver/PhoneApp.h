#pragma once

#include "Journey.h"
#include "devserver/DevServer.h"
#include "rt/loop/TestClock.h"
#include "rt/system/Capabilities.h"

#include <QTemporaryDir>

#include <memory>

namespace tk {
class Stage;
}
namespace qiv::vesk {
class Vesk;
}

namespace journeys {

// The app as a person holds it: an Android phone (360 x 640 at 160 dpi) whose
// window is the stage, the app started on it against the development server
// on its sample content (devserver/fixtures), and settings in a folder that
// lives as long as this object, so that a second start finds what the first
// one left. The server may be stopped and started again on the same port.
//
// Each start is a new process as far as the app can tell: quitApp() closes
// the window (the app's exit notice), writes what the settings store holds
// as the program's exit does, takes the app off the stage and starts the
// process-wide singletons afresh. The layers' classes are registered here.
//
// Owns the test clock, the server, the stage and the app; one at a time.
class PhoneApp {
public:
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 640;
    static constexpr double DPI = 160;

    // Starts the server; false (and the reason) when it cannot listen.
    PhoneApp();
    ~PhoneApp();
    PhoneApp(const PhoneApp&) = delete;
    PhoneApp& operator=(const PhoneApp&) = delete;

    bool serverStarted(QString* error) const;

    // The journey through this app, made at the first call.
    Journey& journey(const QString& name, Journey::Options options = Journey::defaultOptions());

    // Makes the app, points it at the server and shows its window.
    void startApp();
    void quitApp();
    bool appRunning() const { return static_cast<bool>(m_vesk); }
    // Stops the server (every connection dropped).
    void stopServer();
    // A new server on the port of the first one (the journey waits until it listens).
    void restartServer();

    // A persisted setting of the running app (null when none), and its text.
    static rt::Value settingValue(const QString& key);
    static QString setting(const QString& key);
    // Whether the app's controller holds a signed-in person.
    static bool signedIn();

    devserver::DevServer& server() const { return *m_server; }
    // "http://127.0.0.1:PORT", the port kept while the server is down.
    QString baseUrl() const;
    tk::Stage& stage() const { return *m_stage; }
    rt::TestClock& clock() { return m_clock; }
    const std::shared_ptr<qiv::vesk::Vesk>& vesk() const { return m_vesk; }
    // Times the app asked to quit.
    int quits() const { return m_quits; }

private:
    void freshProcess();
    bool listen(quint16 port, QString* error);

    rt::Capabilities::Override m_phone;
    rt::TestClock m_clock;
    QTemporaryDir m_storage;
    std::unique_ptr<devserver::DevServer> m_server;
    QString m_serverError;
    // The server's port, kept across its restarts.
    quint16 m_port = 0;
    std::unique_ptr<tk::Stage> m_stage;
    std::shared_ptr<qiv::vesk::Vesk> m_vesk;
    std::unique_ptr<Journey> m_journey;
    int m_quits = 0;
};

} // namespace journeys
