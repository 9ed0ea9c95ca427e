/*
 * Maps a destination and an operation to a handler and turns fixture files into such handlers.
 * loadFixtures() feeds each file to loadFixture(), which picks one kind of handler per operation
 * and registers it through add(), as code does. Results that hold the server variable are parsed
 * again from JSON text at each answer, so setServerUrl() may come after loading but must come
 * before the first such answer. Handlers that need the url capture `this`, so the registry must
 * stay at its address. find() does not look at the secured flag; a caller asks isSecured() for
 * that.
 */
#include "devserver/DestinationRegistry.h"

#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/Error.h"
#include "rt/core/Object.h"
#include "rt/json/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace devserver {

// Creates the destination on first use. A second handler for the same operation replaces the
// first, so the order of registering in code and loading fixtures decides which one answers.
void DestinationRegistry::add(const QString& destination, const QString& operation, Handler handler)
{
    m_destinations[destination].operations.insert(operation, std::move(handler));
}

void DestinationRegistry::setSecured(const QString& destination, bool secured)
{
    m_destinations[destination].secured = secured;
}

bool DestinationRegistry::isSecured(const QString& destination) const
{
    // constFind() adds no entry for an unknown name, as operator[] would; such a destination
    // counts as not secured.
    const auto it = m_destinations.constFind(destination);
    return it != m_destinations.cend() && it->secured;
}

std::optional<DestinationRegistry::Handler> DestinationRegistry::find(const QString& destination,
                                                                      const QString& operation) const
{
    const auto it = m_destinations.constFind(destination);
    if (it == m_destinations.cend())
        return std::nullopt;
    const auto op = it->operations.constFind(operation);
    if (op == it->operations.cend())
        return std::nullopt;
    // Returned as a copy, so the caller's handler stays valid even if the operation is replaced
    // while it runs.
    return *op;
}

void DestinationRegistry::record(const QString& destination, const QString& operation, const rt::ValueList& arguments)
{
    m_calls.push_back({destination, operation, arguments});
}

std::optional<std::pair<qsizetype, qsizetype>> DestinationRegistry::pageOf(const rt::ValueList& arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const rt::Value& offset = arguments[arguments.size() - 2];
    const rt::Value& size = arguments.back();
    // isfinite() is needed beside trunc(), since infinity equals its own truncation. Arguments
    // ending in 20, 10 give the page {20, 10}; a 2.5 or a -1 in either place gives none.
    const auto whole = [](const rt::Value& v) {
        return v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() >= 0 &&
               v.toNumber() == std::trunc(v.toNumber());
    };
    if (!whole(offset) || !whole(size))
        return std::nullopt;
    return std::pair{static_cast<qsizetype>(offset.toNumber()), static_cast<qsizetype>(size.toNumber())};
}

rt::Value DestinationRegistry::withServerUrl(const QString& json) const
{
    // Replaced in the text rather than in the value, so strings at any depth are reached. The url
    // goes in as it is and must need no JSON escaping.
    return rt::Json::parse(QString(json).replace(SERVER_VARIABLE, m_serverUrl));
}

bool DestinationRegistry::loadFixtures(const QString& folder, QString* error)
{
    const QDir dir(folder);
    // Sorted by name, so which failing file is met first does not depend on the file system; the
    // files before it stay loaded. A missing folder lists nothing and counts as success.
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (!loadFixture(dir.filePath(file), QFileInfo(file).completeBaseName(), error))
            return false;
    return true;
}

bool DestinationRegistry::loadFixture(const QString& path, const QString& destination, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    try {
        const rt::Value root = rt::Json::parse(QString::fromUtf8(file.readAll()));
        // Written on each load, so a fixture also replaces the flag that code set earlier for the
        // same destination.
        setSecured(destination, root.get(QStringLiteral("secured")).toBoolean());
        const rt::Value operations = root.get(QStringLiteral("operations"));
        if (!operations.isObject())
            throw rt::SyntaxError(QStringLiteral("no \"operations\" record"));
        for (const QString& name : operations.objectPtr()->keys()) {
            const rt::Value answer = operations.get(name);
            // The kinds are tried in the order fault, page, byFirstArgument, result; an operation
            // that holds several gets the first.
            const rt::Value fault = answer.get(QStringLiteral("fault"));
            if (fault.isObject()) {
                const QString code = fault.get(QStringLiteral("faultCode")).toString();
                const QString text = fault.get(QStringLiteral("faultString")).toString();
                const rt::Value detail = fault.get(QStringLiteral("faultDetail"));
                const QString detailText = detail.isNullish() ? QString() : detail.toString();
                add(destination, name, [code, text, detailText](const rt::ValueList&, Session&) -> rt::Value {
                    throw ServiceException(code, text, detailText);
                });
                continue;
            }
            if (const auto items = answer.get(QStringLiteral("page")).as<rt::Array>()) {
                const QString text = rt::Json::stringify(rt::Value(items));
                add(destination, name, [this, text, name](const rt::ValueList& arguments, Session&) -> rt::Value {
                    const auto page = pageOf(arguments);
                    if (!page)
                        throw ServiceException(QStringLiteral("Server.Processing"),
                                               QStringLiteral("'%1' is paged: its last two arguments are the "
                                                              "offset and the size")
                                                   .arg(name));
                    const auto all = withServerUrl(text).as<rt::Array>();
                    // Both ends are clamped to the length: of 25 items, offset 20 and size 10 give
                    // 20 to 25, five items; offset 40 gives 25 to 25, an empty page and no fault.
                    const qsizetype from = std::min(page->first, all->length());
                    const qsizetype to = std::min(all->length(), from + page->second);
                    return rt::Value(
                        rt::Array::create(rt::ValueList(all->items().begin() + from, all->items().begin() + to)));
                });
                continue;
            }
            const rt::Value result = answer.get(QStringLiteral("result"));
            if (const rt::Value byFirst = answer.get(QStringLiteral("byFirstArgument")); byFirst.isObject()) {
                // The answer for the first argument's text when the table names it, else `result`.
                add(destination, name, [this, byFirst, result](const rt::ValueList& arguments, Session&) {
                    const QString key = rt::textArgument(arguments, 0);
                    const rt::Value chosen = byFirst.has(key) ? byFirst.get(key) : result;
                    const QString text = rt::Json::stringify(chosen);
                    // Searched at each call, as the chosen entry depends on the argument; the
                    // fixed result below is searched once, at load.
                    return text.contains(SERVER_VARIABLE) ? withServerUrl(text) : chosen;
                });
                continue;
            }
            const QString text = rt::Json::stringify(result);
            if (!text.contains(SERVER_VARIABLE)) {
                add(destination, name, [result](const rt::ValueList&, Session&) { return result; });
                continue;
            }
            // Addresses of this server (pictures under static/): the port is
            // known only once the server listens.
            add(destination, name, [this, text](const rt::ValueList&, Session&) { return withServerUrl(text); });
        }
    } catch (const rt::Error& e) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, e.message());
        return false;
    }
    return true;
}

} // namespace devserver
