// The full-screen picture and the crop editor: the view's deferred load,
// toast and tap to close; the editor's load rule, pinch bounds, the drag
// that goes on over the whole stage, the snap-back and the crop's pixels.

#include "os/ui/control/ImageView.h"

#include "devserver/EventLoopWait.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/ImageEditView.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/File.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/primitives/Rect.h"

#include <QTemporaryDir>
#include <QUrl>

using os::ui::control::ImageEditView;
using os::ui::control::ImageView;

namespace {

void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

struct ImageViewTest : uitest::UiTest {
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();
    QTemporaryDir dir;

    void SetUp() override
    {
        UiTest::SetUp();
        controller = rt::make<os::ui::mvc::ApplicationController>(
            rt::Value::null(), rt::toValue(rt::make<os::ui::application::ApplicationModel>()));
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
    }
    void TearDown() override
    {
        controller.reset();
        UiTest::TearDown();
    }
    // A picture file of that size, its left half red and its right half blue.
    QString picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x)
                image.setPixel(x, y, 0xFFFF0000);
        const QString path = dir.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        image.save(path);
        return QUrl::fromLocalFile(path).toString();
    }
    std::shared_ptr<ImageView> open(const QString& url)
    {
        auto view = rt::make<ImageView>();
        view->setImageItem(rt::Value(rt::PlainObject::create({{QStringLiteral("url"), rt::Value(url)}})));
        os::ui::Surface::viewManager()->open(rt::toValue(view), rt::Value(os::ui::mvc::ViewManager::APPLICATION));
        return view;
    }
};

TEST_F(ImageViewTest, TheViewLoadsATurnAfterItsCreationAndATapClosesIt)
{
    const QString url = picture(40, 30);
    const auto view = open(url);
    validate();
    EXPECT_EQ(navigator->selectedView().as<ImageView>(), view);
    EXPECT_TRUE(view->img()->source().isNullish()) << "not yet: a turn after the creation";
    EXPECT_TRUE(view->busyIndicator()->visible());
    ASSERT_TRUE(devservertest::waitUntil([&] {
        validate();
        return view->img()->status() == QStringLiteral("ready");
    }));
    EXPECT_EQ(view->img()->source().toString(), url);
    EXPECT_FALSE(view->busyIndicator()->visible());
    EXPECT_EQ(QSizeF(view->width(), view->height()), QSizeF(360, 640));

    stage->mouseDown(180, 320);
    stage->mouseUp(180, 320);
    validate();
    EXPECT_NE(navigator->selectedView().as<ImageView>(), view);
}

TEST_F(ImageViewTest, APictureThatCannotLoadHidesTheBusyIndicatorAndShowsTheToast)
{
    rt::LogCapture log;
    const auto view = open(QStringLiteral("http://127.0.0.1:9/none.png"));
    ASSERT_TRUE(devservertest::waitUntil([&] {
        validate();
        return view->img()->status() == QStringLiteral("invalid");
    }));
    EXPECT_FALSE(view->busyIndicator()->visible());
    EXPECT_TRUE(log.contains(ImageView::LOAD_FAILED));
    EXPECT_EQ(navigator->selectedView().as<ImageView>(), view) << "it stays until tapped";
}

// An editor 300 wide and `height` high on the stage.
struct Editor {
    std::shared_ptr<tk::Group> holder = rt::make<tk::Group>();
    std::shared_ptr<ImageEditView> editor = rt::make<ImageEditView>();
    std::shared_ptr<os::ui::control::Image> img() const { return editor->img(); }

    Editor(tk::DisplayObjectContainer& on, double height)
    {
        holder->setWidth(300);
        holder->setHeight(height);
        holder->addElement(editor);
        on.addChild(holder);
    }
    bool load(const QString& url)
    {
        editor->setSource(rt::Value(url));
        return devservertest::waitUntil([&] {
            validate();
            return editor->img()->status() == QStringLiteral("ready");
        });
    }
    QRectF crop() const
    {
        const auto& r = editor->copyRateDisplay();
        return {r->x(), r->y(), r->width(), r->height()};
    }
    QRectF shown() const
    {
        const auto& i = editor->img();
        return {i->x(), i->y(), i->width() * i->scaleX(), i->height() * i->scaleY()};
    }
};

