// The bootstrap settings form: what a confirmation copies onto the
// application controller, the cancel, and how it looks.

#include "os/ui/mvc/view/BootstrapView.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"

namespace {

using os::ui::mvc::view::BootstrapView;

// Keeps the exits it is asked for.
class ExitRecorder : public os::ui::mvc::ApplicationController {
public:
    QStringList exits;
    bool exit(bool force) override
    {
        exits << (force ? QStringLiteral("forced") : QStringLiteral("asked"));
        // Reports success without ending anything, so the test goes on after a cancel.
        return true;
    }
};

struct BootstrapViewTest : uitest::UiTest {
    std::shared_ptr<ExitRecorder> app;
    void SetUp() override
    {
        UiTest::SetUp();
        // Made before the views and never passed to them; a form has to find the current
        // application controller by itself.
        app = rt::make<ExitRecorder>();
        app->setDomain(QStringLiteral("vesk"));
        app->setName(QStringLiteral("vesk"));
        app->setServer(rt::Value(QStringLiteral("http://old")));
    }
};

TEST_F(BootstrapViewTest, ConfirmCopiesTheTypedTextsAndRaisesSave)
{
    const struct {
        const char* name;
        QString domain, appName, server;
        QString expected; // domain|name|server after the confirmation
    } cases[] = {{"all empty: nothing changes", {}, {}, {}, QStringLiteral("vesk|vesk|http://old")},
                 {"only a server", {}, {}, QStringLiteral("http://new"), QStringLiteral("vesk|vesk|http://new")},
                 {"all three", QStringLiteral("radio"), QStringLiteral("news"), QStringLiteral("http://x"),
                  QStringLiteral("radio|news|http://x")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app->setDomain(QStringLiteral("vesk"));
        app->setName(QStringLiteral("vesk"));
        app->setServer(rt::Value(QStringLiteral("http://old")));
        auto view = rt::make<BootstrapView>();
        int saves = 0;
        view->addEventListener(BootstrapView::SAVE, rt::Listener::function([&](const rt::EventPtr&) { ++saves; }));
        view->applicationDomain()->setText(c.domain);
        view->applicationName()->setText(c.appName);
        view->applicationServer()->setText(c.server);
        view->confirm();
        // Saving is announced once even when no field was filled in and nothing was copied.
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(app->domain() + u'|' + app->name() + u'|' + app->server().toString(), c.expected);
    }
    // None of the three confirmations may ask the application to quit.
    EXPECT_TRUE(app->exits.isEmpty());
}

TEST_F(BootstrapViewTest, CancelQuitsAtOnceAndTheFormStartsWithTheCurrentValues)
{
    tk::Stage stage(QSizeF(320, 400), 1);
    auto view = rt::make<BootstrapView>();
    view->setStyle("backgroundColor", 0xF4F4F4);
    view->setWidth(320);
    view->setHeight(400);
    stage.root()->addChild(view);
    // This image is thrown away. It takes the form through its passes, so the texts below are read
    // from a form that has already been shown.
    stage.renderToImage();
    EXPECT_EQ(view->styleName().toString(), QStringLiteral("bootstrap"));
    EXPECT_EQ(view->applicationDomain()->text(), QStringLiteral("vesk"));
    EXPECT_EQ(view->applicationServer()->text(), QStringLiteral("http://old"));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("bootstrap_view"));
    view->cancel();
    // "forced" stands for exit(true); an exit that could still be refused would have been noted as
    // "asked".
    EXPECT_EQ(app->exits, QStringList({"forced"}));
}

} // namespace
