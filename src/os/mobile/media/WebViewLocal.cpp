/*
 * Prepares local pages on disk and translates between link schemes, URLs and native paths, with
 * its data in one process-wide `State`. The first `initialize` computes the paths, reads the
 * marker, clears old temporary pages and, when needed, runs `buildCache`, which sends each page
 * through `rewriteLinks` and then `injectScript`. `createTempFile` puts app markup through the
 * same two steps, as `createFile` does with the script optional, so both rely on paths that
 * `initialize` has set. Folders and debug mode must be chosen before that first call, because the
 * paths are computed only once.
 */
#include "os/mobile/media/WebViewLocal.h"

#include "os/mobile/media/WebViewLocalEvent.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/core/WeakRef.h"
#include "rt/events/EventDispatcher.h"
#include "rt/log/Log.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"
#include "rt/system/Capabilities.h"
#include "rt/system/Lifecycle.h"
#include "tk/display/StageRoot.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/input/Keyboard.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace os::mobile::media {

namespace {

const QString WWW = QStringLiteral("www");
const QString WWW_SOURCE = QStringLiteral("wwwSource");
const QString TEMP_FOLDER = QStringLiteral("WVBTmp");
const QString APPFILE = QStringLiteral("appfile:");
const QString DOCFILE = QStringLiteral("docfile:");
const QString HEAD = QStringLiteral("<head>");

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ui-WebViewLocal"));
    return l;
}

// Holds the module's changeable data apart from the temporary page counter. `resetForTests`
// replaces it as a whole, so a new field needs only a default value here to be reset too.
struct State {
    WebViewLocal::Folders folders;
    rt::WeakRef<tk::StageRoot> stage;
    bool initialized = false;
    bool debugMode = false;
    bool firstRun = true;
    // Suffixes without the dot. They decide both which files `buildCache` processes and which
    // "appfile:" links `rewriteLinks` points at the processed pages.
    QStringList extensions = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("css"),
                              QStringLiteral("js")};
    QRegularExpression includePattern;
    // Set by initialize.
    QString cacheBase;
    QString working;
    QString rootPath;
    QString sourcePath;
    QString documentsPath;
    QString tempFolder;
    std::shared_ptr<rt::EventDispatcher> dispatcher;
    bool resetRegistered = false;
};

State& state()
{
    static State s;
    return s;
}

// The counter lives for the process, so that a temporary page name is never used twice.
unsigned& tempCounter()
{
    static unsigned counter = 0;
    return counter;
}

// An empty entry counts as unset. The fallback is asked on each call and nothing is stored, so the
// folder helpers follow `setFolders` at once, unlike the paths kept by `setPaths`.
QString orDefault(const QString& value, QString (*fallback)())
{
    return value.isEmpty() ? fallback() : value;
}

QString storageFolder()
{
    return orDefault(state().folders.storage, &rt::ApplicationStorage::directory);
}
QString cacheFolder()
{
    return orDefault(state().folders.cache,
                     [] { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); });
}
QString documentsFolder()
{
    return orDefault(state().folders.documents,
                     [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); });
}
QString packageFolder()
{
    return orDefault(state().folders.package, [] { return rt::ApplicationInfo::packageDirectory(); });
}
QString applicationFolder()
{
    return orDefault(state().folders.application, [] { return QCoreApplication::applicationDirPath(); });
}

// The URL of a folder: "qrc:" for the program's embedded files, "file:" otherwise.
QString urlOf(const QString& path)
{
    // An embedded folder such as ":/app/www" becomes "qrc:/app/www" by putting the scheme before
    // its colon.
    if (path.startsWith(u':'))
        return QStringLiteral("qrc") + path;
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(path).absolutePath())).toString();
}

bool isDesktop()
{
    return !WebViewLocal::isIPHONE() && !WebViewLocal::isANDROID();
}

