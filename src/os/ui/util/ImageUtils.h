#pragma once

#include "os/kernel/action/IAction.h"
#include "rt/core/Object.h"
#include "tk/graphics/BitmapData.h"

#include <QByteArray>
#include <QRect>

namespace os::ui::util {

// Pictures for skins and screens: names by screen density, pictures loaded
// from an address or from bytes, and nine-slice scaling.
//
// A load answers through an action that is never run: its "result" carries
// the picture (a tk::BitmapData) as the action's result, on a later turn; a
// listener added after the answer is called at once. A missing file, an
// address that cannot be read and data that is no picture all end in a
// "fault" whose value is a text saying why.
class ImageUtils : public rt::Object {
    RT_OBJECT
public:
    ImageUtils();
    ~ImageUtils() override;

    // With `multiDPI` and a text source, a density-keyed source of the names
    // with "_160", "_240" and "_320" before the last dot of the whole text (at
    // the end without one); otherwise `source` itself.
    static rt::Value getSource(const rt::Value& source, bool multiDPI = false);

    // `source` is an address text: "http:", "https:" and "app:" go through the
    // HTTP loader, a "file:" address or a path is read from the disk. Any
    // other source faults.
    static kernel::action::IActionPtr loadUrl(const rt::Value& source);
    // The encoded bytes of a picture (a QByteArray or an rt ByteArray value).
    static kernel::action::IActionPtr loadBytes(const QByteArray& bytes);
    static kernel::action::IActionPtr loadBytes(const rt::Value& bytes);

    // `source` (of `sourceWidth` x `sourceHeight`) drawn to a new picture of the
    // target size: the corners outside `grid` keep their size, the edges stretch
    // along themselves and the middle both ways. Null (and a log line) for a
    // grid without width or height. Where the target is smaller than the
    // margins, the middle rows and columns are empty and the corners overlap.
    tk::BitmapDataPtr getScaledBitmapData(const tk::BitmapDataPtr& source, int sourceWidth, int sourceHeight,
                                          int targetWidth, int targetHeight, const QRect& grid) const;
};

using ImageUtilsPtr = std::shared_ptr<ImageUtils>;

} // namespace os::ui::util
