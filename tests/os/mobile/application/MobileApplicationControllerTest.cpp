// The mobile shell's controller: its profile, style, targets and the first
// views it opens once the application model is there.

#include "os/mobile/application/MobileApplicationController.h"

#include "MobileTestSupport.h"
#include "os/device/Device.h"
#include "os/mobile/application/MobileApplicationClassLoader.h"
#include "os/mobile/control/date/DateFieldSkin.h"
#include "os/ui/Ui.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/control/DateField.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Page.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"

namespace {

using namespace mobiletest;
using os::ui::mvc::Navigator;

// A model whose default navigation opens a View and whose "background" opens a Page.
const char* const MODEL = "<application name=\"vesk\" view=\"os.ui.mvc.view.View\">"
                          "<navigations>"
                          "<navigation name=\"background\" view=\"os.ui.mvc.view.Page\"/>"
                          "<navigation name=\"news\" label=\"新闻\" view=\"os.ui.mvc.view.View\"/>"
                          "<navigation name=\"radio\" label=\"电台\" view=\"os.ui.mvc.view.Page\"/>"
                          "</navigations></application>";

struct MobileControllerTest : ShellTest {
    // Plays the arrival of the application model. The XML has to be in the metamodel before the
    // phase is announced, and the frame afterwards runs the commit that opens the first views.
    void arrive()
    {
        controller()->applicationMetamodel()->setXML(uitest::xml(QString::fromUtf8(MODEL)));
        modelArrives();
        frame();
    }
    // Null if the shell's navigator is not the framework's own class.
    std::shared_ptr<Navigator> root() const { return std::dynamic_pointer_cast<Navigator>(shell->navigator()); }
};

TEST_F(MobileControllerTest, TheShellsControllerIsMobileStylesTheDateFieldAndTargetsTheRootNavigator)
{
    show();
    const auto controller = this->controller();
    EXPECT_EQ(controller->profile(), QStringLiteral("mobile"));
    EXPECT_TRUE(controller->isMobile());
    // Three facades are asked because each must hand out this same controller; a second one
    // anywhere would split the application's state.
    EXPECT_EQ(os::ui::Surface::applicationController(), controller) << "a device controller, seen by every facade";
    EXPECT_EQ(os::ui::Ui::applicationController(), controller);
    EXPECT_EQ(os::device::Device::applicationController(), controller);
    // What comes back is the class loader's class, not an instance of it.
    EXPECT_EQ(controller->createClassLoader().as<rt::Class>().get(),
              &os::mobile::application::MobileApplicationClassLoader::staticClass());
    // Skins are registered in the theme's style under the qualified name of the control's class,
    // and the value is the skin class itself.
    EXPECT_TRUE(controller->theme()
                    ->style()
                    ->skin()
                    .get(os::ui::control::DateField::staticClass().qualifiedName())
                    .strictEquals(os::mobile::control::date::DateFieldSkin::staticClass().value()))
        << "set at pre-initialisation";

    EXPECT_EQ(controller->getView(rt::Value(QStringLiteral("application"))).objectPtr(), root().get())
        << "the root navigator replaces the shell as the \"application\" view";
    // Both sides are compared as rt::Object, the base they share, because the controller's
    // navigator has a different static type.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Object>(controller->navigator()), root());
    EXPECT_EQ(controller->target().objectPtr(), root().get());
    const auto elsewhere = rt::make<tk::Group>();
    // An explicit target takes precedence over the root navigator, which is merely the default.
    controller->setTarget(rt::Value(elsewhere));
    EXPECT_EQ(controller->target().objectPtr(), elsewhere.get());
}

TEST_F(MobileControllerTest, TheFirstViewsOpenOnceTheModelHasArrivedAndOnlyOnce)
{
    show();
    EXPECT_EQ(root()->numViews(), 0) << "the commit waits for the model";
    arrive();

    const auto layer = shell->layerGroup();
    ASSERT_EQ(layer->numElements(), 1);
    EXPECT_TRUE(rt::Value(std::dynamic_pointer_cast<rt::Object>(layer->getElementAt(0))).is<os::ui::mvc::view::Page>())
        << "the background navigation opens into the layer group";
    // The background page is opened while its group is still hidden; a slide or other code has to
    // show it.
    EXPECT_FALSE(layer->visible());
    // The model lists further navigations, but here just the default one becomes a view. Its class
    // is the "view" of the application element.
    ASSERT_EQ(root()->numViews(), 1);
    EXPECT_TRUE(root()->activeView() && root()->activeView()->getClass().qualifiedName() ==
                                            os::ui::mvc::view::View::staticClass().qualifiedName())
        << "the default navigation is the root navigator's first view";

    // A later model phase (after a sign-in) passes without opening again.
    modelArrives();
    frame();
    EXPECT_EQ(root()->numViews(), 1);
    EXPECT_EQ(layer->numElements(), 1);
}

TEST_F(MobileControllerTest, AnApplicationWithAFirstViewOfItsOwnOpensNothing)
{
    auto own = rt::make<ArrivingShell>();
    // Set before the shell is shown. A first view of the shell's own keeps the controller from
    // opening either the default or the background navigation.
    own->setFirstView(tk::View::staticClass().value());
    show(own);
    arrive();
    EXPECT_EQ(shell->layerGroup()->numElements(), 0);
    // Views are stored under their index as text. The shell's own tk::View may be among them, so
    // the check is for the framework's View class, which the model's default navigation would have
    // opened.
    for (int i = 0; i < root()->numViews(); ++i)
        EXPECT_NE(root()->views().get(QString::number(i)).objectPtr()->getClass().qualifiedName(),
                  os::ui::mvc::view::View::staticClass().qualifiedName());
}

TEST_F(MobileControllerTest, ATabbedApplicationGetsOneNavigatorPerTopLevelNavigationAfterItsOwn)
{
    const auto tabbed = rt::make<tk::TabbedViewNavigatorApplication>();
    const auto mine = rt::make<Navigator>();
    // This navigator was there before the controller, and has to keep its place at the front of
    // the tabs.
    tabbed->setNavigators({mine});
    tabbed->setPercentWidth(100);
    tabbed->setPercentHeight(100);
    stage->addChild(tabbed);
    // The fixture's shell is not used here, so the controller is made by hand with the tabbed
    // application as its view, given its model and told to update.
    const auto controller = rt::make<MobileApplicationController>(rt::Value(tabbed));
    controller->applicationMetamodel()->setXML(uitest::xml(QString::fromUtf8(MODEL)));
    controller->updateView();
    frame();

    const auto& navigators = tabbed->navigators();
    // One navigator of the application's own plus three from the model: the default, news and
    // radio. The background navigation gets no tab.
    ASSERT_EQ(navigators.size(), 4u);
    EXPECT_EQ(navigators[0], mine);
    QStringList tabs;
    for (std::size_t i = 1; i < navigators.size(); ++i) {
        const auto tab = std::dynamic_pointer_cast<Navigator>(navigators[i]);
        ASSERT_TRUE(tab);
        // Packs label, action bar mode and number of views into one text, so a failure shows all
        // three for each tab.
        tabs << tab->label() + u':' + tab->actionBarMode() + u':' + QString::number(tab->numViews());
    }
    // The first entry starts with a colon because the default navigation has no label. Each tab
    // already holds its one view.
    EXPECT_EQ(tabs, (QStringList{":none:1", "新闻:none:1", "电台:none:1"}));
    // Adding tabs does not move the selection, so the controller's navigator is still the
    // application's own.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Object>(controller->navigator()),
              std::static_pointer_cast<rt::Object>(mine))
        << "the selected tab's navigator";
}

} // namespace
