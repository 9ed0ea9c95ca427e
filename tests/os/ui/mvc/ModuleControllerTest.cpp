// The module controller: class loader, loaders, themes, and the theme whose
// style sheet it loads into the toolkit.

#include "os/ui/mvc/ModuleController.h"

#include "os/kernel/lang/Collection.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/Theme.h"
#include "rt/collections/IList.h"
#include "rt/loop/TestClock.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/styles/StyleManager.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using os::ui::mvc::ModuleController;
using os::ui::mvc::Theme;
using uitest::EventLog;

// Counts the class loaders it is asked for.
class CountingModuleController : public ModuleController {
public:
    int asked = 0;
    rt::Value createClassLoader() override
    {
        ++asked;
        // Passes the base's answer on unchanged, so counting does not affect what a test sees.
        return ModuleController::createClassLoader();
    }
};

// Gives each test a temporary package directory with two style sheets, a.css and b.css, that set
// the same property of the same selector to different values. The value font() reads then tells
// which sheet is in effect.
struct ModuleControllerTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(package.isValid());
        // The "app:/" addresses used in the tests are resolved against this directory, so it is
        // set before a sheet is loaded.
        rt::ApplicationInfo::setPackageDirectory(package.path());
        for (const char* name : {"a", "b"}) {
            QFile file(package.filePath(QString::fromLatin1(name) + QStringLiteral(".css")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // For "a" this writes ".themeTest { fontFamily: a; }". The file closes at the end of
            // the loop body, which puts the text on disk before a test loads it.
            file.write(QByteArray(".themeTest { fontFamily: ") + name + "; }");
        }
    }
    void TearDown() override
    {
        // The style manager is one shared instance that outlives the fixture; sheets and rules
        // left in it would show up in the next test.
        for (const QString& sheet : styles.styleSheets())
            styles.unloadStyleDeclarations(sheet);
        styles.clearStyleDeclaration(QStringLiteral(".themeTest"), false);
        rt::ApplicationInfo::reset();
        UiTest::TearDown();
    }
    QString font() const
    {
        const tk::CSSStyleDeclaration* d = styles.getStyleDeclaration(QStringLiteral(".themeTest"));
        const rt::Value v = d ? d->getStyle(QStringLiteral("fontFamily")) : rt::Value();
        // "-" covers both a missing rule and a rule without a fontFamily.
        return v.isUndefined() ? QStringLiteral("-") : v.toString();
    }

    tk::StyleManager& styles = tk::StyleManager::getInstance();
    QTemporaryDir package;
    rt::TestClock clock;
};

TEST_F(ModuleControllerTest, MakesItsListsOnceAndAsksForAClassLoaderUntilItHasOne)
{
    auto controller = rt::make<CountingModuleController>();
    EXPECT_TRUE(controller->classLoader().isNull());
    EXPECT_TRUE(controller->classLoader().isNull());
    EXPECT_EQ(controller->asked, 2) << "the base makes none, so every read asks again";
    controller->setClassLoader(rt::Value("loader"));
    EXPECT_EQ(controller->classLoader().toString(), QStringLiteral("loader"));
    // Still 2, because the read above returned the loader that was set and did not ask for one.
    EXPECT_EQ(controller->asked, 2);

    const auto loaders = controller->loaders();
    EXPECT_EQ(loaders->length(), 0);
    EXPECT_EQ(controller->loaders(), loaders);
    EXPECT_EQ(controller->themes()->length(), 0);
    EXPECT_EQ(controller->themes(), controller->themes());
    // The two lists must be separate objects, or a theme added to one would appear among the
    // loaders.
    EXPECT_NE(controller->themes(), loaders);
}

TEST_F(ModuleControllerTest, TheThemeIsMadeOnceAndAnnouncedOnce)
{
    auto controller = rt::make<ModuleController>();
    // Attached before the first theme() call, since that read makes the theme and sends the event.
    EventLog log(*controller, {"themeChange"});
    const auto theme = controller->theme();
    EXPECT_EQ(controller->theme(), theme);
    EXPECT_EQ(log.lines, QStringList({"themeChange"}));
    controller->setTheme(theme);
    EXPECT_EQ(log.lines.size(), 1) << "the current theme again changes nothing";

    EventLog themeLog(*theme, {"cssChange", "propertyChange"});
    theme->setCss(QStringLiteral("app:/a.css"));
    theme->setCss(QStringLiteral("app:/a.css"));
    theme->setLabel(QStringLiteral("Light"));
    // Three calls give two lines: the second setCss repeats the address and is silent, and the
    // label is announced as a property change.
    EXPECT_EQ(themeLog.lines, QStringList({"cssChange", "propertyChange:label"}));
    EXPECT_TRUE(rt::Value(theme->styles()).get("alert").isNullish()) << "no style named alert";
}

TEST_F(ModuleControllerTest, TheThemesStyleSheetFollowsItsCss)
{
    auto controller = rt::make<ModuleController>();
    const auto theme = controller->theme();
    const struct {
        const char* css;
        QStringList sheets;
        const char* font;
    } steps[] = {
        {"app:/a.css", {"app:/a.css"}, "a"}, // from no value: loaded only
        {"app:/b.css", {"app:/b.css"}, "b"}, // a unloaded, b loaded
        {"app:/b.css", {"app:/b.css"}, "b"}, // the same address: nothing
        {"", {}, "-"},                       // to no value: unloaded only
    };
    // The steps build on each other, each starting from the sheet the one before it left loaded,
    // so their order matters.
    for (const auto& step : steps) {
        theme->setCss(QString::fromLatin1(step.css));
        // Gives pending work its turn before the checks without moving the time on.
        clock.advance(0);
        EXPECT_EQ(styles.styleSheets(), step.sheets) << step.css;
        EXPECT_EQ(font(), QString::fromLatin1(step.font)) << step.css;
    }

    // A replaced theme is heard no more; the new one is.
    theme->setCss(QStringLiteral("app:/a.css"));
    const auto next = rt::make<Theme>(QStringLiteral("next"));
    controller->setTheme(next);
    theme->setCss(QStringLiteral("app:/b.css"));
    next->setCss(QStringLiteral("app:/b.css"));
    clock.advance(0);
    // The new theme had no address, so it only loads b.css, and a.css remains from before the
    // switch. Had the old theme still been heard, its change from a.css to b.css would have
    // unloaded a.css and the list would hold b.css alone.
    EXPECT_EQ(styles.styleSheets(), QStringList({"app:/a.css", "app:/b.css"}));
}

} // namespace