// Must run again whenever the extensions change. With the default list, "appfile:/pages/a.html" is
// matched and "pages/a.html" captured, without the leading slash, which the replacement puts back.
void buildIncludePattern()
{
    QStringList escaped;
    for (const QString& extension : state().extensions)
        escaped.append(QRegularExpression::escape(extension));
    // The path ends with the extension: "a.json" is no ".js" page.
    state().includePattern = QRegularExpression(
        QStringLiteral("appfile:/([A-Za-z0-9_\\-./%]+\\.(?:%1))(?![A-Za-z0-9_\\-%])").arg(escaped.join(u'|')),
        QRegularExpression::CaseInsensitiveOption);
}

// Needs the folders and debug flag in their final form. The order inside matters too: `rootPath`
// is built from `cacheBase` and `working`, and `sourcePath` may be a copy of `rootPath`.
void setPaths()
{
    State& s = state();
    const bool debugDesktop = isDesktop() && s.debugMode;
    s.cacheBase = WebViewLocal::isIPHONE() ? cacheFolder() : debugDesktop ? packageFolder() : storageFolder();
    s.working = isDesktop() && !s.debugMode ? WWW : WWW_SOURCE;
    s.rootPath = urlOf(s.cacheBase) + u'/' + s.working;
    const QString packageWww = urlOf(QDir(packageFolder()).filePath(WWW));
    // This is the root path under the same condition that makes `buildCache` copy the other files;
    // elsewhere those files are read from the package itself. The two conditions must stay in
    // step.
    s.sourcePath = WebViewLocal::isANDROID() || debugDesktop ? s.rootPath : packageWww;
    s.documentsPath = urlOf(documentsFolder());
    s.tempFolder = WebViewLocal::isIPHONE() ? QDir::cleanPath(applicationFolder() + QStringLiteral("/../tmp"))
                                            : QDir(s.cacheBase).filePath(TEMP_FOLDER);
}

QString markerPath()
{
    return QDir(state().cacheBase).filePath(WebViewLocal::MARKER_FILE);
}

// The version the cache was built for; none without a readable marker.
std::optional<QString> readMarker()
{
    QFile file(markerPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A marker too short for its length gives an empty version, not none: the cache then counts as
    // outdated rather than as a first run, and is built again for any real version number.
    if (bytes.size() < 2)
        return QString();
    // The casts keep bytes from 0x80 up from turning negative where char is signed. Bytes 01 and
    // 02 give 1 * 256 + 2 = 258.
    const int length = (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    return QString::fromUtf8(bytes.mid(2, length));
}

// QSaveFile writes to a temporary file and puts it in place only on `commit`, so a failed write
// leaves an earlier file whole. `commit` also reports errors from `write`, which is why that
// result is not tested separately.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

bool writeMarker(const QString& version)
{
    // The cut at 65535 bytes keeps the length within its two bytes. Version "1.2.3" is stored as
    // 00 05 and then its five characters.
    QByteArray utf8 = version.toUtf8().left(0xFFFF);
    QByteArray bytes;
    bytes.append(static_cast<char>((utf8.size() >> 8) & 0xFF));
    bytes.append(static_cast<char>(utf8.size() & 0xFF));
    bytes.append(utf8);
    return writeFile(markerPath(), bytes);
}

void deleteTempFolderOn(const rt::EventPtr& /*event*/)
{
    WebViewLocal::deleteTempFolder();
}

// The temporary folder goes when the app leaves the foreground, and when it
// exits (iOS and desktop) or the Back key goes down (Android).
void registerDeletion(tk::StageRoot* stage)
{
    const auto notifier = rt::Lifecycle::notifier();
    const rt::Listener listener = rt::Listener::function(&deleteTempFolderOn);
    notifier->addEventListener(rt::Lifecycle::DEACTIVATE, listener, false, 0, true);
    if (!WebViewLocal::isANDROID()) {
        notifier->addEventListener(rt::Lifecycle::EXITING, listener, false, 0, true);
        return;
    }
    stage->addEventListener(tk::KeyboardEvent::KEY_DOWN, rt::Listener::function([](const rt::EventPtr& event) {
                                const auto key = std::dynamic_pointer_cast<tk::KeyboardEvent>(event);
                                if (key && key->keyCode == tk::Keyboard::BACK)
                                    WebViewLocal::deleteTempFolder();
                            }),
                            false, 0, true);
}

void announce(const QString& type)
{
    WebViewLocal::dispatchEvent(rt::makeEvent<WebViewLocalEvent>(type));
}

// Every file below `folder`, depth first in listing order; hidden files are
// skipped, hidden folders entered.
void collect(const QString& folder, QStringList& files)
{
    const QDir dir(folder);
    // The Hidden flag is needed to enter hidden folders; files whose names begin with a dot are
    // dropped in the loop instead.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            collect(entry.filePath(), files);
        else if (!entry.fileName().startsWith(u'.'))
            files.append(entry.filePath());
    }
}

// Builds the cache; false when a file could not be read or written (the
// marker then stays unwritten, so the next start builds again).
bool buildCache()
{
    announce(WebViewLocalEvent::START_DISK_PARSING);
    const State& s = state();
    const QString source = QDir(packageFolder()).filePath(WWW);
    const QString target = QDir(s.cacheBase).filePath(s.working);
    // Pages on these systems look for images and other files below the root path, so those files
    // must lie beside the processed pages.
    const bool copyOthers = WebViewLocal::isANDROID() || (isDesktop() && s.debugMode);
    QStringList files;
    collect(source, files);
    for (const QString& path : files) {
        const QString relative = QDir(source).relativeFilePath(path);
        const QString destination = QDir(target).filePath(relative);
        if (s.extensions.contains(QFileInfo(path).suffix())) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QString text =
                WebViewLocal::injectScript(WebViewLocal::rewriteLinks(QString::fromUtf8(file.readAll())));
            if (!writeFile(destination, text.toUtf8()))
                return false;
        } else if (copyOthers) {
            // QFile::copy refuses to overwrite, so a file left by an earlier build has to go
            // first.
            QFile::remove(destination);
            if (!QDir().mkpath(QFileInfo(destination).absolutePath()) || !QFile::copy(path, destination))
                return false;
        }
    }
    // Written last, since it vouches for everything before it. If a build for a new version fails
    // midway, the old marker still names the old version, and the next start sees the difference.
    if (!writeMarker(rt::ApplicationInfo::versionNumber()))
        return false;
    state().firstRun = false;
    announce(WebViewLocalEvent::END_DISK_PARSING);
    return true;
}

