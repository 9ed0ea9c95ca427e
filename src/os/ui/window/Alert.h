#pragma once

#include "tk/popups/Alert.h"

namespace os::ui::window {

// The app's message box and question: the toolkit's alert with the app's
// sizes, the theme's "alert" style and its own default skin. Everything goes
// through show(), which builds, sizes, styles and pops up one alert; the
// pop-up layer keeps it alive until one of its buttons closes it, and then
// its "close" CloseEvent carries that button's flag as `detail` (YES 1,
// NO 2, OK 4, CANCEL 8; NONMODAL in the flags makes it non-modal). The
// button captions and size are the toolkit alert's shared values.
class Alert : public tk::Alert {
    RT_OBJECT
public:
    // Given to every new alert, each only when greater than 0 (a record of
    // its own, as a static named `width` would hide the alert's width()).
    struct Sizes {
        double width;
        double height;
        double minWidth;
        double minHeight;
    };
    static inline Sizes sizes{280, 0, 0, 100};

    Alert();
    ~Alert() override;

    // A null parent is the top-level application. The module context is the
    // one given, else the parent's, else the application's. The theme's
    // style "alert" is copied onto the properties the alert has, after the
    // sizes and before the buttons, texts and icon. Once its creation
    // completes the alert takes its explicit (else measured) size and is
    // centred over the parent. Without a parent and an application the alert
    // is returned unshown and an error is logged.
    static std::shared_ptr<Alert> show(const QString& message = {}, const QString& title = {}, std::uint32_t flags = OK,
                                       const tk::DisplayObjectPtr& parent = nullptr,
                                       const rt::Listener& closeHandler = {}, const rt::Value& iconClass = {},
                                       std::uint32_t defaultButtonFlag = YES, const rt::Value& moduleFactory = {});

    // Sets the default skin as the "skinClass" style unless one is named.
    virtual void postConstruct();
    virtual void preDestroy() {}

protected:
    virtual rt::Value defaultSkinClass() const;
    void resourcesChanged() override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
};

using AlertPtr = std::shared_ptr<Alert>;

} // namespace os::ui::window
