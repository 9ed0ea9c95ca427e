/*
 * Supplies a fixture that stands up a small application without a real device, plus the helpers
 * that drive it. SetUp points storage at the temporary folder before it creates the controller,
 * then attaches the navigator to the application and registers it as the controller's target view.
 * Tests act through press, release and tap, and frame() carries the consequences through layout
 * and the clock. The media double and picture() both write into the "device" subfolder, so
 * recordings and pictures can be looked up with stored().
 */
#pragma once

// The chat bar's surroundings: a 360 × 640 stage holding the top-level
// application (toasts) and the root navigator (the file picker), the
// signed-in user "demo" of the application "vesk" with storage in a
// temporary folder, the test clock, and a media manager whose camera,
// gallery and microphone the test drives.
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/window/Notice.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/File.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/popups/PopUpManager.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace test::chatbar {

// Camera and gallery requests are counted and answered by the test; the
// microphone writes a small WAV file and hands it over inside
// stopMicrophone(), as a device does.
class MediaDouble : public os::ui::media::MediaManager {
public:
    explicit MediaDouble(QString folder) : m_folder(std::move(folder)) {}
    void launchCamera(const QString& type) override
    {
        // Takes a token as a request does; the test answers later through deliver(), which passes
        // whichever token the test gives it, an outdated one included.
        nextRequestToken();
        cameras << type;
    }
    void browseGallery() override
    {
        nextRequestToken();
        ++galleries;
    }
    void startMicrophone() override
    {
        ++starts;
        microphoneOn = true;
    }
    void stopMicrophone() override
    {
        // Stopping while nothing records writes no file and sends no event, so a stray stop cannot
        // produce a clip.
        if (!microphoneOn)
            return;
        // Cleared before the event goes out, so a listener that stops the microphone again returns
        // early instead of recording a second clip.
        microphoneOn = false;
        // The counter rises before it is used, so the first clip is SND1.wav and the second
        // SND2.wav.
        lastClip = rt::File::create(m_folder + QStringLiteral("/SND%1.wav").arg(++clips));
        // Four bytes of signature and 40 of filler make a file of 44 bytes.
        lastClip->write(QByteArray("RIFF") + QByteArray(40, 'w'));
        dispatchEvent(rt::make<os::kernel::event::ActionEvent>(MICROPHONE_COMPLETE, rt::Value(lastClip)));
    }
    void deliver(const QString& type, const rt::FilePtr& file, int token)
    {
        dispatchEvent(rt::make<os::kernel::event::ActionEvent>(type, rt::Value(file), rt::Value(token)));
    }

    QStringList cameras;
    int galleries = 0;
    int starts = 0;
    int clips = 0;
    bool microphoneOn = false;
    rt::FilePtr lastClip;

private:
    QString m_folder;
};

struct ChatBarTest : uitest::UiTest {
    // Members are destroyed in reverse order, so the clock and the temporary folder outlive the
    // controller, the stage and the media double declared after them.
    rt::TestClock clock;
    QTemporaryDir storage;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::Application> application;
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();
    std::shared_ptr<MediaDouble> media;

    void SetUp() override
    {
        UiTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        // MediaDouble and picture() write here, so the folder has to exist before either is used.
        QDir(storage.path()).mkpath(QStringLiteral("device"));
        media = rt::make<MediaDouble>(storage.path() + QStringLiteral("/device"));
        controller = rt::make<os::ui::mvc::ApplicationController>(
            rt::Value::null(), rt::toValue(rt::make<os::ui::application::ApplicationModel>()));
        controller->setName(QStringLiteral("vesk"));
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("demo")}})));
        stage->setStageSize(360, 640);
        application = rt::make<tk::Application>();
        application->setPercentWidth(100);
        application->setPercentHeight(100);
        stage->addChild(application);
        navigator->setPercentWidth(100);
        navigator->setPercentHeight(100);
        application->addElement(navigator);
        // The view is registered under the name that the next line selects as the target, so the
        // two names must match.
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
        frame();
    }
    void TearDown() override
    {
        // The pop-up manager is shared by the whole process; a pop-up left open would still be
        // there for the next test.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        application.reset();
        controller.reset();
        // The storage directory is static, while the temporary folder disappears with this
        // fixture.
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    void frame()
    {
        // The first pass settles pending layout, the clock then moves by one frame interval, and
        // the second pass lays out what that frame changed.
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        tk::LayoutManager::getInstance().validateNow();
    }
    void press(const tk::DisplayObject& object)
    {
        // Half the width and height in the object's own coordinates, so an object of 100 by 40 is
        // hit at (50, 20) from its corner wherever it sits on the stage.
        const QPointF centre = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        stage->mouseDown(centre.x(), centre.y());
    }
    void release(const tk::DisplayObject& object)
    {
        // Worked out afresh rather than remembered from press(), so an object that moved in
        // between is released at its new centre.
        const QPointF centre = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        stage->mouseUp(centre.x(), centre.y());
    }
    void tap(const tk::DisplayObject& object)
    {
        // No time passes on the test clock between press and release, so this cannot count as a
        // long press.
        press(object);
        release(object);
        frame();
    }
    // A picture as the camera or the gallery leaves it.
    rt::FilePtr picture(const QString& name) const
    {
        // The JPEG is encoded in memory and then written through rt::File; the format stays JPEG
        // whatever extension the name has.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        const rt::FilePtr file = rt::File::create(storage.path() + QStringLiteral("/device/") + name);
        file->write(bytes);
        return file;
    }
    // The path is relative to the storage folder, so the first recording is "device/SND1.wav".
    bool stored(const QString& path) const { return QFile::exists(storage.path() + u'/' + path); }
    static QStringList notices()
    {
        QStringList messages;
        // Pop-ups of other kinds are skipped, and messages keep the order in which the manager
        // lists the pop-ups.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            if (const auto notice = std::dynamic_pointer_cast<os::ui::window::Notice>(popUp))
                messages << notice->message();
        return messages;
    }
};

} // namespace test::chatbar
