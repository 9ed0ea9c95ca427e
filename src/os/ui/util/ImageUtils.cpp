/*
 * Derives picture names by density, loads pictures into bitmaps and scales them in nine slices.
 * Each load returns its action straight away and answers through it later: remote data, given
 * bytes and disk files all end in one decoding step, which dispatches either a bitmap or a fault
 * text. Decoding is put off to a later loop turn, giving the caller time to add listeners. Scaling
 * works at once and involves no action.
 */
#include "os/ui/util/ImageUtils.h"

#include "os/kernel/action/Action.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "rt/log/Logger.h"
#include "rt/loop/Loop.h"
#include "rt/net/HttpLoader.h"
#include "rt/system/MultiDensityBitmapSource.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

namespace os::ui::util {

RT_DEFINE_CLASS(ImageUtils, "os.ui.util::ImageUtils", b)
{
    b.base<rt::Object>();
}

ImageUtils::ImageUtils() = default;
ImageUtils::~ImageUtils() = default;

namespace {

using kernel::action::Action;
using kernel::action::IActionPtr;

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("ImageUtils"));
    return logger;
}

// The picture read by `reader`, as the action's result; a fault saying why otherwise.
void answer(const std::shared_ptr<Action>& action, QImageReader& reader, const QString& what)
{
    QImage image = reader.read();
    if (image.isNull()) {
        action->dispatchFault(QStringLiteral("%1: %2").arg(what, reader.errorString()));
        return;
    }
    // Gives every loaded bitmap the same pixel format, whatever the file held.
    if (image.format() != QImage::Format_ARGB32)
        image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    action->dispatchResult(rt::Value(rt::make<tk::BitmapData>(std::move(image))));
}

void decodeLater(const std::shared_ptr<Action>& action, QByteArray bytes, const QString& what)
{
    // The closure owns the bytes, so the caller's array may go before the turn comes. The buffer
    // is declared before the reader and so outlives it.
    rt::Loop::callLater([action, bytes = std::move(bytes), what] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        answer(action, reader, what);
    });
}

void faultLater(const std::shared_ptr<Action>& action, const QString& why)
{
    // Put off like a successful load, so that the caller has the action in hand before the fault
    // is sent.
    rt::Loop::callLater([action, why] { action->dispatchFault(why); });
}

bool isRemote(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("app");
}

} // namespace

rt::Value ImageUtils::getSource(const rt::Value& source, bool multiDPI)
{
    if (!multiDPI || !source.isString())
        return source;
    const QString& text = source.stringValue();
    // "icons/home.png" gives "icons/home_160.png" and its two siblings; `extension` keeps the dot.
    // A plain "home" becomes "home_160".
    const qsizetype dot = text.lastIndexOf(u'.');
    const QString base = dot < 0 ? text : text.left(dot);
    const QString extension = dot < 0 ? QString() : text.mid(dot);
    auto densities = rt::make<rt::MultiDensityBitmapSource>();
    densities->source160dpi = base + QStringLiteral("_160") + extension;
    densities->source240dpi = base + QStringLiteral("_240") + extension;
    densities->source320dpi = base + QStringLiteral("_320") + extension;
    return rt::Value(densities);
}

IActionPtr ImageUtils::loadUrl(const rt::Value& source)
{
    auto action = rt::make<Action>();
    if (!source.isPresentString()) {
        faultLater(action, QStringLiteral("No picture address: ") + source.toString());
        return action;
    }
    const QString& text = source.stringValue();
    const QUrl url(text);
    // A Windows drive letter parses as a one-letter scheme: that is a path too.
    if (url.scheme().size() > 1 && isRemote(url.scheme())) {
        auto loader = rt::HttpLoader::create();
        // The listeners hold the loader by raw pointer, since a shared one inside its own listener
        // would form a cycle and keep it alive. They rely on the loader living until its events
        // have been sent, which the local pointer here does not ensure. They are added before
        // load() so that no event is missed.
        loader->addEventListener(QStringLiteral("complete"),
                                 rt::Listener::function([action, loader = loader.get(), text](const rt::EventPtr&) {
                                     decodeLater(action, loader->data(), text);
                                 }));
        // One listener serves both failures; the event type in the text tells them apart.
        const auto failed = rt::Listener::function([action, loader = loader.get(), text](const rt::EventPtr& event) {
            action->dispatchFault(QStringLiteral("%1: %2 (status %3)").arg(text, event->type()).arg(loader->status()));
        });
        loader->addEventListener(QStringLiteral("ioError"), failed);
        loader->addEventListener(QStringLiteral("securityError"), failed);
        rt::HttpRequest request;
        request.url = text;
        loader->load(request);
        return action;
    }
    // A local file: a "file:" address, else the text is the path itself.
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    // A relative path is resolved now, so a change of working directory before the later turn does
    // not matter.
    const QUrl fileUrl = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    rt::Loop::callLater([action, fileUrl] {
        QImageReader reader(fileUrl.toLocalFile());
        answer(action, reader, fileUrl.toString());
    });
    return action;
}

