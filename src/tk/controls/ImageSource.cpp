/*
 * Turns a path, address or byte array into a QImage, giving a null image when nothing can be read.
 * load() sorts by value type and loadPath() by scheme, with remote addresses turned away before
 * any file access.
 */
#include "tk/controls/ImageSource.h"

#include "rt/amf/ByteArray.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tk {

namespace {
bool hasScheme(const QString& text, QLatin1String scheme)
{
    return text.startsWith(scheme, Qt::CaseInsensitive);
}
} // namespace

bool ImageSource::isRemote(const rt::Value& source)
{
    if (!source.isString())
        return false;
    const QString& text = source.stringValue();
    return hasScheme(text, QLatin1String("http:")) || hasScheme(text, QLatin1String("https:"));
}

QString ImageSource::packagedAssetPath(const QString& address)
{
    if (!hasScheme(address, QLatin1String("app:")))
        return {};
    // The added slash roots the path before cleaning: "app:a/../b.png" becomes "/a/../b.png", then
    // "/b.png", and finally ":/b.png".
    const QString path = QDir::cleanPath(QStringLiteral("/") + address.mid(4));
    if (path.startsWith(QLatin1String("/..")))
        return {};
    return u':' + path;
}

QImage ImageSource::loadPath(const QString& path)
{
    if (path.isEmpty() || isRemote(rt::Value(path)))
        return {};
    QString file = path;
    if (hasScheme(path, QLatin1String("app:")))
        return QImage(packagedAssetPath(path));
    if (hasScheme(path, QLatin1String("qrc:")))
        file = QStringLiteral(":") + QUrl(path).path();
    else if (hasScheme(path, QLatin1String("file:")))
        file = QUrl(path).toLocalFile();
    QImage image(file);
    // A file on disk wins over a resource of the same name: "images/logo.png" is tried as a file
    // first, then as ":/images/logo.png".
    if (image.isNull() && !file.startsWith(u':') && QFileInfo(file).isRelative())
        image = QImage(QStringLiteral(":/") + file); // an embedded asset named by its path
    return image;
}

QImage ImageSource::load(const rt::Value& source)
{
    if (source.isString())
        return loadPath(source.stringValue());
    if (const auto bytes = source.as<rt::ByteArray>())
        return QImage::fromData(bytes->data());
    return {};
}

QSizeF ImageSource::logicalSize(const QImage& image)
{
    if (image.isNull())
        return QSizeF(0, 0);
    // The ratio is floating point, so halves survive: 25 pixels at ratio 2 give 12.5.
    return QSizeF(image.width() / image.devicePixelRatio(), image.height() / image.devicePixelRatio());
}

} // namespace tk
