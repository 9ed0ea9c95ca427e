#pragma once

#include "os/device/extension/NativeExtensionContext.h"

namespace os::device::extension::sns {

// The bridge to the WeChat SDK (extension "os.device.extension.sns", type
// "sns"), reached through its shared instance: app registration, sign-in
// and sharing, each one "wx_" native call answered as a truth value. The
// SDK's replies ("response" with the sign-in's `code`) go out unchanged as
// data events. From its initialisation to its finalisation it hands the
// first argument of every "invoke" of the program (rt::Lifecycle) that has
// one, as text, to handleOpenUrl; the invoke's notifier reaches it weakly.
class SnsContext : public NativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString EXTENSION = QStringLiteral("os.device.extension.sns");
    static inline const QString SNS = QStringLiteral("sns");
    static constexpr int WXSceneSession = 0;
    static constexpr int WXSceneTimeline = 1;
    static constexpr int WXSceneFavorite = 2;

    SnsContext();
    ~SnsContext() override;

    // The shared instance, made on first use.
    static std::shared_ptr<SnsContext> instance();

    void initialize(const rt::Value& data = rt::Value()) override;
    void finalize(const rt::Value& data = rt::Value()) override;

    bool isInstalled();
    bool isSupportApi();
    bool registerApp(const QString& appId, bool flag = false);
    bool unregisterApp();
    bool handleOpenUrl(const QString& address);
    bool sendAuth(const QString& first, const QString& second);
    bool sendText(int scene, const QString& text);
    // The thumbnail (a tk::BitmapData, or none) goes as it is.
    bool sendUrl(int scene, const QString& title, const QString& description, const QString& address,
                 const rt::Value& thumbnail = rt::Value::null());
    bool sendAppUrl(int scene, const QString& title, const QString& description, const QString& address,
                    const rt::Value& thumbnail = rt::Value::null());
    bool sendImage(int scene, const rt::Value& image);
    bool sendImageUrl(int scene, const QString& address);

private:
    void listenToInvokes(bool on);
    void invokeHandler(const rt::EventPtr& event);
};

} // namespace os::device::extension::sns
