// vesk: the Vesk+ client. It applies the command line to the capability
// record, prints its version line and the record it sees, and starts the app
// (the main class Vesk) on a stage in a phone-sized window. Once the app's
// controller has loaded the application context it prints the profile,
// operating system and object ids the kernel sees and the classes of the
// platform's managers it makes. --server URL names the application server
// (kept as the "server" setting); with --screenshot FILE the stage is
// rendered to a PNG once the app settles (its first screen or a question
// is up, nothing is left to lay out and no picture is still coming), and the
// program exits.

#include "os/desktop/DesktopClasses.h"
#include "os/device/media/CaptureScreenCamera.h"
#include "os/device/media/ChooserCameraRoll.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/module/ModuleManager.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/media/MediaManager.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/VeskClasses.h"
#include "rt/core/Error.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/system/Capabilities.h"
#include "tk/ToolkitClasses.h"
#include "tk/controls/ContentCache.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/media/AudioSinkSoundChannel.h"
#include "tk/media/QtMediaEngine.h"
#include "tk/media/QtMicrophone.h"
#include "tk/native/DesktopFilePicker.h"
#include "tk/native/DesktopUrlOpener.h"
#include "tk/native/WebEngineNativeWebView.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Fonts.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

struct Options {
    rt::Capabilities::Record capabilities;
    QString server;
    QString screenshot;
};

// How often the screenshot looks whether the app has settled.
constexpr int SETTLE_POLL_MS = 10;
// A screenshot is taken after this long whatever the app is doing.
constexpr int SCREENSHOT_DEADLINE_MS = 15000;

[[noreturn]] void fail(const QString& message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << '\n';
    std::exit(2);
}

// Reads the command line into the capability record; --help, --version and
// malformed options end the process here.
Options parseCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vesk+ client."));
    parser.addHelpOption();
    parser.addVersionOption();

    const QCommandLineOption os(QStringLiteral("os"),
                                QStringLiteral("Behave as on NAME: android, ios, windows, mac or linux."),
                                QStringLiteral("NAME"));
    const QCommandLineOption screen(QStringLiteral("screen"),
                                    QStringLiteral("Screen resolution in pixels (default 1080x1920)."),
                                    QStringLiteral("WxH"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 QStringLiteral("Screen density in dots per inch (default 480)."), QStringLiteral("N"));
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral("The application server's base URL (http or https), kept as the \"server\" setting."),
        QStringLiteral("URL"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Render the stage to the PNG file FILE once the app settles, then exit."),
        QStringLiteral("FILE"));
    parser.addOptions({os, screen, dpi, server, screenshot});
    parser.process(app);

    Options options{rt::Capabilities::machine(), {}, {}};
    if (parser.isSet(os)) {
        const std::optional<rt::Capabilities::Record> record =
            rt::Capabilities::forOs(parser.value(os), options.capabilities);
        if (!record)
            fail(QStringLiteral("unknown --os '%1' (android, ios, windows, mac or linux)").arg(parser.value(os)));
        options.capabilities = *record;
    }
    if (parser.isSet(screen)) {
        static const QRegularExpression size(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch match = size.match(parser.value(screen));
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (width <= 0 || height <= 0)
            fail(QStringLiteral("--screen wants WIDTHxHEIGHT in pixels, e.g. 1080x1920, not '%1'")
                     .arg(parser.value(screen)));
        options.capabilities.screenResolutionX = width;
        options.capabilities.screenResolutionY = height;
    }
    if (parser.isSet(dpi)) {
        bool ok = false;
        const double value = parser.value(dpi).toDouble(&ok);
        if (!ok || !(value > 0) || value > 10000)
            fail(QStringLiteral("--dpi wants a positive number, not '%1'").arg(parser.value(dpi)));
        options.capabilities.screenDPI = value;
    }
    if (parser.isSet(server)) {
        const QUrl url(parser.value(server), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
            fail(QStringLiteral("--server wants an http or https address, not '%1'").arg(parser.value(server)));
        options.server = url.toString(QUrl::StripTrailingSlash);
    }
    options.screenshot = parser.value(screenshot);
    return options;
}

// The class of a manager, or "none".
template <class T>
QString classOf(const std::shared_ptr<T>& manager)
{
    const auto object = std::dynamic_pointer_cast<rt::Object>(manager);
    return object ? object->qualifiedClassName() : QStringLiteral("none");
}

// What the kernel sees once the context has loaded: its profile, system and
// objects, and the managers it makes (through the context on mobile and
// desktop). False, with the reason on stderr, when a manager cannot be made.
bool reportKernel()
{
    using os::kernel::Kernel;
    QTextStream out(stdout);
    out << "Kernel.profile: " << Kernel::profile() << '\n'
        << "Kernel.os: " << Kernel::os() << '\n'
        << "Kernel.applicationContext: "
        << Kernel::applicationContext()->objectDefinitionNames().join(QStringLiteral(", ")) << '\n';
    try {
        out << "Kernel.networkManager: " << classOf(Kernel::networkManager()) << '\n'
            << "Kernel.moduleManager: " << classOf(Kernel::moduleManager()) << '\n'
            << "Kernel.extensionManager: " << classOf(Kernel::extensionManager()) << '\n'
            << "mediaManager: " << classOf(os::ui::Surface::mediaManager()) << '\n';
    } catch (const rt::Error& error) {
        out.flush();
        QTextStream(stderr) << QCoreApplication::applicationName()
                            << ": the kernel's managers did not start: " << error.toString() << '\n';
        return false;
    }
    return true;
}

// The app on its stage: the main class, its server, the kernel report once
// the controller has loaded the application context, and the screenshot.
class Program {
public:
    explicit Program(Options options) : m_options(std::move(options)) {}

    void start()
    {
        QTextStream out(stdout);
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n'
            << rt::Capabilities::current().toString() << '\n';
        out.flush();
        tk::Fonts::registerFonts();
        watchContext();
        m_vesk = rt::make<qiv::vesk::Vesk>();
        if (!m_options.server.isEmpty())
            useServer(m_options.server);
        m_vesk->setPercentWidth(100);
        m_vesk->setPercentHeight(100);
        m_vesk->addEventListener(qiv::vesk::Vesk::APPLICATION_CONTEXT_COMPLETE,
                                 rt::Listener::function([](const rt::EventPtr&) {
                                     if (!reportKernel())
                                         QCoreApplication::exit(1);
                                 }));
        m_vesk->addEventListener(qiv::vesk::Vesk::COMPLETE,
                                 rt::Listener::function([this](const rt::EventPtr&) { m_complete = true; }));
        m_stage.root()->addChild(m_vesk);
        if (m_options.screenshot.isEmpty())
            m_stage.show();
        else
            awaitScreenshot();
    }

private:
    // The command line's server wins over the persisted one: it becomes the
    // setting the controller reads at boot.
    void useServer(const QString& server)
    {
        if (const auto settings = os::kernel::Kernel::persistenceManager()) {
            settings->load();
            settings->setProperty(QStringLiteral("server"), rt::Value(server));
        }
        m_vesk->setServer(rt::Value(server));
    }

    static void watchContext()
    {
        const rt::Listener failed = rt::Listener::function([](const rt::EventPtr& event) {
            const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
            QTextStream(stderr) << QCoreApplication::applicationName()
                                << ": the application context did not load: " << (error ? error->text() : event->type())
                                << '\n';
            QCoreApplication::exit(1);
        });
        const auto context = os::kernel::Kernel::applicationContext();
        context->addEventListener(rt::IOErrorEvent::IO_ERROR, failed);
        context->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, failed);
    }

    // Settled: the first screen is up (the application model came) or a
    // question or notice shows, nothing waits to be laid out, and no picture
    // is on its way.
    bool settled() const
    {
        return (m_complete || !tk::PopUpManager::getInstance().popUps().empty()) &&
               !tk::LayoutManager::getInstance().isInvalid() && tk::ContentCache::transfersUnderWay() == 0;
    }

    // Once settled, the events already posted run first (a picture that came
    // is placed, a load they start counts): the app must still be settled
    // after them.
    void awaitScreenshot()
    {
        auto* poll = new QTimer(QCoreApplication::instance());
        poll->setInterval(SETTLE_POLL_MS);
        QObject::connect(poll, &QTimer::timeout, [this, poll] {
            if (!settled() || m_confirming)
                return;
            m_confirming = true;
            QTimer::singleShot(0, [this, poll] {
                m_confirming = false;
                if (!settled())
                    return;
                poll->stop();
                writeScreenshot();
            });
        });
        poll->start();
        QTimer::singleShot(SCREENSHOT_DEADLINE_MS, [this] { writeScreenshot(); });
    }

    void writeScreenshot()
    {
        if (std::exchange(m_screenshotTaken, true))
            return;
        if (!m_stage.screenshot(m_options.screenshot))
            fail(QStringLiteral("cannot write the screenshot to '%1'").arg(m_options.screenshot));
        QTextStream(stdout) << "screenshot: " << m_options.screenshot << '\n';
        QCoreApplication::quit();
    }

    Options m_options;
    tk::Stage m_stage;
    qiv::vesk::VeskPtr m_vesk;
    bool m_complete = false;
    bool m_confirming = false;
    bool m_screenshotTaken = false;
};

} // namespace

