// vesk-devserver: the development application server on 127.0.0.1.
//
//   vesk-devserver [--port N] [--fixtures DIR] [--static DIR] [--data DIR] [--modules DIR]
//   vesk-devserver --hash-password NAME   (reads the password from stdin and
//                                          prints the user's entry for users.json)
//
// Prints "listening on http://127.0.0.1:PORT" once it accepts connections and
// stops cleanly on SIGTERM or SIGINT.

#include "devserver/DevServer.h"
#include "devserver/UserTable.h"
#include "rt/log/Log.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The handler writes to end 1 and the event loop reads end 0. Global, because a signal handler is
// given nothing but the signal number.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the loop reads the byte and quits.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// Turns SIGTERM and SIGINT into an ordinary end of the event loop: the handler's byte wakes the
// notifier, which quits the application outside signal context. False when the socket pair or a
// handler cannot be set up.
bool watchSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        // Off from the first byte on, so a second signal only leaves an unread byte and does not
        // ask to quit again.
        notifier->setEnabled(false);
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    // Installed last, as the handler needs signalPipe[1], which is -1 until socketpair() has run.
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that a signal interrupts resume, where the system supports it, and not
    // fail with EINTR.
    action.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vesk-devserver"));
    rt::Log::setLevel(rt::Log::levelFromEnvironment(rt::LogLevel::Info));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The development application server on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (0: a free one)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption fixtures(QStringLiteral("fixtures"),
                                      QStringLiteral("Folder with users.json and destinations/."),
                                      QStringLiteral("DIR"), QStringLiteral(VESK_DEVSERVER_FIXTURES));
    // This default does not follow --fixtures: giving only --fixtures leaves the static files
    // coming from the built-in folder.
    const QCommandLineOption staticRoot(QStringLiteral("static"), QStringLiteral("Folder of static files."),
                                        QStringLiteral("DIR"), QStringLiteral(VESK_DEVSERVER_FIXTURES "/static"));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Folder for uploads (a temporary one when not given)."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption hash(
        QStringLiteral("hash-password"),
        QStringLiteral("Print the users.json entry of NAME with the password read from stdin."),
        QStringLiteral("NAME"));
    const QCommandLineOption modules(QStringLiteral("modules"),
                                     QStringLiteral("Folder of module lists and signed packages."),
                                     QStringLiteral("DIR"), QStringLiteral(VESK_DEVSERVER_MODULES));
    parser.addOptions({port, fixtures, staticRoot, data, modules, hash});
    parser.process(app);

    // Ends before any server is made, so it needs no port. getline() drops the line feed, which
    // therefore does not become part of the password.
    if (parser.isSet(hash)) {
        std::string password;
        std::getline(std::cin, password);
        std::cout << devserver::UserTable::entryJson(parser.value(hash), QString::fromStdString(password)).constData()
                  << std::endl;
        return 0;
    }

    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    // toUInt() already refuses text and negative numbers. The upper bound matters because 65536
    // would wrap to 0 in the cast below, and 0 asks for a free port.
    if (!portOk || portNumber > 65535) {
        std::cerr << "vesk-devserver: --port takes a number from 0 to 65535" << std::endl;
        return 2;
    }
    devserver::DevServerOptions options;
    options.port = static_cast<quint16>(portNumber);
    options.fixtures = parser.value(fixtures);
    options.staticRoot = parser.value(staticRoot);
    options.dataFolder = parser.value(data);
    options.modules = parser.value(modules);

    // Made after app, so it is destroyed before it on every return from here on.
    devserver::DevServer server(options);
    QString error;
    if (!server.start(&error)) {
        std::cerr << "vesk-devserver: " << error.toStdString() << std::endl;
        return 1;
    }
    if (!watchSignals(app)) {
        std::cerr << "vesk-devserver: cannot watch for signals" << std::endl;
        return 1;
    }
    // Printed once the signal handlers are in place, so a caller that waits for this line can send
    // SIGTERM at once and still get the clean stop. std::endl flushes it even into a pipe.
    std::cout << "listening on " << server.baseUrl().toStdString() << std::endl;
    const int status = app.exec();
    // Reached when quit() has ended the loop; exec() then gives 0, which becomes the exit status.
    server.stop();
    std::cout << "stopped" << std::endl;
    return status;
}
