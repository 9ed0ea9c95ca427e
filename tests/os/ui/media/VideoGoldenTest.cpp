// A picture the scripted engine pushes, painted by the video display:
// fitted into the display with its proportions kept and centred, compared
// with a golden image in tests/os/ui/golden.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/audio/UiVideoDisplay.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/media/ScriptedMediaEngine.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

using VideoGolden = uitest::UiTest;

// The card is 16:9 while the display in the test is 4:3, so a stretched picture would differ from
// a fitted one, and the circle would show it as an ellipse.
QImage testCard()
{
    QImage frame(128, 72, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient sky(0, 0, 0, 72);
    sky.setColorAt(0, QColor(30, 60, 140));
    sky.setColorAt(1, QColor(120, 180, 230));
    painter.fillRect(frame.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QPointF(96, 22), 12, 12);
    painter.setBrush(QColor(40, 120, 60));
    painter.drawRect(0, 52, 128, 20);
    painter.setBrush(Qt::white);
    painter.drawRect(16, 36, 24, 16);
    return frame;
}

TEST_F(VideoGolden, TheDisplayPaintsTheEnginesPictureLetterboxed)
{
    tk::Stage stage(QSizeF(200, 150), 1);
    auto display = rt::make<os::ui::control::audio::UiVideoDisplay>();
    display->setWidth(200);
    display->setHeight(150);
    stage.root()->addChild(display);
    display->setSource(rt::Value("http://tv.example/news.mp4"));
    // The cast to a reference throws std::bad_cast if the player runs on another kind of engine,
    // which ends the test here.
    auto& engine = dynamic_cast<tk::ScriptedMediaEngine&>(*display->mediaPlayer()->engine());
    engine.reportState("playing");
    engine.reportFrame(testCard());

    // Fitting 128x72 into 200x150 takes the smaller of 200/128 = 1.5625 and 150/72 = 2.08, so the
    // picture becomes 200 by 112.5, with 18.75 left free above and 18.75 below.
    const QImage image = stage.renderToImage();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                    QStringLiteral("video_display_frame"));
}

} // namespace