// `remainder` (percent-decoded) below `base`; empty when it leads out of it.
QString below(const QString& base, const QString& remainder)
{
    // Decoding comes before normalising, so that an encoded "%2e%2e" is resolved like a plain
    // "..".
    const QString decoded = QUrl::fromPercentEncoding(remainder.toUtf8());
    const QString root = QDir::cleanPath(QDir(base).absolutePath());
    const QString path = QDir::cleanPath(root + u'/' + decoded);
    // With the root "/d/www", the remainder "a/../../x" cleans to "/d/x" and is refused. The slash
    // in the comparison keeps a neighbour such as "/d/www2" out, while an empty remainder gives
    // the root folder itself.
    if (decoded.contains(QChar(0)) || (path != root && !path.startsWith(root + u'/')))
        return {};
    return QDir::toNativeSeparators(path);
}

// The text after the scheme, up to a second occurrence of it.
QString remainderAfter(const QString& url, qsizetype at, const QString& scheme)
{
    // "applink:/a.htmlapplink:/b.html" yields "a.html". Without a second scheme the length is -1,
    // which makes `mid` take the rest.
    const qsizetype start = at + scheme.size();
    const qsizetype next = url.indexOf(scheme, start);
    return url.mid(start, next < 0 ? -1 : next - start);
}

} // namespace

void WebViewLocal::setFolders(const Folders& folders)
{
    state().folders = folders;
}

void WebViewLocal::setDebugMode(bool on)
{
    state().debugMode = on;
}

// False for a null stage, for a stage other than the one held, and once the held stage is gone.
bool WebViewLocal::initialized(const tk::StageRoot* stage)
{
    return state().initialized && stage && state().stage.get() == stage;
}

