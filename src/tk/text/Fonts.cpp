/*
 * Finds font files in the system's font folders, adds them to Qt's application fonts and builds
 * fonts from style text. Registration runs once per process and ends by pointing the alias
 * families at the CJK sans-serif, if that family is available. Building a font does not check what
 * was registered: it passes the family names on in order and leaves the matching to Qt.
 */
#include "tk/text/Fonts.h"

#include "rt/log/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// Font files by the Debian packages that install them, the usual location first.
const QStringList ICON_FILES = {QStringLiteral("truetype/font-awesome/fontawesome-webfont.ttf"),
                                QStringLiteral("opentype/font-awesome/FontAwesome.otf")};
const QStringList SANS_FILES = {QStringLiteral("truetype/wqy/wqy-microhei.ttc")};
const QStringList TEST_FILES = {QStringLiteral("truetype/dejavu/DejaVuSans.ttf"),
                                QStringLiteral("truetype/dejavu/DejaVuSans-Bold.ttf")};

// Families that the theme and the platform's text name for the sans-serif
// face and its Chinese variants; all of them resolve to the CJK sans-serif.
const QStringList SANS_ALIASES = {QStringLiteral("sans-serif"),
                                  QStringLiteral("_sans"),
                                  QStringLiteral("sans"),
                                  QStringLiteral("小米兰亭"),
                                  QStringLiteral("droid sans fallback"),
                                  QStringLiteral("msyh"),
                                  QStringLiteral("Source Han Sans"),
                                  QStringLiteral("Microsoft YaHei"),
                                  QStringLiteral("微软雅黑"),
                                  QStringLiteral("苹方"),
                                  QStringLiteral("PingFangSC"),
                                  QStringLiteral("宋体"),
                                  QStringLiteral("STHeiti-Light"),
                                  QStringLiteral("Arial"),
                                  QStringLiteral("Helvetica")};

// Set before the search begins and not cleared again, so a font installed after the first call is
// not picked up until the program restarts.
bool registered = false;

} // namespace

QStringList Fonts::fontDirectories()
{
    QStringList dirs = {QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts")};
    const QString home = QDir::homePath();
    dirs << home + QStringLiteral("/.local/share/fonts") << home + QStringLiteral("/.fonts");
    return dirs;
}

// Tries the exact relative paths in every folder before any recursive search, since walking a font
// tree costs far more than testing a path. Folder order outranks candidate order in both passes:
// the second candidate in the first folder wins over the first candidate in the second.
QString Fonts::findFontFile(const QStringList& candidates)
{
    const QStringList dirs = fontDirectories();
    for (const QString& dir : dirs)
        for (const QString& relative : candidates)
            if (const QString path = dir + u'/' + relative; QFileInfo::exists(path))
                return path;
    // Elsewhere under the font folders (another layout of the same package).
    for (const QString& dir : dirs) {
        if (!QFileInfo(dir).isDir())
            continue;
        for (const QString& relative : candidates) {
            // Just the file name counts here: "truetype/wqy/wqy-microhei.ttc" is looked for as
            // "wqy-microhei.ttc" at any depth.
            const QString fileName = QFileInfo(relative).fileName();
            QDirIterator it(dir, {fileName}, QDir::Files, QDirIterator::Subdirectories);
            if (it.hasNext())
                return it.next();
        }
    }
    return {};
}

void Fonts::registerFonts()
{
    if (registered)
        return;
    registered = true;
    const auto add = [](const QStringList& candidates, const char* what) {
        for (const QString& candidate : candidates) {
            // Passed one at a time so that each file present is added; the whole list would yield
            // its first match alone, and the bold test face would be left out.
            const QString path = findFontFile({candidate});
            if (path.isEmpty()) {
                rt::Log::getLogger(QStringLiteral("tk-Fonts"))
                    .debug(QStringLiteral("font not found: {0} ({1})"), candidate, QString::fromUtf8(what));
                continue;
            }
            // Qt returns -1 for a file it cannot load; the loop then goes on with the next
            // candidate.
            if (QFontDatabase::addApplicationFont(path) < 0)
                rt::Log::getLogger(QStringLiteral("tk-Fonts"))
                    .warn(QStringLiteral("font could not be loaded: {0}"), path);
        }
    };
    // The second icon file is a substitute, added when the first did not bring the family; the
    // other lists are added whole.
    add(ICON_FILES.mid(0, 1), "icon font");
    if (!hasFamily(ICON_FAMILY))
        add(ICON_FILES.mid(1), "icon font");
    add(SANS_FILES, "sans-serif");
    add(TEST_FILES, "test font");

    // Without the target family the aliases stay as they are, and the system's own matching
    // decides.
    if (hasFamily(SANS_FAMILY))
        for (const QString& alias : SANS_ALIASES)
            QFont::insertSubstitution(alias, SANS_FAMILY);
}

bool Fonts::hasFamily(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

QStringList Fonts::parseFamilies(const QString& familyList)
{
    QStringList families;
    for (const QString& part : familyList.split(u',', Qt::SkipEmptyParts)) {
        QString name = part.trimmed();
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one. The second trim drops blanks inside the quotes: "' Arial '" gives "Arial".
        if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'') && name.back() == name.front())
            name = name.mid(1, name.size() - 2).trimmed();
        if (!name.isEmpty())
            families << name;
    }
    return families;
}

QFont Fonts::font(const QString& familyList, double pixelSize, bool bold, bool italic)
{
    QStringList families = parseFamilies(familyList);
    // A list that already names the sans-serif keeps it at its own place.
    if (!families.contains(SANS_FAMILY))
        families << SANS_FAMILY;
    QFont f;
    f.setFamilies(families);
    // Qt wants a whole pixel size above zero: 11.5 becomes 12, 0.3 rounds to 0 and is raised to 1,
    // and NaN becomes 12.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::isnan(pixelSize) ? 12 : pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace tk
