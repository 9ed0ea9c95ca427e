#pragma once

#include "os/ui/control/ImageContentDisplay.h"

namespace os::ui::collaboration::view {

// The chat's picture display: the controls layer's remote picture with a
// local copy, its copies below the chat's user directory (no domain) and
// kept only under a plain file name (FileManager::isPlainPath), so another
// user's `contentURL` cannot name a file elsewhere; such a picture shows
// from the server. Copies are told apart by the remote address they were
// saved from, so a/x.jpg and b/x.jpg each show their own. Without a file
// server no load starts and the picture shows broken. openImageView() opens
// the chat's viewer into the shell's cover layer (the top-level
// application's "coverGroup", read by name), which it empties first.
class ImageContentDisplay : public control::ImageContentDisplay {
    RT_OBJECT
public:
    static inline const QString NO_FILE_SERVER = QStringLiteral("no file server");

    ImageContentDisplay();
    ~ImageContentDisplay() override;

    void setImageSource() override;
    rt::Value defaultSkinClass() const override;

protected:
    QString copyDirectory() const override;
    bool acceptsCopyPath(const QString& path) const override;
    void openViewer(const QString& address) override;
};

using ImageContentDisplayPtr = std::shared_ptr<ImageContentDisplay>;

} // namespace os::ui::collaboration::view
