// The flat form item skin: its parts in the four columns, the six states
// (indicator, help content or error text, tool tip, alpha) as the row's
// `required`, `errorText` and `enabled` set them, the parts made once, and
// the indicator's picture by state.

#include "os/ui/skin/flat/FormItemSkin.h"

#include "os/ui/UiTestSupport.h"
#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/ComponentMessages.h"
#include "tk/controls/FormItem.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QPainter>
#include <QTemporaryDir>

using os::ui::skin::flat::FormItemSkin;

namespace {

// Most tests compare only the source value, so no files of these names are needed. The golden test
// at the end draws the indicator and writes its own pictures.
const QString REQUIRED_SOURCE = QStringLiteral("required.png");
const QString ERROR_SOURCE = QStringLiteral("error.png");

// Tests get a settled row from item(), change the row's properties, settle again and read the
// skin's parts. The state is not set on the skin directly, so each check covers the path from row
// to skin.
class FormItemSkinTest : public uitest::UiTest {
protected:
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        tk::Fonts::registerFonts();
        stage = std::make_unique<tk::Stage>(QSizeF(360, 200), 1);
    }
    // The stage and the rows on it go first, while the base class's set-up is still in place.
    void TearDown() override
    {
        stage.reset();
        uitest::UiTest::TearDown();
    }
    // Gives a settled row as wide as the stage, neither required nor in error. Passing false
    // leaves both indicator styles unset, for tests that need a missing picture or bring their
    // own.
    std::shared_ptr<tk::FormItem> item(bool sources = true)
    {
        auto row = rt::make<tk::FormItem>();
        row->setStyle(QStringLiteral("skinClass"), FormItemSkin::staticClass().value());
        row->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        if (sources) {
            row->setStyle(QStringLiteral("requiredIndicatorSource"), rt::Value(REQUIRED_SOURCE));
            row->setStyle(QStringLiteral("errorIndicatorSource"), rt::Value(ERROR_SOURCE));
        }
        row->setWidth(360);
        stage->root()->addChild(row);
        settle();
        return row;
    }
    static FormItemSkin& skinOf(const tk::FormItem& row) { return dynamic_cast<FormItemSkin&>(*row.skin()); }
    // Layout first, then the callbacks waiting on the clock, so one call is enough between a
    // change and its check.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
};

TEST_F(FormItemSkinTest, PartsSitInTheirColumnsAndTheHostFindsThem)
{
    const auto row = item();
    row->setLabel(QStringLiteral("手机号"));
    settle();
    FormItemSkin& skin = skinOf(*row);
    ASSERT_TRUE(skin.background());
    EXPECT_EQ(skin.getElementAt(0), skin.background()) << "the background is the first child";
    EXPECT_EQ(skin.labelDisplay()->text(), QStringLiteral("手机号"));
    // The host's part lookup and the skin's accessor must give the same object, since the host
    // works on the parts it finds by name.
    EXPECT_EQ(row->partAs<tk::Label>(QStringLiteral("sequenceLabelDisplay")), skin.sequenceLabelDisplay());
    EXPECT_EQ(row->partAs<tk::Group>(QStringLiteral("contentGroup")), skin.contentGroup());
    EXPECT_EQ(row->partAs<tk::Group>(QStringLiteral("helpContentGroup")), skin.helpContentGroup());
    // These constraints name a column or row and an offset from it, so this group starts 12 to the
    // right of where contentCol begins.
    EXPECT_EQ(skin.contentGroup()->left().toString(), QStringLiteral("contentCol:12"));
    EXPECT_EQ(skin.labelDisplay()->left().toString(), QStringLiteral("labelCol:6"));
    // One gap is kept free on each side of the label within its column.
    EXPECT_EQ(skin.labelDisplay()->width(), FormItemSkin::LABEL_WIDTH - 2 * FormItemSkin::GAP);
    EXPECT_EQ(skin.helpContentGroup()->top().toString(), QStringLiteral("row1:6"));
    // The content column takes the width the others leave.
    EXPECT_GT(skin.contentGroup()->width(), 200);
    EXPECT_LT(skin.labelDisplay()->x(), skin.contentGroup()->x());
    EXPECT_EQ(skin.requiredToolTip(), tk::ComponentMessages::getString(QStringLiteral("formItemRequired")));
    EXPECT_NE(skin.requiredToolTip(), QStringLiteral("formItemRequired")) << "a worded text, not its key";
}

