// vesk: the Vesk+ client. For now it starts the runtime's event loop, applies
// the command line to the capability record, prints its version line and the
// record it sees, loads the kernel's application context, prints the profile,
// operating system and object ids the kernel sees and the classes of the
// platform's managers it makes, and exits; with --screenshot FILE it also
// renders the stage to a PNG once the loop settles.

#include "os/desktop/DesktopClasses.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/module/ModuleManager.h"
#include "os/kernel/net/INetworkManager.h"
#include "qiv/vesk/VeskClasses.h"
#include "rt/core/Error.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/system/Capabilities.h"
#include "tk/ToolkitClasses.h"
#include "tk/core/Stage.h"
#include "tk/native/DesktopUrlOpener.h"
#include "tk/native/WebEngineNativeWebView.h"
#include "tk/text/Fonts.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

struct Options {
    rt::Capabilities::Record capabilities;
    QString screenshot;
};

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
    // Taken now so that scripts may pass them already; the app acts on them
    // once it has a server connection and a stage to render.
    QCommandLineOption server(QStringLiteral("server"), QString(), QStringLiteral("URL"));
    server.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Render the stage to the PNG file FILE once the app settles, then exit."),
        QStringLiteral("FILE"));
    parser.addOptions({os, screen, dpi, server, screenshot});
    parser.process(app);

    Options options{rt::Capabilities::machine(), {}};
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
    options.screenshot = parser.value(screenshot);
    return options;
}

// The stage as a user would see it, written to a PNG file.
void writeScreenshot(const QString& path)
{
    tk::registerToolkitClasses();
    tk::Fonts::registerFonts();
    tk::Stage stage;
    if (!stage.screenshot(path))
        fail(QStringLiteral("cannot write the screenshot to '%1'").arg(path));
    QTextStream(stdout) << "screenshot: " << path << '\n';
}

// The stage needs a GUI application; everything else runs on the core loop.
bool wantsStage(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArrayView(argv[i]).startsWith("--screenshot"))
            return true;
    return false;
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
            << "Kernel.extensionManager: " << classOf(Kernel::extensionManager()) << '\n';
    } catch (const rt::Error& error) {
        out.flush();
        QTextStream(stderr) << QCoreApplication::applicationName()
                            << ": the kernel's managers did not start: " << error.toString() << '\n';
        return false;
    }
    return true;
}

// Loads the application context as the application controller will at
// pre-initialisation, and reports what the kernel sees once it completes.
void startKernel(const QString& screenshot)
{
    using os::kernel::Kernel;
    const auto context = Kernel::applicationContext();
    context->addEventListener(rt::Event::COMPLETE, rt::Listener::function([screenshot](const rt::EventPtr&) {
                                  if (!reportKernel()) {
                                      QCoreApplication::exit(1);
                                      return;
                                  }
                                  if (!screenshot.isEmpty())
                                      writeScreenshot(screenshot);
                                  QCoreApplication::quit();
                              }));
    const rt::Listener failed = rt::Listener::function([](const rt::EventPtr& event) {
        const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
        QTextStream(stderr) << QCoreApplication::applicationName()
                            << ": the application context did not load: " << (error ? error->text() : event->type())
                            << '\n';
        QCoreApplication::exit(1);
    });
    context->addEventListener(rt::IOErrorEvent::IO_ERROR, failed);
    context->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, failed);
    context->load();
}

} // namespace

int main(int argc, char** argv)
{
    const bool stage = wantsStage(argc, argv);
    if (stage)
        tk::Stage::useOffscreenPlatformIfHeadless();
    // Before the application object: the browser engine's settings and schemes.
    tk::WebEngineNativeWebView::prepareApplication();
    const std::unique_ptr<QCoreApplication> app =
        stage ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Web views are the engine's from now on (stubs while no widget application runs).
    tk::WebEngineNativeWebView::install();
    QCoreApplication::setApplicationName(QStringLiteral("vesk"));
    QCoreApplication::setApplicationVersion(rt::Capabilities::runtimeVersion());
    rt::Log::setLevel(rt::Log::levelFromEnvironment(rt::LogLevel::Info));

    const Options options = parseCommandLine(*app);
    rt::Capabilities::set(options.capabilities);
    // Before the context is read, so that every class it names resolves:
    // the app's and, through it, the framework layers' under it.
    qiv::vesk::registerVeskClasses();
    os::desktop::registerDesktopClasses();
    // Addresses opened outside the program go to the desktop's URL handler.
    tk::DesktopUrlOpener::install();

    // The report runs on the event loop, as everything in the app will.
    QTimer::singleShot(0, app.get(), [screenshot = options.screenshot] {
        QTextStream out(stdout);
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n'
            << rt::Capabilities::current().toString() << '\n';
        out.flush();
        startKernel(screenshot);
    });
    return QCoreApplication::exec();
}