int main(int argc, char** argv)
{
    tk::Stage::useOffscreenPlatformIfHeadless();
    // Before the application object: the browser engine's settings and schemes.
    tk::WebEngineNativeWebView::prepareApplication();
    QApplication app(argc, argv);
    // Web views are the engine's from now on.
    tk::WebEngineNativeWebView::install();
    QCoreApplication::setApplicationName(QStringLiteral("vesk"));
    QCoreApplication::setApplicationVersion(rt::Capabilities::runtimeVersion());
    rt::Log::setLevel(rt::Log::levelFromEnvironment(rt::LogLevel::Info));

    const Options options = parseCommandLine(app);
    rt::Capabilities::set(options.capabilities);
    // Before the context is read, so that every class it names resolves:
    // the app's and, through it, the framework layers' under it.
    tk::registerToolkitClasses();
    qiv::vesk::registerVeskClasses();
    os::desktop::registerDesktopClasses();
    // Addresses opened outside the program go to the desktop's URL handler.
    tk::DesktopUrlOpener::install();
    // Players and clips play on Qt Multimedia's output; recordings come from its inputs.
    tk::QtMediaEngine::install();
    tk::AudioSinkSoundChannel::install();
    tk::QtMicrophone::install();
    // Captures come from the capture screen on Qt's camera, picks from the chooser over the user's pictures.
    os::device::media::CaptureScreenCamera::install();
    os::device::media::ChooserCameraRoll::install();
    // Files the user picks come from the desktop's file dialog.
    tk::DesktopFilePicker::install();

    // The app runs on the event loop, as everything in it does.
    Program program(options);
    QTimer::singleShot(0, &app, [&program] { program.start(); });
    return QCoreApplication::exec();
}