TEST_F(FormItemSkinTest, StatesShowTheIndicatorHelpOrErrorTipAndAlpha)
{
    // An error wins over required: with both set, the error picture shows and the tip goes. The
    // tip appears only for required without an error, and alpha depends on `enabled` alone. No
    // case joins an error with a disabled row.
    const struct {
        bool required;
        bool error;
        bool enabled;
        const char* state;
        bool indicator;
        bool errorText;
        const char* source;
        bool tip;
        double alpha;
    } cases[] = {
        {false, false, true, "normal", false, false, "", false, 1},
        {false, false, false, "disabled", false, false, "", false, 0.5},
        {false, true, true, "error", true, true, "error.png", false, 1},
        {true, false, true, "required", true, false, "required.png", true, 1},
        {true, false, false, "requiredAndDisabled", true, false, "required.png", true, 0.5},
        {true, true, true, "requiredAndError", true, true, "error.png", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // A new row for each case, so each state is reached from the normal one and not from the
        // case before. Moves between states are the next test's concern.
        const auto row = item();
        row->setRequired(c.required);
        row->setErrorText(c.error ? QStringLiteral("号码不对") : QString());
        row->setEnabled(c.enabled);
        settle();
        FormItemSkin& skin = skinOf(*row);
        EXPECT_EQ(skin.currentState(), QString::fromUtf8(c.state));
        EXPECT_EQ(skin.alpha(), c.alpha);
        const auto& indicator = skin.indicatorDisplay();
        // An indicator may exist and still be off its group, so its parent is what counts. Never
        // made and taken off both mean not shown.
        EXPECT_EQ(indicator && indicator->parent() == skin.indicatorGroup().get(), c.indicator);
        if (c.indicator) {
            ASSERT_TRUE(indicator);
            EXPECT_EQ(skin.indicatorGroup()->getElementAt(0), indicator);
            EXPECT_EQ(indicator->source().toString(), QString::fromUtf8(c.source));
            EXPECT_EQ(indicator->toolTip(), c.tip ? skin.requiredToolTip() : QString());
        }
        // Help content or error text, right after the indicator group.
        const int after = skin.getElementIndex(skin.indicatorGroup()) + 1;
        // Keeps getElementAt within range if nothing follows the indicator group.
        ASSERT_LT(after, skin.numElements());
        const auto shown = skin.getElementAt(after);
        if (c.errorText) {
            EXPECT_EQ(shown, skin.errorTextDisplay());
            EXPECT_EQ(skin.errorTextDisplay()->text(), QStringLiteral("号码不对"));
            // Passes both when the part was never made and when it was made and then taken off the
            // skin.
            EXPECT_FALSE(skin.helpContentGroup() && skin.helpContentGroup()->parent());
        } else {
            EXPECT_EQ(shown, skin.helpContentGroup());
            EXPECT_FALSE(skin.errorTextDisplay() && skin.errorTextDisplay()->parent());
        }
        // Taken off so that the next case's row is alone on the stage.
        stage->root()->removeChild(row);
    }
}

TEST_F(FormItemSkinTest, RequiredToErrorAndBackReusesEachPart)
{
    const auto row = item();
    row->setRequired(true);
    settle();
    FormItemSkin& skin = skinOf(*row);
    // Shared pointers to the first parts are kept for comparing later. Holding them also means a
    // newly made part cannot turn up at the same address and pass for the old one.
    const auto indicator = skin.indicatorDisplay();
    const auto help = skin.helpContentGroup();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->toolTip(), skin.requiredToolTip());

    row->setErrorText(QStringLiteral("必须填写"));
    settle();
    EXPECT_EQ(skin.currentState(), QStringLiteral("requiredAndError"));
    EXPECT_EQ(skin.indicatorDisplay(), indicator) << "the indicator is kept";
    EXPECT_EQ(indicator->source().toString(), ERROR_SOURCE);
    // The indicator is reused, so the tip from the required state has to be cleared, or it would
    // stay on the error picture.
    EXPECT_EQ(indicator->toolTip(), QString());
    EXPECT_FALSE(help->parent()) << "the help content is off the skin";
    const auto errorText = skin.errorTextDisplay();
    ASSERT_TRUE(errorText);

    // A null string ends the error; the row is still required, so it falls back to "required" and
    // not to "normal".
    row->setErrorText(QString());
    settle();
    EXPECT_EQ(skin.currentState(), QStringLiteral("required"));
    EXPECT_EQ(skin.helpContentGroup(), help) << "the same help content comes back";
    EXPECT_EQ(help->parent(), &skin);
    EXPECT_EQ(indicator->source().toString(), REQUIRED_SOURCE);
    EXPECT_EQ(indicator->toolTip(), skin.requiredToolTip());

    row->setErrorText(QStringLiteral("again"));
    settle();
    EXPECT_EQ(skin.errorTextDisplay(), errorText) << "and the same error text";
    EXPECT_EQ(errorText->text(), QStringLiteral("again"));

    // A new tip reaches the indicator in the required states only.
    row->setErrorText(QString());
    settle();
    // No settle follows, so the setter itself must pass the tip to an indicator already shown.
    skin.setRequiredToolTip(QStringLiteral("必填"));
    EXPECT_EQ(indicator->toolTip(), QStringLiteral("必填"));
}

