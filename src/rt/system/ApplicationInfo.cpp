/*
 * Holds the facts of the application's start in one process-wide State, which is built with its
 * defaults on first use and which the getters and setters reach through state(). Several getters
 * return references into it, so a later setter changes what a held reference shows.
 */
#include "rt/system/ApplicationInfo.h"

#include "rt/system/Capabilities.h"

#include <QCoreApplication>

namespace rt {

namespace {

const QString kPackagedUrl = QStringLiteral("app:/vesk");
const QString kPackageDirectory = QStringLiteral(":/app");

struct State {
    ApplicationInfo::Parameters parameters;
    QString url = kPackagedUrl;
    QString packageDirectory = kPackageDirectory;
    QString versionNumber = Capabilities::runtimeVersion();
    // Empty: the executable's folder.
    QString installDirectory;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

const ApplicationInfo::Parameters& ApplicationInfo::parameters()
{
    return state().parameters;
}

QString ApplicationInfo::parameter(const QString& name)
{
    const auto it = state().parameters.constFind(name);
    // An absent name and one set to an empty text both give an empty result; hasParameter() tells
    // them apart.
    return it == state().parameters.constEnd() ? QString() : it.value();
}

bool ApplicationInfo::hasParameter(const QString& name)
{
    return state().parameters.contains(name);
}

void ApplicationInfo::setParameters(const Parameters& parameters)
{
    state().parameters = parameters;
}

const QString& ApplicationInfo::url()
{
    return state().url;
}

void ApplicationInfo::setUrl(const QString& url)
{
    state().url = url;
}

const QString& ApplicationInfo::packageDirectory()
{
    return state().packageDirectory;
}

void ApplicationInfo::setPackageDirectory(const QString& directory)
{
    state().packageDirectory = directory;
}

QString ApplicationInfo::installDirectory()
{
    // Worked out at each call while unset, since Qt knows the executable's folder only once the
    // application object exists.
    return state().installDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : state().installDirectory;
}

void ApplicationInfo::setInstallDirectory(const QString& directory)
{
    state().installDirectory = directory;
}

const QString& ApplicationInfo::versionNumber()
{
    return state().versionNumber;
}

void ApplicationInfo::setVersionNumber(const QString& version)
{
    state().versionNumber = version;
}

void ApplicationInfo::reset()
{
    // Assigned in place, so references handed out earlier stay valid and now show the defaults.
    state() = State();
}

} // namespace rt
