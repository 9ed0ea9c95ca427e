#pragma once

#include "rt/net/HttpRequest.h"

#include <memory>

namespace rt {

// Hands an address to the system, outside the program, which opens it in a
// window of its own (the desktop's browser or mail program, a phone's
// dialler). A request is a GET, whose variables go into the address's
// query, or a POST of its variables as a form; `window` names the window as
// the platform names windows ("_blank", "_self" or a name of its own).
//
// The runtime has no way to the system of its own: the program installs the
// opener of its platform (on the desktop tk::DesktopUrlOpener), tests a
// recording one. Without one nothing is opened and open() answers false.
// Openers hand the address over as data, never inside a command line.
class SystemUrlOpener {
public:
    virtual ~SystemUrlOpener() = default;

    // False when the system did not take the request.
    virtual bool openRequest(const HttpRequest& request, const QString& window) = 0;

    // Through the installed opener.
    static bool open(const HttpRequest& request, const QString& window = QStringLiteral("_blank"));
    // Null removes the opener in use.
    static void install(std::shared_ptr<SystemUrlOpener> opener);
    static std::shared_ptr<SystemUrlOpener> installed();

    // `url` with the variables as its query, after "&" when it has a query
    // already, before its fragment; unchanged without variables. Names and
    // values are percent-encoded ("&", "=", "#" and non-ASCII included), so
    // that a value can neither add a parameter nor change the address.
    static QString addressWithQuery(const QString& url, const QList<std::pair<QString, QString>>& variables);
};

using SystemUrlOpenerPtr = std::shared_ptr<SystemUrlOpener>;

} // namespace rt
