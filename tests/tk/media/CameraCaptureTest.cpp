// The capture screen's own behaviour, which needs no camera: its buttons,
// their labels, and the way out.

#include "tk/media/CameraCapture.h"

#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(CameraCaptureTest, ShowsItsButtonsAndCancelsOnce)
{
    tk::Stage stage(QSizeF(360, 640), 1);
    QStringList heard;
    tk::CameraCapture capture(
        {[&](const QString& type, const QByteArray&, const QString&) { heard << "taken " + type; },
         [&](const QString&) { heard << QStringLiteral("failed"); }, [&] { heard << QStringLiteral("cancelled"); }});
    capture.open(stage.root().get(), tk::CameraCapture::VIDEO);
    ASSERT_TRUE(capture.screen());
    EXPECT_EQ(capture.shootButton()->text(), tk::CameraCapture::RECORD);
    EXPECT_EQ(capture.screen()->findChildren<QPushButton*>().size(), 2);
    if (!heard.isEmpty()) {
        // Without a camera the screen may fail at once; it is closed then.
        EXPECT_EQ(heard, QStringList{"failed"});
        EXPECT_FALSE(capture.isOpen());
        return;
    }
    EXPECT_TRUE(capture.isOpen());
    capture.cancel();
    capture.cancel();
    EXPECT_EQ(heard, QStringList{"cancelled"});
    EXPECT_FALSE(capture.isOpen());
}

} // namespace
