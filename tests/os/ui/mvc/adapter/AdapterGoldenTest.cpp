// Adapters as the user sees them: a screen caught in the middle of its 3D
// flip, its back face (the layer group) showing; a screen in the designer
// with two items joined by a connector, one of them selected.

#include "os/kernel/data/IXmlAware.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/GraphicEditor.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Dictionary.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using AdapterGolden = uitest::UiTest;

// The path is joined at compile time from the source-tree macro and a literal suffix, so the
// pictures are found whatever directory the test is run from.
QString goldens()
{
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden");
}

// Takes UTF-8 bytes, which is why plain literals with Chinese text can be passed in. The fixed
// font size keeps every label in these pictures alike apart from words and colour.
std::shared_ptr<tk::Label> text(const char* words, std::uint32_t color)
{
    auto label = rt::make<tk::Label>();
    label->setText(QString::fromUtf8(words));
    label->setStyle("color", color);
    label->setStyle("fontSize", 18);
    return label;
}

TEST_F(AdapterGolden, AViewMidFlipShowsItsBackFaceTurning)
{
    // The labels hold Chinese text, so the picture depends on this font. The assertion ends the
    // test here with a readable reason instead of a puzzling image mismatch later.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    rt::TestClock clock;
    tk::Stage stage(QSizeF(320, 240), 1);
    auto view = rt::make<os::ui::mvc::view::View>();
    view->setActionBarMode(os::ui::mvc::view::View::NONE);
    view->setStyle("backgroundColor", 0xDDEEFF);
    view->addElement(text("正面：今日节目", 0x203040));
    auto back = rt::make<tk::Group>();
    // Full width and height make the back face cover the whole 240 by 200 view, not just the area
    // of its label.
    back->setPercentWidth(100);
    back->setPercentHeight(100);
    back->addElement(text("背面：主持人介绍", 0xA03020));
    view->setLayerContent({back});
    view->move(40, 20);
    view->setWidth(240);
    view->setHeight(200);
    view->controller()->rotationAdapter();
    stage.root()->addChild(view);
    // Lets the view settle on the stage first, so the 330 below is counted from a finished front
    // face.
    clock.advance(100);
    view->controller()->rotationAdapter()->rotate();
    // Stops part of the way through the turn. The golden image belongs to this exact moment:
    // another value here gives another angle and needs a new picture.
    clock.advance(330);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("view_mid_flip"));
}

TEST_F(AdapterGolden, TheDesignerShowsItemsAConnectorAndTheSelection)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    rt::TestClock clock;
    tk::Stage stage(QSizeF(320, 240), 1);
    auto view = rt::make<os::ui::mvc::view::View>();
    view->setActionBarMode(os::ui::mvc::view::View::NONE);
    view->setStyle("backgroundColor", 0xF4F4F4);
    view->setWidth(320);
    view->setHeight(240);
    // The two names are the keys for the lookups further down, so they must match the strings in
    // the loop. Both boxes fit the 320 by 240 stage: the second ends at x 190 + 80 = 270 and y 150
    // + 30 = 180.
    view->metamodel().as<os::kernel::data::IXmlAware>()->setXML(uitest::xml(
        QStringLiteral("<view name=\"d\" layout=\"basic\"><items>"
                       "<label class=\"label\" name=\"开始\" x=\"30\" y=\"40\" width=\"80\" height=\"30\"/>"
                       "<label class=\"label\" name=\"审核\" x=\"190\" y=\"150\" width=\"80\" height=\"30\"/>"
                       "</items></view>")));
    auto factory = rt::make<os::ui::mvc::ItemFactory>();
    // Maps the class attribute used in the XML, "label", to the type to build. The casts to
    // Content below rely on this entry.
    const auto kinds = rt::make<rt::Dictionary>();
    kinds->set(rt::Value(QStringLiteral("label")), rt::Value(QStringLiteral("os.ui.mvc.view.Content")));
    factory->setTypes(rt::Value(kinds));
    std::dynamic_pointer_cast<os::ui::mvc::controller::IContentController>(view->controller())
        ->setItemFactory(rt::toValue(factory));
    view->controller()->setGraphical(true);
    view->setBuildable(true);
    view->setMode(QStringLiteral("build"));
    stage.root()->addChild(view);
    clock.advance(100);
    const auto viewManager = os::ui::Surface::viewManager();
    std::vector<std::shared_ptr<os::ui::mvc::view::Content>> items;
    for (const char* name : {"开始", "审核"}) {
        // The cast gives null both for a name that was not found and for an item of another type,
        // so the one assertion after it covers both cases before the item is used.
        auto item = std::dynamic_pointer_cast<os::ui::mvc::view::Content>(
            viewManager->getChild(rt::Value(view), QString::fromUtf8(name)));
        ASSERT_TRUE(item);
        item->addElement(text(name, 0x203040));
        items.push_back(item);
    }
    auto& adapter = *view->controller()->graphicAdapter();
    ASSERT_TRUE(adapter.addConnector(nullptr, items[0], items[1]));
    // Selection goes by the item's metamodel, not by the view object that the connector call
    // takes.
    adapter.graphicEditor()->addSelection(items[1]->metamodel());
    // The labels, the connector and the selection were all added after the first advance, so time
    // must move again before the picture is taken.
    clock.advance(100);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("designer_selection"));
}

} // namespace