TEST_F(FormItemSkinTest, AnUnsetErrorPictureKeepsTheLastOne)
{
    // Made in "error" with no picture: none.
    const auto fresh = item(false);
    fresh->setErrorText(QStringLiteral("x"));
    settle();
    ASSERT_TRUE(skinOf(*fresh).indicatorDisplay());
    // Accepts null as well as undefined, since either means no picture.
    EXPECT_TRUE(skinOf(*fresh).indicatorDisplay()->source().isNullish());

    // Shown "required" first: the required picture stays in "requiredAndError".
    const auto row = item(false);
    row->setStyle(QStringLiteral("requiredIndicatorSource"), rt::Value(REQUIRED_SOURCE));
    row->setRequired(true);
    settle();
    // With no error picture to replace it, the required one is kept and not cleared. In the state
    // table both styles are set, and error.png takes over.
    row->setErrorText(QStringLiteral("x"));
    settle();
    EXPECT_EQ(skinOf(*row).indicatorDisplay()->source().toString(), REQUIRED_SOURCE);
}

TEST_F(FormItemSkinTest, TheDecoratorInsetsTheBackground)
{
    const auto row = item();
    row->setStyle(QStringLiteral("decoratorVisible"), rt::Value(true));
    row->setStyle(QStringLiteral("decoratorWeight"), rt::Value(3));
    row->setStyle(QStringLiteral("backgroundColor"), rt::Value(0xFFFFFF));
    settle();
    const auto& background = skinOf(*row).background();
    EXPECT_EQ(background->left().toNumber(), 3);
    EXPECT_EQ(background->bottom().toNumber(), 3);
    // The row's 360 less the decorator weight on both sides: 360 - 2 * 3 = 354.
    EXPECT_EQ(background->width(), 354);
}

// Draws a dot 10 across in a transparent 12 by 12 image; the pixel left free all round keeps its
// smoothed edge from being cut off. The file lasts only as long as `dir`, so the caller must keep
// that until the picture has been drawn.
QString writePicture(const QTemporaryDir& dir, const QString& name, QColor color)
{
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    // The painter has to finish with the image before it is saved.
    painter.end();
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

TEST_F(FormItemSkinTest, ARequiredRowWithAnErrorLooksRight)
{
    // Replaces the fixture's 200-high stage before item() adds a row to it, so the golden frames
    // just this one row.
    stage = std::make_unique<tk::Stage>(QSizeF(360, 60), 1);
    // Lives to the end of the test, so both pictures are still on disk when the stage is rendered.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto row = item(false);
    row->setStyle(QStringLiteral("requiredIndicatorSource"),
                  rt::Value(writePicture(dir, QStringLiteral("required.png"), QColor(0x2E7DD7))));
    row->setStyle(QStringLiteral("errorIndicatorSource"),
                  rt::Value(writePicture(dir, QStringLiteral("error.png"), QColor(0xD9302C))));
    row->setStyle(QStringLiteral("backgroundColor"), rt::Value(0xF4F4F4));
    row->setStyle(QStringLiteral("fontSize"), rt::Value(14));
    row->setLabel(QStringLiteral("手机号"));
    auto input = rt::make<tk::TextInput>();
    input->setPercentWidth(100);
    input->setText(QStringLiteral("1380013"));
    row->addElement(input);
    row->setRequired(true);
    row->setErrorText(QStringLiteral("请输入11位号码"));
    settle();
    // Set on the skin's label directly, after the row has settled, so a second settle is needed to
    // lay it out before the picture is taken.
    skinOf(*row).sequenceLabelDisplay()->setText(QStringLiteral("1."));
    settle();
    // Checked ahead of the picture, so a wrong state is reported by name and not only as a
    // difference in the image.
    EXPECT_EQ(skinOf(*row).currentState(), QStringLiteral("requiredAndError"));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage->renderToImage(),
                                    QStringLiteral("flat_form_item_error"));
}

} // namespace
