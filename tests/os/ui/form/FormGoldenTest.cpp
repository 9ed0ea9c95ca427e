// A form as the user sees it: a plain order object, one row per property,
// each its label and value.

#include "os/ui/UiTestSupport.h"
#include "os/ui/form/FormController.h"
#include "os/ui/form/FormView.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

namespace {

using FormGolden = uitest::UiTest;

// Renders a form for a three-property object on a 240 by 160 stage and compares the image with the
// stored form_rows picture, after checking that there is one row per property.
TEST_F(FormGolden, APlainObjectShowsOneRowPerProperty)
{
    // The picture depends on the glyphs, so without this font the test stops before comparing.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(240, 160), 1);
    const auto view = rt::make<os::ui::form::FormView>();
    view->setStyle("borderVisible", true);
    view->setWidth(240);
    view->setHeight(160);
    stage.root()->addChild(view);
    view->formController()->setData(rt::Value(rt::PlainObject::create(
        {{"customer", QStringLiteral("Ann")}, {"amount", 12}, {"city", QStringLiteral("城市")}})));
    // The configure step turns the object into rows, so it has to run before the provider is read.
    view->formController()->configureView();
    ASSERT_TRUE(view->dataProvider());
    EXPECT_EQ(view->dataProvider()->length(), 3);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("form_rows"));
}

} // namespace
