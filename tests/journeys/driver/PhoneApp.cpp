/*
 * Sets up one simulated phone for a journey and moves the app through start, quit and start again
 * inside a single test process. The constructor registers the classes, resets the process-wide
 * state and starts the server before it makes the stage. Starting and quitting the app then reuse
 * that stage, clock and settings folder, while the singletons are replaced at each quit. The
 * journey drives the same stage and clock, so it is destroyed before them.
 */
#include "PhoneApp.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/KernelClasses.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/mobile/MobileClasses.h"
#include "os/ui/UiClasses.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Singletons.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/SharedObject.h"
#include "rt/system/ApplicationInfo.h"
#include "rt/system/Lifecycle.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/popups/PopUpManager.h"

#include <QWidget>

namespace journeys {

namespace {
// The size and density are filled in first, because forOs builds the Android record from this
// base. The result is dereferenced unchecked, so "android" must be a system that forOs knows.
rt::Capabilities::Record phone()
{
    rt::Capabilities::Record base;
    base.screenResolutionX = PhoneApp::WIDTH;
    base.screenResolutionY = PhoneApp::HEIGHT;
    base.screenDPI = PhoneApp::DPI;
    return *rt::Capabilities::forOs(QStringLiteral("android"), base);
}
} // namespace

PhoneApp::PhoneApp() : m_phone(phone())
{
    os::kernel::registerKernelClasses();
    os::ui::registerUiClasses();
    os::mobile::registerMobileClasses();
    qiv::vesk::registerVeskClasses();
    freshProcess();
    // Port 0 lets the system pick a free port, which listen() then keeps. A failure does not throw
    // here; its reason stays in m_serverError for serverStarted().
    listen(0, &m_serverError);
    m_stage = std::make_unique<tk::Stage>(QSizeF(WIDTH, HEIGHT), 1);
}

PhoneApp::~PhoneApp()
{
    // quitApp() needs the stage and its window, so a running app is quit before anything is
    // released.
    if (m_vesk)
        quitApp();
    m_journey.reset();
    m_stage.reset();
    m_server.reset();
    rt::Singletons::resetAll();
    rt::ApplicationInfo::reset();
    rt::ApplicationStorage::reset();
}

bool PhoneApp::serverStarted(QString* error) const
{
    if (error)
        *error = m_serverError;
    // The server object exists even after a failed start, so the pointer alone does not prove that
    // it listens.
    return m_server && m_server->isRunning();
}

Journey& PhoneApp::journey(const QString& name, Journey::Options options)
{
    // Only the first call's name and options count; later calls get the same journey whatever they
    // pass.
    if (!m_journey)
        m_journey = std::make_unique<Journey>(name, *m_stage, m_clock, std::move(options));
    return *m_journey;
}

// What a new process starts with: fresh singletons, this phone's settings
// folder, and a quit that is counted instead of ending the loop.
void PhoneApp::freshProcess()
{
    rt::Singletons::resetAll();
    rt::ApplicationInfo::setUrl(QString());
    rt::ApplicationStorage::setDirectory(m_storage.path());
    // m_quits is not cleared here, so it counts across all starts of the app on this phone.
    rt::Lifecycle::setQuitHandler([this] { ++m_quits; });
}

bool PhoneApp::listen(quint16 port, QString* error)
{
    devserver::DevServerOptions options;
    options.port = port;
    options.fixtures = QStringLiteral(VESK_DEVSERVER_FIXTURES);
    options.staticRoot = options.fixtures + QStringLiteral("/static");
    m_server = std::make_unique<devserver::DevServer>(options);
    if (!m_server->start(error))
        return false;
    // Written only after a successful start, so a failed attempt leaves the port of the last
    // server that listened.
    m_port = m_server->port();
    return true;
}

void PhoneApp::startApp()
{
    m_vesk = rt::make<qiv::vesk::Vesk>();
    // The server address is set before the app joins the stage.
    m_vesk->setServer(rt::Value(baseUrl()));
    m_vesk->setPercentWidth(100);
    m_vesk->setPercentHeight(100);
    m_stage->root()->addChild(m_vesk);
    m_stage->show();
    m_stage->window()->activateWindow();
}

void PhoneApp::quitApp()
{
    // The window closes while the app is still on the stage, and the stores are flushed before
    // freshProcess() resets the singletons. The next start then reads the flushed settings from
    // the same folder.
    m_stage->window()->close();
    // What the process's exit runs last.
    rt::SharedObject::flushAll();
    for (const tk::UIComponentPtr& popUp : tk::PopUpManager::getInstance().popUps())
        tk::PopUpManager::getInstance().removePopUp(popUp);
    m_stage->root()->removeChildren();
    m_vesk.reset();
    freshProcess();
}

QString PhoneApp::baseUrl() const
{
    // The server's own address while it listens; its port is kept while it is down.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void PhoneApp::stopServer()
{
    m_server->stop();
}

void PhoneApp::restartServer()
{
    // The old server goes first so that its port is free to bind. waitFor() calls listen() again
    // until it succeeds, and each attempt replaces the server object of the one before.
    m_server.reset();
    const quint16 port = m_port;
    QString error;
    journey(QString()).waitFor(QStringLiteral("the server to listen again on port %1").arg(port),
                               [&] { return listen(port, &error); });
}

rt::Value PhoneApp::settingValue(const QString& key)
{
    const auto settings = os::kernel::Kernel::persistenceManager();
    return settings && settings->load() ? settings->getProperty(key) : rt::Value::null();
}

QString PhoneApp::setting(const QString& key)
{
    // A missing setting and an empty one both come back as an empty string; settingValue() tells
    // them apart.
    const rt::Value value = settingValue(key);
    return value.isNullish() ? QString() : value.toString();
}

bool PhoneApp::signedIn()
{
    return !qiv::vesk::controller::VeskApplicationController::getInstance()->userPerson().isNullish();
}

} // namespace journeys
