#pragma once

#include <QMap>
#include <QString>

namespace rt {

// What the running application knows of its own start: the launch parameters
// it was given (`contextURL`, `name`, `classification`, `domain`, `pathURL`,
// `WSRP_ENCODED_CHANNEL`, ...; any may be absent) and its own address. A
// packaged application starts without parameters at "app:/vesk", the address
// from which the framework concludes that it has no remote server. Settable
// for tests and by the program from its command line.
class ApplicationInfo {
public:
    using Parameters = QMap<QString, QString>;

    static const Parameters& parameters();
    // The parameter's value; a null text when it is absent.
    static QString parameter(const QString& name);
    static bool hasParameter(const QString& name);
    static void setParameters(const Parameters& parameters);

    static const QString& url();
    static void setUrl(const QString& url);

    // Where the files of "app:" addresses are read from: the packaged assets,
    // compiled into the program under ":/app". Settable for tests.
    static const QString& packageDirectory();
    static void setPackageDirectory(const QString& directory);

    // The program's own folder, which holds its "META-INF/signatures.xml":
    // the folder of the running executable unless set. Settable for tests.
    static QString installDirectory();
    static void setInstallDirectory(const QString& directory);

    // The version number of the installed package (the application
    // descriptor's `versionNumber`): the program's own version unless set.
    static const QString& versionNumber();
    static void setVersionNumber(const QString& version);

    // Back to the packaged defaults: no parameters, "app:/vesk", ":/app", the program's version.
    static void reset();
};

} // namespace rt