IActionPtr ImageUtils::loadBytes(const QByteArray& bytes)
{
    auto action = rt::make<Action>();
    decodeLater(action, bytes, QStringLiteral("bytes"));
    return action;
}

IActionPtr ImageUtils::loadBytes(const rt::Value& bytes)
{
    // Any value that is not a ByteArray ends in a fault, never in a null action.
    if (const auto array = bytes.as<rt::ByteArray>())
        return loadBytes(array->data());
    auto action = rt::make<Action>();
    faultLater(action, QStringLiteral("No picture bytes: ") + bytes.toString());
    return action;
}

tk::BitmapDataPtr ImageUtils::getScaledBitmapData(const tk::BitmapDataPtr& source, int sourceWidth, int sourceHeight,
                                                  int targetWidth, int targetHeight, const QRect& grid) const
{
    // The grid's width and height are divisors further down, so neither may be zero.
    if (!source || grid.width() <= 0 || grid.height() <= 0) {
        log().warn(QStringLiteral("getScaledBitmapData: the scale grid {0} x {1} has no area"), grid.width(),
                   grid.height());
        return nullptr;
    }
    auto target = rt::make<tk::BitmapData>(qMax(0, targetWidth), qMax(0, targetHeight), 0x00000000u);
    if (target->image().isNull())
        return target;

    // The source is drawn unscaled from its origin, so the given size has to match its pixels for
    // the right and bottom slices to line up.
    const double w = sourceWidth;
    const double h = sourceHeight;
    const double W = targetWidth;
    const double H = targetHeight;
    const double L = grid.left();
    const double T = grid.top();
    // Computed from left plus width because QRect::right() lies one pixel short of that edge. A
    // source 30 wide with a grid from 10 and 10 wide leaves L = 10 and R = 10.
    const double R = w - (grid.left() + grid.width());
    const double B = h - (grid.top() + grid.height());
    // The middle rows and columns of a target smaller than its margins are empty.
    const double midW = qMax(0.0, W - L - R);
    const double midH = qMax(0.0, H - T - B);
    // Stretch of the middle column; with the sizes above and a target 50 wide, midW is 30 and `a`
    // is 3.
    const double a = midW / grid.width();
    const double d = midH / grid.height();

    // `clip` is in target pixels; a source point x lands at sx * x + tx, and y likewise.
    struct Region {
        QRectF clip;
        double sx, sy, tx, ty;
    };
    // The offset L - L * a keeps the grid's left edge in place: with L = 10 and a = 3 it is -20,
    // so source 10 stays at 10 and source 20 lands at 40, which is W - R. The right column only
    // shifts by W - w, here 20, so source 20 meets it at 40 too. Rows work the same way with T, d
    // and H - h.
    const Region regions[] = {
        {{0, 0, L, T}, 1, 1, 0, 0},
        {{L, 0, midW, T}, a, 1, L - L * a, 0},
        {{W - R, 0, R, T}, 1, 1, W - w, 0},
        {{0, T, L, midH}, 1, d, 0, T - T * d},
        {{L, T, midW, midH}, a, d, L - L * a, T - T * d},
        {{W - R, T, R, midH}, 1, d, W - w, T - T * d},
        {{0, H - B, L, B}, 1, 1, 0, H - h},
        {{L, H - B, midW, B}, a, 1, L - L * a, H - h},
        {{W - R, H - B, R, B}, 1, 1, W - w, H - h},
    };
    QPainter painter(&target->image());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Region& region : regions) {
        // A grid touching the source's edge leaves margins of zero, whose slices are skipped.
        if (region.clip.width() <= 0 || region.clip.height() <= 0)
            continue;
        // Each region starts from an untransformed painter; otherwise its clip would be read under
        // the previous region's transform.
        painter.save();
        painter.setClipRect(region.clip);
        painter.setTransform(QTransform(region.sx, 0, 0, region.sy, region.tx, region.ty));
        // The whole source is drawn each time and the clip keeps the one slice.
        painter.drawImage(QPointF(0, 0), source->image());
        painter.restore();
    }
    return target;
}

} // namespace os::ui::util