TEST_F(ImageViewTest, ALoadedPictureCoversTheSquareCropWithItsProportionsKept)
{
    const struct {
        int w, h;
        int rate;
        QSizeF laidOut;
    } cases[] = {
        {400, 300, 1, {400, 300}}, {300, 400, 1, {300, 400}}, {1600, 900, 2, {533.3333, 300}},
        {100, 300, 0, {300, 900}}, {300, 200, 2, {450, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w * 1000 + c.h);
        Editor e(*stage, 500);
        ASSERT_TRUE(e.load(picture(c.w, c.h)));
        EXPECT_EQ(e.editor->rate(), c.rate);
        EXPECT_NEAR(e.img()->width(), c.laidOut.width(), 0.001);
        EXPECT_NEAR(e.img()->height(), c.laidOut.height(), 0.001);
        EXPECT_EQ(e.img()->scaleX(), 1.1);
        EXPECT_EQ(e.img()->scaleY(), 1.1);
        EXPECT_EQ(e.crop(), QRectF(0, 100, 300, 300));
        EXPECT_TRUE(e.shown().contains(e.crop())) << "the picture starts over the whole crop";
        EXPECT_NEAR(e.shown().center().x(), 150, 0.001);
        EXPECT_NEAR(e.shown().center().y(), 250, 0.001);
        EXPECT_FALSE(e.editor->mouseChildren());
        EXPECT_TRUE(e.editor->clipAndEnableScrolling());
        stage->removeChild(e.holder);
    }
    // A file entry is shown by its address.
    Editor e(*stage, 500);
    const auto file = rt::File::create(QUrl(picture(30, 60)).toLocalFile());
    e.editor->setSource(rt::Value(file));
    ASSERT_TRUE(devservertest::waitUntil([&] {
        validate();
        return e.img()->status() == QStringLiteral("ready");
    }));
    EXPECT_EQ(e.img()->source().toString(), file->url());
    EXPECT_EQ(QSizeF(e.img()->width(), e.img()->height()), QSizeF(300, 600));
}

TEST_F(ImageViewTest, APinchScalesAboutTheCentreWithinTheBoundsAndTheNextStepBringsItBack)
{
    Editor e(*stage, 500);
    ASSERT_TRUE(e.load(picture(400, 300)));
    int heardAbove = 0;
    e.holder->addEventListener(tk::TransformGestureEvent::GESTURE_ZOOM,
                               rt::Listener::function([&](const rt::EventPtr&) { ++heardAbove; }));
    const auto pinch = [&](double factor) { stage->zoomGesture(150, 250, factor, factor); };

    e.img()->setScaleX(1.95);
    e.img()->setScaleY(1.95);
    const QPointF centre = e.shown().center();
    pinch(2.1 / 1.95);
    EXPECT_NEAR(e.img()->scaleX(), 2.1, 1e-9) << "one step may pass the bound";
    EXPECT_NEAR(e.img()->scaleY(), 2.1, 1e-9);
    EXPECT_NEAR(e.shown().center().x(), centre.x(), 1e-9);
    EXPECT_NEAR(e.shown().center().y(), centre.y(), 1e-9);
    EXPECT_EQ(heardAbove, 0) << "a step the editor takes reaches no other listener";
    pinch(1.5);
    EXPECT_EQ(e.img()->scaleX(), 2);
    EXPECT_EQ(e.img()->scaleY(), 2);
    EXPECT_EQ(heardAbove, 1);

    e.img()->setScaleX(1.12);
    e.img()->setScaleY(1.12);
    pinch(0.5);
    EXPECT_NEAR(e.img()->scaleX(), 0.56, 1e-9);
    pinch(0.5);
    EXPECT_EQ(e.img()->scaleX(), 1.1);
    EXPECT_EQ(e.img()->scaleY(), 1.1);
}

TEST_F(ImageViewTest, ADragGoesOnOverTheWholeStageAndItsReleaseSnapsThePictureBack)
{
    Editor e(*stage, 500);
    ASSERT_TRUE(e.load(picture(400, 300)));
    // 440 by 330 shown over the crop 0,100 300x300 of an editor 300x500.
    e.img()->move(-70, 85);
    stage->mouseDown(100, 200);
    EXPECT_EQ(e.editor->clickOffset(), QPointF(100, 200));
    stage->mouseMove(340, 600, true); // outside the editor
    EXPECT_EQ(QPointF(e.img()->x(), e.img()->y()), QPointF(170, 485));
    EXPECT_EQ(e.editor->clickOffset(), QPointF(340, 600));
    stage->mouseUp(340, 600);
    EXPECT_EQ(QPointF(e.img()->x(), e.img()->y()), QPointF(0, 100)) << "top below the crop's and left edge right";
    stage->mouseMove(10, 10, false);
    EXPECT_EQ(QPointF(e.img()->x(), e.img()->y()), QPointF(0, 100)) << "the stage listens no longer";

    struct Case {
        double scale;
        QPointF at;
        QPointF after;
    };
    for (const Case& c : {
             Case{1.1, {-200, -50}, {-140, 70}},  // short at the bottom and right: aligned to them
             Case{1.1, {-50, 80}, {-50, 70}},     // the right reaches; |y| rule aligns the bottom
             Case{2, {-100, -100}, {-100, -100}}, // covering: stays
             Case{2, {-600, -300}, {-500, -200}},
         }) {
        e.img()->setScaleX(c.scale);
        e.img()->setScaleY(c.scale);
        e.img()->move(c.at.x(), c.at.y());
        stage->mouseDown(150, 250);
        stage->mouseUp(150, 250);
        EXPECT_EQ(QPointF(e.img()->x(), e.img()->y()), c.after) << c.at.x() << "," << c.at.y() << " at " << c.scale;
    }
}

TEST_F(ImageViewTest, TheCropIsWhiteWhereThePictureLeavesItAndWhereItLeavesTheEditor)
{
    const auto pixel = [](const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
    {
        Editor e(*stage, 500);
        ASSERT_TRUE(e.load(picture(400, 300)));
        e.img()->setScaleX(1);
        e.img()->setScaleY(1);
        e.img()->move(150, 100); // the picture covers the right half of the crop
        validate();
        const QImage crop = QImage::fromData(e.editor->getImageData(), "PNG");
        ASSERT_EQ(crop.size(), QSize(300, 300));
        EXPECT_TRUE(crop.hasAlphaChannel());
        EXPECT_EQ(pixel(crop, 75, 150), 0xFFFFFFu);
        EXPECT_EQ(pixel(crop, 200, 150), 0xFF0000u) << "the picture's red left half";
        stage->removeChild(e.holder);
    }
    // A crop taller than the editor: its rows outside the editor stay white.
    Editor e(*stage, 200);
    ASSERT_TRUE(e.load(picture(400, 300)));
    EXPECT_EQ(e.crop(), QRectF(0, -50, 300, 300));
    e.img()->move(-200, -10);
    validate();
    const QImage crop = QImage::fromData(e.editor->getImageData(), "PNG");
    ASSERT_EQ(crop.size(), QSize(300, 300));
    EXPECT_EQ(pixel(crop, 150, 20), 0xFFFFFFu) << "above the editor";
    EXPECT_EQ(pixel(crop, 150, 150), 0x0000FFu);
    EXPECT_EQ(pixel(crop, 150, 280), 0xFFFFFFu) << "below the editor";
}

TEST_F(ImageViewTest, TheCropEditorLooksLikeThisAfterADrag)
{
    tk::Stage shown(QSizeF(300, 400), 1);
    Editor e(*shown.root(), 400);
    ASSERT_TRUE(e.load(picture(400, 300)));
    shown.root()->mouseDown(150, 200);
    shown.root()->mouseMove(100, 230, true);
    validate();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown.renderToImage(),
                                    QStringLiteral("image_edit_view_drag"));
    shown.root()->mouseUp(100, 230);
}

} // namespace
