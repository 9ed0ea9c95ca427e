#pragma once

#include "tk/skins/SkinnableComponent.h"

#include <QImage>

namespace tk {

class BitmapImage;

// A picture control: its skin's "imageDisplay" part (a BitmapImage) shows
// `source` under `fillMode` ("scale", "clip", "repeat") and `smooth`.
// A source that can be read at once (a path, an embedded or packaged asset,
// a file URL, the bytes of a picture) is ready at the next commit; a source
// that loadsLater() names (a remote address) stays "loading" until a loader
// hands the picture to setImage(), or its failure to failLoad().
//
// Skin states: "uninitialized" (no source), "loading", "ready", "invalid"
// (the source names nothing readable) and "disabled". "complete" is
// dispatched when a picture is shown, "ioError" when a source is unreadable.
class Image : public SkinnableComponent {
    RT_OBJECT
public:
    Image();
    ~Image() override;

    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    // The picture a loader fetched for a remote source.
    void setImage(const QImage& image);
    // The loader could not fetch the source: the image goes "invalid" and
    // dispatches "ioError" with the text.
    void failLoad(const QString& text);
    const QString& fillMode() const { return m_fillMode; }
    void setFillMode(const QString& mode);
    bool smooth() const { return m_smooth; }
    void setSmooth(bool smooth);
    // BitmapImage's: "stretch" (the default) or "letterbox".
    const QString& scaleMode() const { return m_scaleMode; }
    void setScaleMode(const QString& mode);

    // The picture shown (null until one is ready) and its size in stage units.
    QImage bitmapData() const;
    double sourceWidth() const;
    double sourceHeight() const;

    // "uninitialized", "loading", "ready" or "invalid".
    const QString& status() const { return m_status; }

    QString getCurrentSkinState() const override;

protected:
    // Sources that a loader fills in: the image waits in "loading" for them.
    virtual bool loadsLater(const rt::Value& source) const;
    // After every real change of `source`, however often it changed before
    // the next commit (null, then the same address again, asks for a new load).
    virtual void sourceReplaced() {}

    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    std::shared_ptr<BitmapImage> display() const;
    void setStatus(const QString& status);

    rt::Value m_source;
    QImage m_loadedImage;
    QString m_failure;
    QString m_fillMode;
    bool m_smooth = false;
    QString m_scaleMode = QStringLiteral("stretch");
    bool m_sourceChanged = false;
    bool m_imageGiven = false;
    QString m_status = QStringLiteral("uninitialized");
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace tk
