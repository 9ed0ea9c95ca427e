// The skin helper: styles into insets, strokes and fills, background
// pictures loaded once per address (a pending load shared, a failed one not
// retried, a late answer kept out of the cache), the blurred backdrop one
// frame after a burst of update-completes, the element utilities and the
// skin's `skinnable` property.

#include "os/ui/mvc/view/Skinnable.h"

#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/util/GraphicUtils.h"
#include "rt/log/Log.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/Application.h"
#include "tk/core/Stage.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/Skin.h"

#include <QBuffer>
#include <QTemporaryDir>

using os::ui::mvc::view::Skinnable;

namespace {

// Turns a stroke into text for the tables below, as colour, weight and alpha: "eeeeee 2 1". The
// colour is padded to six hex digits, so 0x00ff00 reads "00ff00". A null stroke gives "none" and
// any other kind "other".
QString stroke(const tk::IStrokePtr& stroke)
{
    const auto solid = std::dynamic_pointer_cast<tk::SolidColorStroke>(stroke);
    if (!solid)
        return stroke ? QStringLiteral("other") : QStringLiteral("none");
    return QStringLiteral("%1 %2 %3").arg(solid->color(), 6, 16, QChar(u'0')).arg(solid->weight()).arg(solid->alpha());
}

// Does the same for fills: "solid 336699 0.5" for a colour with its alpha, "bitmap clip 1" for a
// picture with its fill mode and alpha.
QString fill(const tk::IFillPtr& fill)
{
    if (const auto solid = std::dynamic_pointer_cast<tk::SolidColor>(fill))
        return QStringLiteral("solid %1 %2").arg(solid->color(), 6, 16, QChar(u'0')).arg(solid->alpha());
    if (const auto bitmap = std::dynamic_pointer_cast<tk::BitmapFill>(fill))
        return QStringLiteral("bitmap %1 %2").arg(bitmap->fillMode()).arg(bitmap->alpha());
    return fill ? QStringLiteral("other") : QStringLiteral("none");
}

double number(const rt::Value& constraint)
{
    return constraint.toNumber();
}

// A skin with a decorator, a background and two content groups, redrawn in
// the helper's order; a third part that its state has not made is null.
struct TestSkin : tk::Skin {
    // Children are added from back to front, so the decorator lies behind the background and both
    // lie behind the content.
    TestSkin()
    {
        decorator = rt::make<tk::Rect>();
        background = rt::make<tk::Rect>();
        content = rt::make<tk::Group>();
        side = rt::make<tk::Group>();
        addChild(decorator);
        addChild(background);
        addChild(content);
        addChild(side);
    }
    // The reference is to whichever helper the holder has now; after the holder is given another
    // one, it must be fetched again.
    Skinnable& helper() { return *holder.get(); }
    // The styles must be read first, because the three updates after them use the weights, radius
    // and colours read there. Clearing the graphics drops a backdrop drawn by an earlier blur.
    void redraw(bool withDecorator = true)
    {
        graphics().clear();
        helper().updateStyles();
        helper().updateDecorator(withDecorator ? decorator.get() : nullptr);
        helper().updateBackground(background.get());
        // The null part stands between two real ones, so a helper that stopped at it would leave
        // the side group without its insets.
        helper().updateContent({content.get(), absent.get(), side.get()});
    }
    // As the first member it is built before the parts exist, while they are still null, and it is
    // destroyed after them.
    Skinnable::Holder holder{*this};
    tk::RectPtr decorator;
    tk::RectPtr background;
    tk::GroupPtr content;
    tk::GroupPtr side;
    // Left null on purpose: it plays the part that the current state has not created.
    tk::GroupPtr absent;
};

using SkinnableTest = uitest::UiTest;

// Each row sets styles, redraws, applies a second set, redraws again and compares the parts. The
// insets add up from the outside in: with decorator weight 2 and border weight 3 the background is
// inset by 2 and the content by 2 + 3 = 5.
TEST_F(SkinnableTest, StylesBecomeInsetsStrokesAndFills)
{
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, rt::Value>> styles;
        // Styles of a second redraw, on top of the first.
        std::vector<std::pair<const char*, rt::Value>> then;
        // When false, redraw passes a null decorator, though the skin still has the rectangle.
        bool decoratorPart;
        // The radius expected after both redraws; the decorator's own radius is one more.
        double radius;
        bool decoratorShown;
        const char* decoratorStroke;
        // Equals the decorator's weight, or 0 when the decorator style is off.
        double backgroundInset;
        double contentInset;
        const char* borderStroke;
        const char* fill;
    };
    // An undefined value in the second set means that the style is cleared rather than set.
    const rt::Value unset;
    // A visible decorator or border needs no weight or colour of its own: the decorator falls back
    // to weight 1 and eeeeee, the border to cccccc. The decorator's weight counts towards the
    // insets even when there is no decorator part. A cleared or non-numeric radius leaves the last
    // good one in force, and a picture takes precedence over a colour.
    const Row rows[] = {
        {"no styles", {}, {}, true, 0, false, "none", 0, 0, "none", "none"},
        {"decorator without weight",
         {{"decoratorVisible", true}},
         {},
         true,
         0,
         true,
         "eeeeee 1 1",
         1,
         1,
         "none",
         "none"},
        {"weights 2 and 3",
         {{"decoratorVisible", true}, {"decoratorWeight", 2}, {"borderVisible", true}, {"borderWeight", 3}},
         {},
         true,
         0,
         true,
         "eeeeee 2 1",
         2,
         5,
         "cccccc 3 1",
         "none"},
        {"radius 8 then unset",
         {{"cornerRadius", 8}},
         {{"cornerRadius", unset}},
         true,
         8,
         false,
         "none",
         0,
         0,
         "none",
         "none"},
        {"hidden border whatever its weight",
         {{"borderVisible", false}, {"borderWeight", 7}, {"borderColor", 0xFF0000}},
         {},
         true,
         0,
         false,
         "none",
         0,
         0,
         "none",
         "none"},
        {"decorator style without a decorator part",
         {{"decoratorVisible", true}},
         {},
         false,
         0,
         false,
         "none",
         1,
         1,
         "none",
         "none"},
        {"colour without alpha",
         {{"backgroundColor", 0x336699}},
         {},
         true,
         0,
         false,
         "none",
         0,
         0,
         "none",
         "solid 336699 1"},
        {"colour and alpha text",
         {{"backgroundColor", 0x336699}, {"backgroundAlpha", QStringLiteral("0.5")}},
         {},
         true,
         0,
         false,
         "none",
         0,
         0,
         "none",
         "solid 336699 0.5"},
        {"picture and colour",
         {{"backgroundColor", 0x336699}, {"backgroundImage", rt::Value(rt::make<tk::BitmapData>(4, 4, 0xFF00FF00u))}},
         {},
         true,
         0,
         false,
         "none",
         0,
         0,
         "none",
         "bitmap clip 1"},
        {"not a number keeps the last",
         {{"cornerRadius", 4}},
         {{"cornerRadius", QStringLiteral("wide")}},
         true,
         4,
         false,
         "none",
         0,
         0,
         "none",
         "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh skin for each row is needed because the helper keeps values from one redraw to
        // the next, so a radius of 8 would leak into the following rows.
        auto skin = rt::make<TestSkin>();
        for (const auto& [name, value] : row.styles)
            skin->setStyle(QString::fromLatin1(name), value);
        skin->redraw(row.decoratorPart);
        for (const auto& [name, value] : row.then)
            value.isUndefined() ? skin->clearStyle(QString::fromLatin1(name))
                                : skin->setStyle(QString::fromLatin1(name), value);
        // Rows without a second set are simply redrawn with the same styles, which shows that the
        // insets are computed anew and do not pile up.
        skin->redraw(row.decoratorPart);

        Skinnable& helper = skin->helper();
        EXPECT_EQ(helper.cornerRadius(), row.radius);
        if (row.decoratorPart) {
            EXPECT_EQ(skin->decorator->visible(), row.decoratorShown);
            EXPECT_EQ(skin->decorator->includeInLayout(), row.decoratorShown);
            EXPECT_EQ(stroke(skin->decorator->stroke()), QString::fromLatin1(row.decoratorStroke));
            if (row.decoratorShown) {
                // The extra 1 does not depend on the weight: with radius 0 and weight 2 the
                // decorator's radius is still 1.
                EXPECT_EQ(skin->decorator->radiusX(), row.radius + 1);
                // The decorator sits on the skin's outer edge; only the parts inside it are inset.
                for (const rt::Value& side : {skin->decorator->left(), skin->decorator->right(), skin->decorator->top(),
                                              skin->decorator->bottom()})
                    EXPECT_EQ(number(side), 0);
            }
        } else {
            EXPECT_TRUE(skin->decorator->visible()) << "an absent part is left alone";
        }
        const tk::Rect& background = *skin->background;
        for (const rt::Value& side : {background.left(), background.right(), background.top(), background.bottom()})
            EXPECT_EQ(number(side), row.backgroundInset);
        EXPECT_EQ(background.radiusX(), row.radius);
        EXPECT_EQ(background.radiusY(), row.radius);
        EXPECT_EQ(stroke(background.stroke()), QString::fromLatin1(row.borderStroke));
        EXPECT_EQ(fill(background.fill()), QString::fromLatin1(row.fill));
        for (const tk::GroupPtr& part : {skin->content, skin->side})
            for (const rt::Value& side : {part->left(), part->right(), part->top(), part->bottom()})
                EXPECT_EQ(number(side), row.contentInset);
    }
}

// The base offsets are added to the weights. On the left that is 3 + 1 for the decorator = 4 for
// the background, and 4 + 2 for the border = 6 for the content. The right and bottom have no base,
// which gives 1 for the background and 3 for the content.
TEST_F(SkinnableTest, BaseOffsetsAndOneSideUpdates)
{
    auto skin = rt::make<TestSkin>();
    Skinnable& helper = skin->helper();
    helper.setLeft(3);
    helper.setTop(4);
    skin->setStyle("decoratorVisible", true);
    skin->setStyle("borderVisible", true);
    skin->setStyle("borderWeight", 2);
    // Reading the styles only computes the numbers; no part is touched until one of the update
    // methods is called.
    helper.updateStyles();
    EXPECT_EQ(helper.backgroundLeft(), 4);
    EXPECT_EQ(helper.backgroundTop(), 5);
    EXPECT_EQ(helper.backgroundRight(), 1);
    EXPECT_EQ(helper.contentLeft(), 6);
    EXPECT_EQ(helper.contentBottom(), 3);

    // Each one-side method writes a single constraint, so the other sides remain undefined. Null
    // entries are skipped, and an empty list is accepted too.
    helper.updateContentLeft({skin->content.get(), nullptr});
    helper.updateContentBottom({skin->side.get()});
    EXPECT_EQ(number(skin->content->left()), 6);
    EXPECT_TRUE(skin->content->top().isUndefined());
    EXPECT_EQ(number(skin->side->bottom()), 3);
    EXPECT_TRUE(skin->side->left().isUndefined());
    helper.updateContentTop({});
}

TEST_F(SkinnableTest, PropertiesAnnounceChangesAndTheSkinHoldsItsHelper)
{
    auto skin = rt::make<TestSkin>();
    // The holder hands out the same helper on every call here, and that helper points back to its
    // skin. This shared pointer also keeps the first helper alive after it is replaced below.
    const auto first = skin->holder.get();
    EXPECT_EQ(skin->holder.get(), first);
    EXPECT_EQ(first->skin(), skin.get());

    uitest::EventLog helperEvents(*first, {"propertyChange"});
    first->setCornerRadius(4);
    first->setCornerRadius(4);
    // The background colour is NaN already, so nothing is announced. NaN never equals itself, so a
    // bare comparison would see a change here.
    first->setBackgroundColor(Skinnable::NaN);
    first->setBorderColor(0x123456);
    EXPECT_EQ(helperEvents.lines, QStringList({"propertyChange:cornerRadius", "propertyChange:borderColor"}));

    uitest::EventLog skinEvents(*skin, {"propertyChange"});
    // Setting the helper that is already held is silent; only the exchange for another one
    // announces "skinnable".
    skin->holder.set(first);
    const auto other = rt::make<Skinnable>(skin.get());
    skin->holder.set(other);
    EXPECT_EQ(skin->holder.get(), other);
    EXPECT_EQ(skinEvents.lines, QStringList({"propertyChange:skinnable"}));
}

TEST_F(SkinnableTest, ElementUtilitiesByKind)
{
    auto group = rt::make<tk::Group>();
    group->setExplicitWidth(40);
    group->setExplicitHeight(30);
    // A tk::Group has explicit sizes that serve as its preferred ones, while the bare display
    // object below has only its current width and height.
    Skinnable::setElementPosition(group.get(), 5, 6);
    Skinnable::setElementSize(group.get(), 20, Skinnable::NaN);
    EXPECT_EQ(group->x(), 5);
    EXPECT_EQ(group->y(), 6);
    EXPECT_EQ(group->width(), 20);
    EXPECT_EQ(group->height(), 30) << "NaN stands for the preferred height";
    // Still 40 although the width was just set to 20: sizing an element does not alter what it
    // prefers.
    EXPECT_EQ(Skinnable::getElementPreferredWidth(group.get()), 40);
    EXPECT_EQ(Skinnable::getElementPreferredHeight(group.get()), 30);

    auto plain = rt::make<tk::DisplayObject>();
    Skinnable::setElementPosition(plain.get(), 7, 8);
    Skinnable::setElementSize(plain.get(), 9, 10);
    EXPECT_EQ(plain->x(), 7);
    EXPECT_EQ(plain->y(), 8);
    // With no preferred size to ask for, the current size is the answer.
    EXPECT_EQ(Skinnable::getElementPreferredWidth(plain.get()), plain->width());
    EXPECT_EQ(Skinnable::getElementPreferredHeight(plain.get()), plain->height());
    // A null element is tolerated: positioning does nothing and the preferred width is 0.
    Skinnable::setElementPosition(nullptr, 1, 1);
    EXPECT_EQ(Skinnable::getElementPreferredWidth(nullptr), 0);
}

// The picture has one colour throughout, and PNG is lossless, so a test can identify it by its
// first pixel.
QByteArray png(QColor color)
{
    QImage picture(6, 6, QImage::Format_ARGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Serves "/red.png" and "/blue.png"; anything else is missing. Counts requests per path.
struct Pictures {
    Pictures()
        : server([this](const devserver::HttpServerRequest& request) {
              // Noted before the path is looked at, so requests that end in a 404 are counted as
              // well.
              requests.append(request.path);
              devserver::HttpServerResponse response;
              if (request.path == "/red.png")
                  response.body = png(Qt::red);
              else if (request.path == "/blue.png")
                  response.body = png(Qt::blue);
              else
                  return devserver::HttpServerResponse::text(404, "no such picture");
              response.headers.emplace_back("Content-Type", "image/png");
              return response;
          })
    {
        // Listening begins in the constructor, so the port is known by the time a test builds an
        // address.
        server.listen();
    }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(QString::fromLatin1(path));
    }
    int count(const QByteArray& path) const { return static_cast<int>(requests.count(path)); }
    // Declared before the server, whose handler appends to it, so the list is ready before the
    // server exists and outlives it.
    QList<QByteArray> requests;
    devserver::HttpServer server;
};

// Gives a null image both when the fill is no bitmap fill and when it is one whose picture has not
// arrived.
QImage pictureOf(const tk::Rect& rect)
{
    const auto bitmap = std::dynamic_pointer_cast<tk::BitmapFill>(rect.fill());
    return bitmap ? bitmap->image() : QImage();
}

TEST_F(SkinnableTest, ABackgroundPictureLoadsOncePerAddress)
{
    Pictures pictures;
    auto skin = rt::make<TestSkin>();
    skin->setStyle("backgroundImage", pictures.url("/red.png"));
    skin->redraw();
    EXPECT_TRUE(pictureOf(*skin->background).isNull()) << "the first fill waits for the picture";
    skin->redraw();
    // Keeps the fill made while the load was still pending; the check further down shows that this
    // very object receives the picture once it comes.
    const auto waiting = skin->background->fill();
    ASSERT_TRUE(devservertest::waitUntil([&] { return skin->helper().cachedBitmap() != nullptr; }));
    EXPECT_EQ(pictures.count("/red.png"), 1) << "a pending load serves the next redraw";
    // No redraw took place since the answer, so the fill already on the background was completed
    // in place.
    EXPECT_EQ(pictureOf(*skin->background).pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(std::dynamic_pointer_cast<tk::BitmapFill>(waiting)->image().pixel(0, 0), 0xFFFF0000u);

    for (int i = 0; i < 3; ++i)
        skin->redraw();
    EXPECT_EQ(pictureOf(*skin->background).pixel(0, 0), 0xFFFF0000u) << "from the cache";
    EXPECT_EQ(pictures.count("/red.png"), 1);
}

TEST_F(SkinnableTest, AMissingPictureIsAskedForOnceUntilTheStyleNamesAnother)
{
    Pictures pictures;
    auto skin = rt::make<TestSkin>();
    skin->setStyle("backgroundImage", pictures.url("/gone.png"));
    skin->redraw();
    ASSERT_TRUE(skin->helper().backgroundLoading());
    // The end of loading is awaited rather than a picture, because a failed load never fills the
    // cache.
    ASSERT_TRUE(devservertest::waitUntil([&] { return !skin->helper().backgroundLoading(); }));
    // The failure is remembered for the address, so a redraw does not start a new load; otherwise
    // each redraw of a skin would send another request.
    for (int i = 0; i < 10; ++i) {
        skin->redraw();
        EXPECT_FALSE(skin->helper().backgroundLoading());
    }
    EXPECT_EQ(pictures.count("/gone.png"), 1);
    EXPECT_TRUE(pictureOf(*skin->background).isNull());
    EXPECT_FALSE(skin->helper().cachedBitmap());

    // Another address, then the missing one again: asked for anew.
    skin->setStyle("backgroundImage", pictures.url("/red.png"));
    // This redraw makes the helper forget the failure, as only the current address is remembered.
    // The sequence gone, red, gone therefore sends two requests for the missing picture.
    skin->redraw();
    skin->setStyle("backgroundImage", pictures.url("/gone.png"));
    skin->redraw();
    ASSERT_TRUE(devservertest::waitUntil([&] { return pictures.count("/gone.png") == 2; }));
}

// Two loads overlap here. The cache must follow the address the style names now, not the order in
// which the answers arrive.
TEST_F(SkinnableTest, ALateAnswerForAnAddressNoLongerShownStaysOutOfTheCache)
{
    Pictures pictures;
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("green.png"));
    QImage green(6, 6, QImage::Format_ARGB32);
    green.fill(Qt::green);
    // Without the file on disk the local load could not succeed and the wait below would tell
    // nothing.
    ASSERT_TRUE(green.save(local));

    // The remote picture is asked for first; the local one answers first.
    auto skin = rt::make<TestSkin>();
    skin->setStyle("backgroundImage", pictures.url("/blue.png"));
    skin->redraw();
    skin->setStyle("backgroundImage", local);
    skin->redraw();
    ASSERT_TRUE(devservertest::waitUntil([&] { return skin->helper().cachedBitmap() != nullptr; }));
    EXPECT_EQ(skin->helper().cachedSource(), local);
    // Loading stays true until the superseded remote load has ended too, so after this wait the
    // late answer has had its chance to spoil the cache.
    ASSERT_TRUE(devservertest::waitUntil([&] { return !skin->helper().backgroundLoading(); }));
    EXPECT_EQ(pictures.count("/blue.png"), 1);
    EXPECT_EQ(skin->helper().cachedSource(), local) << "the late remote answer is not cached";
    EXPECT_EQ(skin->helper().cachedBitmap()->image().pixel(0, 0), 0xFF00FF00u);
}

// A backdrop of vertical stripes, 10 pixels wide, black and white.
struct Stripes : tk::UIComponent {
    // Only the black stripes are drawn, at 0, 20, 40 and so on; the 10 pixels between them stay
    // unpainted and show the white behind. A width of 0 draws nothing.
    void updateDisplayList(double width, double height) override
    {
        tk::UIComponent::updateDisplayList(width, height);
        graphics().clear();
        for (int x = 0; x < width; x += 20) {
            graphics().beginFill(0x000000);
            graphics().drawRect(x, 0, 10, height);
            graphics().endFill();
        }
    }
    void paintContent(tk::Canvas& canvas) override
    {
        // Counts captures for a blur as well as ordinary painting, so the tests set it back to 0
        // before the step they measure.
        ++paints;
        tk::UIComponent::paintContent(canvas);
    }
    int paints = 0;
};

// Collects error messages in a list, because a failed blur is reported through the log and does
// not throw at the caller.
struct BlurTest : SkinnableTest {
    void SetUp() override
    {
        SkinnableTest::SetUp();
        previousSink = rt::Log::setSink([this](const rt::LogRecord& record) { logged << record.message; });
        previousLevel = rt::Log::level();
        rt::Log::setLevel(rt::LogLevel::Error);
    }
    // The sink captures this fixture, so the former one has to be put back before the fixture is
    // destroyed; the level is global and would otherwise affect later tests.
    void TearDown() override
    {
        rt::Log::setLevel(previousLevel);
        rt::Log::setSink(previousSink);
        SkinnableTest::TearDown();
    }
    rt::Log::Sink previousSink;
    rt::LogLevel previousLevel = rt::LogLevel::Off;
    QStringList logged;
};

// The skin covers x 20 to 100 and y 20 to 60 of a 120 by 80 stage, over stripes that fill the
// application. The points checked later follow from these numbers.
TEST_F(BlurTest, TheBackdropIsWhatLiesBehindBlurredAndTheViewShowsAgain)
{
    rt::TestClock clock;
    tk::Stage stage(QSizeF(120, 80), 1);
    auto application = rt::make<tk::Application>();
    stage.root()->addChild(application);
    auto stripes = rt::make<Stripes>();
    stripes->setLeft(0);
    stripes->setRight(0);
    stripes->setTop(0);
    stripes->setBottom(0);
    application->addElement(stripes);
    auto skin = rt::make<TestSkin>();
    skin->setStyle("backgroundBlur", true);
    // A red part of the skin that must not show in its own backdrop.
    skin->setStyle("backgroundColor", 0xFF0000);
    // An alpha of 0 keeps the skin's own background from covering the backdrop, so the red
    // rectangle is the only thing that could tint it.
    skin->setStyle("backgroundAlpha", 0.0);
    auto red = rt::make<tk::Rect>();
    red->setFill(rt::make<tk::SolidColor>(0xFF0000));
    red->setWidth(10);
    red->setHeight(10);
    skin->addChild(red);
    skin->move(20, 20);
    skin->setWidth(80);
    skin->setHeight(40);
    application->addElement(skin);
    clock.advance(16);
    skin->redraw();
    // Painting done during the setup must not count towards the blur.
    stripes->paints = 0;

    // The first call marks the blur as due and the other two find it marked already, so a single
    // capture follows.
    for (int i = 0; i < 3; ++i)
        skin->helper().updateCompleteHandler();
    EXPECT_TRUE(skin->helper().blurInvalidated());
    EXPECT_EQ(stripes->paints, 0) << "a frame late";
    clock.advance(32);
    EXPECT_EQ(stripes->paints, 1) << "one blur for the burst";
    EXPECT_FALSE(skin->helper().blurInvalidated());
    // The view is hidden while the content behind it is captured, so that it does not blur itself,
    // and must be visible again afterwards.
    EXPECT_TRUE(skin->visible());
    EXPECT_FALSE(skin->graphics().isEmpty());
    EXPECT_TRUE(logged.isEmpty()) << logged.join(u'\n').toStdString();

    const QImage shown = stage.renderToImage();
    // Inside the skin the stripes are smeared to greys; no red leaked in.
    const QColor middle = tkrender::pixel(shown, 60, 50);
    EXPECT_GT(middle.red(), 40);
    EXPECT_LT(middle.red(), 215);
    // Greys have equal red and blue, so red leaking in from the skin would pull the two apart.
    EXPECT_NEAR(middle.red(), middle.blue(), 2);
    // Outside it they stay sharp.
    EXPECT_EQ(tkrender::pixel(shown, 5, 5), QColor(Qt::black));
    EXPECT_EQ(tkrender::pixel(shown, 15, 5), QColor(Qt::white));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown,
                                    QStringLiteral("skinnable_blur"));

    // Without "backgroundBlur" an update-complete schedules nothing.
    skin->setStyle("backgroundBlur", false);
    skin->redraw();
    // Rendering the stage to an image painted the stripes again, so the count starts over.
    stripes->paints = 0;
    skin->helper().updateCompleteHandler();
    clock.advance(32);
    EXPECT_EQ(stripes->paints, 0);
}

TEST_F(BlurTest, AHiddenViewStaysHiddenAndAnEmptyCaptureIsLogged)
{
    auto container = rt::make<Stripes>();
    container->setActualSize(60, 40);
    auto view = rt::make<tk::Group>();
    view->setActualSize(20, 20);
    container->addChild(view);
    view->setVisible(false);
    os::ui::util::GraphicUtils::blur(*view, container.get());
    // The blur restores the visibility it found; it does not simply switch the view on.
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(view->graphics().isEmpty());

    // This container is never given a size, so there is nothing to capture.
    auto empty = rt::make<Stripes>();
    view->setVisible(true);
    empty->addChild(view);
    os::ui::util::GraphicUtils::blur(*view, empty.get(), 16, 16, 1);
    EXPECT_TRUE(view->visible());
    // The backdrop from the first blur is gone: a failed capture leaves the view without a drawing
    // instead of with an outdated one, and the view is still shown again.
    EXPECT_TRUE(view->graphics().isEmpty());
    // A single entry also proves that the first blur, of the hidden view, logged no error.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith(QStringLiteral("GraphicUtils.blur exception: "))) << logged[0].toStdString();
}

} // namespace