void WebViewLocal::initialize(tk::StageRoot* stage)
{
    if (!stage)
        throw rt::ArgumentError(INVALID_STAGE);
    State& s = state();
    // The flag lives in `State`, so a reset clears it and the next `initialize` registers the hook
    // again.
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        rt::Singletons::onCreated(&WebViewLocal::resetForTests);
    }
    // Stored before the early return, so that later calls still replace the stage.
    s.stage = rt::WeakRef<tk::StageRoot>(stage);
    if (s.initialized)
        return;
    jsCode();
    buildIncludePattern();
    setPaths();
    registerDeletion(stage);
    // Reading the marker, clearing temporary pages and building the cache all use paths from
    // `setPaths`, so none of them may move above it.
    const std::optional<QString> built = readMarker();
    s.firstRun = !built.has_value();
    const bool newVersion = built && *built != rt::ApplicationInfo::versionNumber();
    // Removes pages left by an earlier run, whose names would clash with new ones because the
    // counter starts again at 0 in each process.
    deleteTempFolder();
    // A marker of "1.0" under version "1.1" leads to a build, an equal one does not. Debug mode on
    // a desktop builds at every start, so edited pages show up without a new version number.
    if (s.firstRun || newVersion || (isDesktop() && s.debugMode)) {
        if (!buildCache())
            logger().warn(QStringLiteral("The local page cache could not be built in {0}"), s.cacheBase);
    } else {
        announce(WebViewLocalEvent::START_DISK_PARSING);
        announce(WebViewLocalEvent::END_DISK_PARSING);
    }
    // Set even after a failed build, which is only logged; a new attempt comes with the next
    // process.
    s.initialized = true;
}

tk::StageRoot* WebViewLocal::stage()
{
    return state().stage.get();
}

// Takes effect on later link rewriting at once, but pages already in the cache stay as they are
// until the next build. Call it before `initialize` to have the new types processed.
void WebViewLocal::setExtensionsToProcess(const QStringList& extensions)
{
    state().extensions = extensions;
    buildIncludePattern();
}

const QStringList& WebViewLocal::getCachedExtensions()
{
    return state().extensions;
}

QString WebViewLocal::getRootPath()
{
    return state().rootPath;
}

QString WebViewLocal::getSourceRootPath()
{
    return state().sourcePath;
}

QString WebViewLocal::getDocumentsPath()
{
    return state().documentsPath;
}

QString WebViewLocal::workingFolder()
{
    return QDir(state().cacheBase).filePath(state().working);
}

QString WebViewLocal::tempFolder()
{
    return state().tempFolder;
}

QString WebViewLocal::getFilePath(const QString& url)
{
    QString path;
    // The scheme may stand anywhere in the text, and whatever comes before it is ignored. If both
    // schemes occur, "applink:/" wins.
    if (const qsizetype at = url.indexOf(PROTOCOL_APP_LINK); at >= 0)
        path = below(workingFolder(), remainderAfter(url, at, PROTOCOL_APP_LINK));
    else if (const qsizetype doc = url.indexOf(PROTOCOL_DOC_LINK); doc >= 0)
        path = below(documentsFolder(), remainderAfter(url, doc, PROTOCOL_DOC_LINK));
    // Covers both a text without a scheme and a link that `below` refused, so callers get the same
    // error for either.
    if (path.isEmpty())
        throw rt::ArgumentError(INVALID_PROTOCOL);
    return path;
}

QString WebViewLocal::createTempFile(const QString& text, bool /*flag*/, const QString& extension)
{
    const QString path = QDir(tempFolder()).filePath(QStringLiteral("%1.%2").arg(tempCounter()).arg(extension));
    if (!writeFile(path, injectScript(rewriteLinks(text)).toUtf8()))
        throw rt::IOError(QStringLiteral("Error #2038: File I/O Error. ") + path);
    // Counted only after a successful write, so a failed page does not use up its number. The
    // first page of a process is "0.html" with the default extension.
    ++tempCounter();
    return QDir::toNativeSeparators(path);
}

