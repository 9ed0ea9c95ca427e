#pragma once

#include "rt/events/Event.h"
#include "rt/events/Listener.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace tk {
class StageRoot;
}

namespace os::mobile::media {

// The local page cache, one per process (all static). On the first run, and
// again for every new package version, the pages of the package's "www"
// folder are copied into a writable cache with their "appfile:" and
// "docfile:" links rewritten and the page script put after every "<head>";
// the marker file "wvb.init" (a 16-bit big-endian byte count and the UTF-8
// version number) says for which version the cache was built. It resolves
// the local link schemes of the web view, writes temporary pages for markup
// the app shows, tells pages where their files lie and holds the stage that
// every native view attaches to.
//
// Folder layout (the system comes from rt::Capabilities):
//                    Android              iOS                       other systems
//   cache base       storage              cache                     storage (debug: package)
//   working folder   "wwwSource"          "wwwSource"               "www" (debug: "wwwSource")
//   source path      the root path        package "www" URL         package "www" URL (debug: root path)
//   temporary folder cache base/"WVBTmp"  application/"../tmp"      cache base/"WVBTmp"
// The root path is the cache base's URL + "/" + the working folder. Files of
// other types are copied on Android (and in debug mode) only.
//
// Local links ("applink:/", "doclink:/") are percent-decoded and normalised;
// one that leaves its base folder is refused like a link without a scheme.
//
// The module holds the stage weakly; its dispatcher lives until resetForTests().
class WebViewLocal {
public:
    static inline const QString PROTOCOL_APP_LINK = QStringLiteral("applink:/");
    static inline const QString PROTOCOL_DOC_LINK = QStringLiteral("doclink:/");
    static inline const QString MARKER_FILE = QStringLiteral("wvb.init");
    static inline const QString INVALID_STAGE =
        QStringLiteral("WebViewLocal.initialize( stage ) :: You mus provide a valid stage instance");
    static inline const QString INVALID_PROTOCOL =
        QStringLiteral("WebViewLocal.getFilePath( url ) :: You mus provide a valid protocol applink:/ or doclink:/");

    // Where the platform keeps the app's folders. Unset entries take the
    // platform's: storage rt::ApplicationStorage, cache and documents the
    // user's standard locations, package rt::ApplicationInfo's package
    // directory, application the program's folder.
    struct Folders {
        QString storage;
        QString cache;
        QString documents;
        QString package;
        QString application;
    };

    WebViewLocal() = delete;

    // Before the first initialize (tests).
    static void setFolders(const Folders& folders);
    static void setDebugMode(bool on = true);

    static bool initialized(const tk::StageRoot* stage);
    // Holds the stage (a later call only replaces it); the first call sets
    // the paths, deletes the temporary folder and builds the cache when it
    // is missing or of another version, with "START_DISK_PARSING" and
    // "END_DISK_PARSING" around it (both at once when nothing is built).
    // Throws rt::ArgumentError (INVALID_STAGE) without a stage.
    static void initialize(tk::StageRoot* stage);
    static tk::StageRoot* stage();

    static void setExtensionsToProcess(const QStringList& extensions);
    static const QStringList& getCachedExtensions();
    // URLs of the processed pages and of the other local files.
    static QString getRootPath();
    static QString getSourceRootPath();
    // URL of the user's documents folder.
    static QString getDocumentsPath();
    // The folder of the processed pages and the temporary folder (native paths).
    static QString workingFolder();
    static QString tempFolder();

    // The native path of an "applink:/" or "doclink:/" address; throws
    // rt::ArgumentError (INVALID_PROTOCOL) for any other text and for one
    // that leads out of its folder.
    static QString getFilePath(const QString& url);
    // Writes a temporary page (links rewritten, page script put in) named by
    // the never-reset counter; answers its native path.
    static QString createTempFile(const QString& text, bool flag = true,
                                  const QString& extension = QStringLiteral("html"));
    // Writes a page below the working folder at the part of `name` after
    // "appfile:"; the page script only when `withScript`. Answers its native path.
    static QString createFile(const QString& name, const QString& text, bool withScript = true);
    // Deletes the temporary folder with its contents (at deactivation and exit).
    static void deleteTempFolder();

    // The page script as injected (line feeds and tabs removed), and a text
    // with it put after every "<head>".
    static const QString& jsCode();
    static QString injectScript(const QString& html);
    // "appfile:" and "docfile:" links of a text, rewritten.
    static QString rewriteLinks(const QString& text);

    // "about:" on iPhones, "tuoba:" elsewhere.
    static QString sendingProtocol();
    static bool isIPHONE();
    static bool isANDROID();

    static void addEventListener(const QString& type, const rt::Listener& listener);
    static void removeEventListener(const QString& type, const rt::Listener& listener);
    static bool dispatchEvent(const rt::EventPtr& event);

    // Forgets everything, counter included (rt::Singletons::resetAll runs it too).
    static void resetForTests();
};

} // namespace os::mobile::media
