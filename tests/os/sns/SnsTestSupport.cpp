/*
 * Builds an application in which calls to the messaging SDK end in a recorder and requests to the
 * share services end at the local development server. Set-up maps the Android extension to the
 * recording delegate and only then touches the shared context, because that first use creates the
 * delegate. Tests then publish share targets as application XML, drive the pages in the root
 * navigator, and read back the recorded calls, the top view and the notices.
 */
#include "SnsTestSupport.h"

#include "os/device/extension/sns/SnsContext.h"
#include "os/ui/window/Notice.h"
#include "tk/graphics/BitmapData.h"
#include "tk/navigators/View.h"
#include "tk/popups/PopUpManager.h"

namespace snstest {

// Gives the factory entry made in SetUp a class to create by name, and makes extensionContext
// reachable as a named property.
RT_DEFINE_CLASS(RecordingSnsDelegate, "snstest::RecordingSnsDelegate", b)
{
    b.base<os::device::extension::ExtensionDelegate>().property(
        "extensionContext", &RecordingSnsDelegate::extensionContext, &RecordingSnsDelegate::setExtensionContext);
}

// Records first, then runs the hook, and looks the answer up last, so a hook may still set the
// answer to the very call it is told about. The texts in `calls` and the raw values in `arguments`
// share their index. A name without an answer gives a default value.
rt::Value RecordingSnsDelegate::call(const QString& name, const rt::ValueList& args)
{
    QStringList texts;
    for (const rt::Value& arg : args) {
        // A picture has no useful text of its own, so its size stands for it: 100 by 80 pixels
        // reads "<bitmap 100x80>".
        if (const auto bitmap = arg.as<tk::BitmapData>())
            texts << QStringLiteral("<bitmap %1x%2>").arg(bitmap->image().width()).arg(bitmap->image().height());
        else
            texts << arg.toString();
    }
    calls << name + u'(' + texts.join(u',') + u')';
    arguments.push_back(args);
    if (onCall)
        onCall(name);
    return answers.value(name);
}

void SnsTest::registerClasses()
{
    os::sns::registerSnsClasses();
    // The qualifier is needed: without it the name would find this method and not the function of
    // the runtime.
    rt::registerClasses<RecordingSnsDelegate>();
}

void SnsTest::SetUp()
{
    ServerAppTest::SetUp();
    // The platform is chosen before the context is loaded and used, since the extension replaced
    // below is the one keyed for Android.
    runAs("android");
    loadContext();
    const auto factory = os::kernel::Kernel::objectManager()
                             ->getObject(QStringLiteral("extensionContextFactory"))
                             .as<os::kernel::lang::Factory>();
    // Must come before the first use of SnsContext: the delegate is created then, and a later
    // mapping would not reach it. The assertion after that call confirms that the recorder was
    // really made.
    factory->types().set(QStringLiteral("os.device.extension.sns.android"),
                         rt::Value(QStringLiteral("snstest.RecordingSnsDelegate")));
    os::device::extension::sns::SnsContext::instance();
    ASSERT_NE(RecordingSnsDelegate::last(), nullptr);
    model->setProfile(os::kernel::core::Core::MOBILE);
    navigator = rt::make<os::ui::mvc::Navigator>();
    navigator->setPercentWidth(100);
    navigator->setPercentHeight(100);
    application->addElement(navigator);
    // Registers the navigator under the name by which sign-in pages find the place to open.
    controller->setView(rt::Value(os::ui::mvc::ApplicationController::APPLICATION), rt::toValue(navigator));
    using os::sns::util::SnsSettings;
    // All four services share one base address, so the development server tells them apart by
    // path.
    for (const QString& key : {SnsSettings::SINA_TOKEN_BASE, SnsSettings::SINA_API_BASE, SnsSettings::WECHAT_TOKEN_BASE,
                               SnsSettings::TENCENT_BASE})
        setting(key, server.baseUrl());
    setting(SnsSettings::CLIENT_IP, QStringLiteral("10.1.2.3"));
    frame();
}

void SnsTest::TearDown()
{
    // Lets go of the navigator before the base takes down the application that contains it.
    navigator.reset();
    ServerAppTest::TearDown();
}

// The elements go into the XML as they are given, so they must be well formed and already escaped.
void SnsTest::publishTargets(const QString& oauthElements)
{
    publish(QStringLiteral("<application name=\"vesk\"><oauthes>") + oauthElements +
            QStringLiteral("</oauthes></application>"));
}

void SnsTest::publishSampleTargets()
{
    // The one argument fills every "%1" in the text, so icons, authorise page and redirect all lie
    // on the development server. The two WeChat targets share one key and secret and differ in
    // name, label and icon.
    const QString base = server.baseUrl();
    publishTargets(QStringLiteral("<oauth name=\"sinaWeibo\" label=\"新浪微博\" icon=\"%1/share/sina.png\" "
                                  "appKey=\"k1\" appSecret=\"s3cret\" authorizeURL=\"%1/oauth2/authorize\" "
                                  "redirectURL=\"%1/share/back.html\" oauthMethod=\"web\" share=\"true\"/>"
                                  "<oauth name=\"wechat-timeline\" label=\"朋友圈\" "
                                  "icon=\"%1/share/wechat-timeline.png\" appKey=\"wx1\" appSecret=\"wxs\" "
                                  "oauthMethod=\"native\" share=\"true\"/>"
                                  "<oauth name=\"wechat-session\" label=\"微信好友\" "
                                  "icon=\"%1/share/wechat-session.png\" appKey=\"wx1\" appSecret=\"wxs\" "
                                  "oauthMethod=\"native\" share=\"true\"/>")
                       .arg(base));
}

rt::ObjectPtr SnsTest::topView() const
{
    // An empty navigator has no top view and gives null; otherwise the active view is returned as
    // a plain object.
    const int n = navigator->length();
    return n ? std::dynamic_pointer_cast<rt::Object>(navigator->activeView()) : nullptr;
}

// Alerts and other pop-ups on the screen are passed over; the messages come in the pop-up
// manager's order.
QStringList SnsTest::noticeMessages() const
{
    QStringList messages;
    for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
        if (const auto notice = std::dynamic_pointer_cast<os::ui::window::Notice>(popUp))
            messages << notice->message();
    return messages;
}

void SnsTest::clearPopUps()
{
    for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
        tk::PopUpManager::getInstance().removePopUp(popUp);
}

} // namespace snstest
