#pragma once

#include "os/ui/control/Image.h"

#include <cstdint>

namespace tk {
class BusyIndicator;
}

namespace os::ui::control {

// A picture kept on the file server, shown with an optional local copy in
// the user's private storage: later displays read the copy instead of the
// network. Callers set the properties, then call setImageSource().
//
// The remote address is `fileServerURL` (empty, the default: the
// application model's upload server) + "/" + `remoteURI`. With a `localURI`
// the copy's storage path (`localFilePath`) is (`userDirectory`, else the
// user directory) + `localURI` + "/" + the last segment of `remoteURI`,
// without its leading "/". A copy is shown only when the file store records
// it as saved from this very address (two pictures of one name would
// otherwise show each other); otherwise the remote picture shows and its
// bytes are fetched beside it and written as the copy. A path the storage
// refuses keeps no copy. A copy that fails to load falls back to the
// remote address once.
//
// When the picture has loaded, the size rule (image1_completeHandler) makes
// the component `imagePortraitWidth` by `imagePortraitHeight` for a picture
// wider than tall, else `imageLandWidth` by `imageLandHeight`, and hides
// the skin's busy indicator. A failure with a local folder hides it too;
// without one the skin just shows "invalid". A press dims the component to
// half opacity until release or the pointer leaves. openImageView() opens
// the picture full screen (ImageView).
//
// The byte load holds the component weakly: one dropped meanwhile is not
// answered, though the copy is still written.
class ImageContentDisplay : public Image {
    RT_OBJECT
public:
    ImageContentDisplay();
    ~ImageContentDisplay() override;

    const QString& fileServerURL() const { return m_fileServerURL; }
    void setFileServerURL(const QString& url);
    const QString& remoteURI() const { return m_remoteURI; }
    void setRemoteURI(const QString& uri);
    const QString& localURI() const { return m_localURI; }
    void setLocalURI(const QString& uri);
    const rt::Value& userDirectory() const { return m_userDirectory; }
    void setUserDirectory(const rt::Value& directory);
    int imagePortraitWidth() const { return m_imagePortraitWidth; }
    void setImagePortraitWidth(int width) { m_imagePortraitWidth = width; }
    int imagePortraitHeight() const { return m_imagePortraitHeight; }
    void setImagePortraitHeight(int height) { m_imagePortraitHeight = height; }
    int imageLandWidth() const { return m_imageLandWidth; }
    void setImageLandWidth(int width) { m_imageLandWidth = width; }
    int imageLandHeight() const { return m_imageLandHeight; }
    void setImageLandHeight(int height) { m_imageLandHeight = height; }
    bool localFileSaved() const { return m_localFileSaved; }
    void setLocalFileSaved(bool saved);
    // Worked out by the last setImageSource (or openImageView of a copy).
    const QString& localFilePath() const { return m_localFilePath; }

    // The copy's storage path and the remote address, from the current properties.
    QString localCopyPath() const;
    QString remoteURL() const;

    // The skin's busy indicator, when it has one.
    std::shared_ptr<tk::BusyIndicator> busyIndicator() const;

    virtual void setImageSource();
    void openImageView();

    rt::Value defaultSkinClass() const override;

protected:
    // What a display of another kind does differently: the folder its copies
    // lie below (a storage path with its leading "/"), whether a copy's
    // storage path may be used at all, and the viewer it opens on an address.
    virtual QString copyDirectory() const;
    virtual bool acceptsCopyPath(const QString& /*path*/) const { return true; }
    virtual void openViewer(const QString& address);

    virtual void image1_completeHandler(const rt::EventPtr& event);
    virtual void image1_ioErrorHandler(const rt::EventPtr& event);
    void hideBusyIndicator();

private:
    void saveCopy(std::uint64_t generation, const QString& path, const QString& remote, const QByteArray& bytes);
    void copyFailed(std::uint64_t generation);
    void pressed(const rt::EventPtr& event);
    void released(const rt::EventPtr& event);

    QString m_fileServerURL;
    QString m_remoteURI;
    QString m_localURI;
    rt::Value m_userDirectory;
    int m_imagePortraitWidth = 160;
    int m_imagePortraitHeight = 120;
    int m_imageLandWidth = 70;
    int m_imageLandHeight = 120;
    bool m_localFileSaved = false;
    QString m_localFilePath;
    // setImageSource calls so far: a byte load answers only the latest.
    std::uint64_t m_shown = 0;
};

using ImageContentDisplayPtr = std::shared_ptr<ImageContentDisplay>;

} // namespace os::ui::control