QString WebViewLocal::createFile(const QString& name, const QString& text, bool withScript)
{
    const qsizetype at = name.indexOf(APPFILE);
    // "appfile:/pages/a.html" leaves "/pages/a.html", and `cleanPath` folds the double slash that
    // follows from the join. A name without the scheme is taken whole.
    const QString relative = at < 0 ? name : name.mid(at + APPFILE.size());
    const QString path = QDir::cleanPath(workingFolder() + u'/' + relative);
    const QString rewritten = rewriteLinks(text);
    if (!writeFile(path, (withScript ? injectScript(rewritten) : rewritten).toUtf8()))
        throw rt::IOError(QStringLiteral("Error #2038: File I/O Error. ") + path);
    return QDir::toNativeSeparators(path);
}

void WebViewLocal::deleteTempFolder()
{
    const QString folder = tempFolder();
    // The path is empty until `initialize` has run, and QDir takes an empty path for the current
    // directory, which must not be removed.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        QDir(folder).removeRecursively();
}

const QString& WebViewLocal::jsCode()
{
    static const QString code = [] {
        QFile file(QStringLiteral(":/os/mobile/media/WebViewLocal_EMBEDJS.js"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QString text = QString::fromUtf8(file.readAll());
        // With the line breaks gone the script is a single line: a "//" comment in the embedded
        // file would swallow all code after it, and statements need their semicolons.
        text.remove(u'\n').remove(u'\t').remove(u'\r');
        return text;
    }();
    return code;
}

// Matches the exact text "<head>" only, so "<HEAD>" or a head tag with attributes gets no script.
// The inserted text begins with the tag itself, but `replace` does not search what it has
// inserted.
QString WebViewLocal::injectScript(const QString& html)
{
    static const QString element =
        HEAD + QStringLiteral("<script type=\"text/javascript\">") + jsCode() + QStringLiteral("</script>");
    QString out = html;
    return out.replace(HEAD, element);
}

QString WebViewLocal::rewriteLinks(const QString& text)
{
    const State& s = state();
    // Builds the pattern for calls that come before `initialize`.
    if (s.includePattern.pattern().isEmpty())
        buildIncludePattern();
    QString out = text;
    // Page links must be replaced first, because the plain replacement below takes every
    // "appfile:" that is left. With the default extensions "appfile:/a.html" goes to the root
    // path, while "appfile:/a.png" goes to the source files and keeps its own slash.
    out.replace(s.includePattern, s.rootPath + QStringLiteral("/\\1"));
    const QString appfileTarget =
        isDesktop() && s.debugMode ? urlOf(QDir(packageFolder()).filePath(WWW)) : s.sourcePath;
    out.replace(APPFILE, appfileTarget);
    out.replace(DOCFILE, s.documentsPath);
    return out;
}

QString WebViewLocal::sendingProtocol()
{
    return isIPHONE() ? QStringLiteral("about:") : QStringLiteral("tuoba:");
}

bool WebViewLocal::isIPHONE()
{
    return rt::Capabilities::os().contains(QLatin1String("iPhone"));
}

bool WebViewLocal::isANDROID()
{
    return rt::Capabilities::version().contains(QLatin1String("AND"));
}

void WebViewLocal::addEventListener(const QString& type, const rt::Listener& listener)
{
    // The dispatcher appears with the first listener. Events sent before that reach nobody, so
    // whoever wants the disk parsing events must register before `initialize`.
    if (!state().dispatcher)
        state().dispatcher = rt::make<rt::EventDispatcher>();
    state().dispatcher->addEventListener(type, listener);
}

void WebViewLocal::removeEventListener(const QString& type, const rt::Listener& listener)
{
    if (state().dispatcher)
        state().dispatcher->removeEventListener(type, listener);
}

bool WebViewLocal::dispatchEvent(const rt::EventPtr& event)
{
    // Without a dispatcher the answer is true, as nobody could have cancelled the event.
    return state().dispatcher ? state().dispatcher->dispatchEvent(event) : true;
}

void WebViewLocal::resetForTests()
{
    // Drops the dispatcher with its listeners, the stage and the paths. The page script stays
    // loaded, since `jsCode` keeps it in a static of its own.
    state() = State();
    tempCounter() = 0;
}

} // namespace os::mobile::media
