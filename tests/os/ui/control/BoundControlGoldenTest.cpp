// The bound controls as a form shows them, and the two choice groups,
// compared with golden images in tests/os/ui/golden.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/CheckBox.h"
#include "os/ui/control/CheckBoxGroup.h"
#include "os/ui/control/FormItem.h"
#include "os/ui/control/Label.h"
#include "os/ui/control/NumericStepper.h"
#include "os/ui/control/RadioButton.h"
#include "os/ui/control/RadioButtonGroup.h"
#include "os/ui/control/TextArea.h"
#include "os/ui/control/TextInput.h"
#include "rt/collections/ArrayList.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/VGroup.h"
#include "tk/core/Stage.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Fonts.h"

namespace {

using namespace os::ui::control;

struct BoundControlGolden : uitest::UiTest {
    // A column as wide as the stage with fixed gaps, padding and font size. These values are part
    // of both golden images, so changing one here changes both pictures.
    std::shared_ptr<tk::VGroup> column()
    {
        auto form = rt::make<tk::VGroup>();
        form->setGap(8);
        form->setPaddings(10, 10, 10, 10);
        form->setStyle("fontSize", 14);
        form->setPercentWidth(100);
        return form;
    }
    static void expectGolden(const QImage& image, const char* name)
    {
        // Names are plain Latin-1 file names within the golden directory.
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                        QString::fromLatin1(name));
    }
};

TEST_F(BoundControlGolden, TheEightControls)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // The size and the scale of 1 fix the image's pixels; the golden image has to be of the same
    // size.
    tk::Stage stage(QSizeF(260, 420), 1);
    auto form = column();
    auto label = rt::make<Label>();
    label->setText(QStringLiteral("节目反馈"));
    form->addElement(label);
    auto input = rt::make<TextInput>();
    // The fields take the column's full width by percentage, so the picture also shows how they
    // stretch, unlike the stepper with its fixed 140.
    input->setPercentWidth(100);
    input->setText(QStringLiteral("城市之声"));
    form->addElement(input);
    auto area = rt::make<TextArea>();
    area->setPercentWidth(100);
    // The line break makes the area show two lines.
    area->setText(QStringLiteral("早间新闻的天气预报很准，\n希望多播一些本地交通。"));
    form->addElement(area);
    auto stepper = rt::make<NumericStepper>();
    stepper->setWidth(140);
    stepper->setValue(3);
    form->addElement(stepper);
    auto box = rt::make<CheckBox>();
    box->setLabel(QStringLiteral("每天提醒"));
    box->setSelected(true);
    form->addElement(box);
    auto radio = rt::make<RadioButton>();
    radio->setLabel(QStringLiteral("公开"));
    radio->setSelected(true);
    form->addElement(radio);
    auto item = rt::make<FormItem>();
    item->setLabel(QStringLiteral("姓名"));
    item->setPercentWidth(100);
    auto name = rt::make<TextInput>();
    name->setText(QStringLiteral("Anna"));
    // The editor is put into the form item by hand, so the picture shows the item's label beside a
    // field without any data behind it.
    item->addElement(name);
    form->addElement(item);
    auto button = rt::make<Button>();
    button->setLabel(QStringLiteral("提交"));
    form->addElement(button);
    stage.root()->addChild(form);
    expectGolden(stage.renderToImage(), "bound_controls");
}

TEST_F(BoundControlGolden, ChoiceGroupsWrapTheirRows)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(240, 200), 1);
    auto form = column();
    // Turns literals into a list of strings. The texts are Chinese, so they must be read as UTF-8.
    const auto listOf = [](std::initializer_list<const char*> texts) {
        auto list = rt::ArrayList::create();
        for (const char* text : texts)
            list->addItem(rt::Value(QString::fromUtf8(text)));
        return list;
    };
    auto boxes = rt::make<CheckBoxGroup>();
    // Six choices are more than fit in one row of a stage 240 wide, which forces the wrap that is
    // checked below.
    boxes->setDataProvider(listOf({"新闻", "音乐", "交通", "天气", "体育", "戏曲"}));
    form->addElement(boxes);
    auto radios = rt::make<RadioButtonGroup>();
    radios->setDataProvider(listOf({"男", "女", "保密"}));
    form->addElement(radios);
    stage.root()->addChild(form);
    // The first rendering makes the groups' item boxes. Without it there would be no elements to
    // fetch and select in the next lines.
    stage.renderToImage();
    // Indexes count from 0, so this ticks the third box and, in the line below, the second radio
    // button.
    std::dynamic_pointer_cast<CheckBox>(boxes->dataGroup()->getElementAt(2))->setSelected(true);
    std::dynamic_pointer_cast<RadioButton>(radios->dataGroup()->getElementAt(1))->setSelected(true);
    // Rendered a second time, so that the image includes the two selections.
    const QImage image = stage.renderToImage();
    const auto last = boxes->dataGroup()->getElementAt(5);
    // The sixth box has index 5. A position below the top edge means it has left the first row,
    // and the group must be at least as high as that box's lower edge.
    EXPECT_GT(last->getLayoutBoundsY(), 0) << "the boxes wrap onto a second row";
    EXPECT_GE(boxes->height(), last->getLayoutBoundsY() + last->getLayoutBoundsHeight()) << "and the group grows";
    expectGolden(image, "choice_groups");
}

} // namespace
