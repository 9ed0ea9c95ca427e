// The framework's layouts as a screen shows them, compared with golden
// images in tests/os/ui/golden.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/Label.h"
#include "os/ui/control/TextInput.h"
#include "os/ui/layout/FlowLayout.h"
#include "os/ui/layout/GridBagLayout.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

namespace {

using os::ui::layout::GridBagConstraint;

// Both pictures start from the same container, so text size and width are fixed in one place. A
// change here alters both golden images.
struct LayoutGolden : uitest::UiTest {
    static std::shared_ptr<tk::Group> container(const tk::LayoutBasePtr& layout)
    {
        auto group = rt::make<tk::Group>();
        group->setLayout(layout);
        group->setStyle("fontSize", 14);
        group->setPercentWidth(100);
        return group;
    }
    static void expectGolden(const QImage& image, const char* name)
    {
        // The macro has to expand to a string literal, as the compiler joins it with the literal
        // beside it.
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                        QString::fromLatin1(name));
    }
};

TEST_F(LayoutGolden, AGridBagFormOfLabelsAndInputsOnTheirBaselines)
{
    // An ASSERT, not an EXPECT: with another font the glyphs and their widths differ, so the test
    // stops here instead of reporting a picture that cannot match.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(280, 150), 1);
    const auto layout = rt::make<os::ui::layout::GridBagLayout>();
    auto form = container(layout);
    const std::pair<const char*, const char*> rows[] = {
        {"姓名", "Anna"}, {"电话", "010 1234 5678"}, {"节目", "早间新闻"}, {"留言", "天气预报很准"}};
    // Elements are added in pairs, so row r holds its label at index 2r and its input at 2r + 1.
    // The lookup by index after rendering relies on this order.
    int row = 0;
    for (const auto& [caption, text] : rows) {
        auto label = rt::make<os::ui::control::Label>();
        label->setText(QString::fromUtf8(caption));
        form->addElement(label);
        // The label keeps its own size (no weight, no fill) and leans to the trailing side,
        // against its input.
        layout->setConstraint(label->toValue(),
                              rt::make<GridBagConstraint>(0, row, 1, 1, 0, 0, GridBagConstraint::BASELINE_TRAILING,
                                                          GridBagConstraint::NONE, 4, 10, 4, 8));
        auto input = rt::make<os::ui::control::TextInput>();
        input->setText(QString::fromUtf8(text));
        form->addElement(input);
        // With weight 1 and a horizontal fill the input column takes the width the labels leave
        // over.
        layout->setConstraint(input->toValue(),
                              rt::make<GridBagConstraint>(1, row, 1, 1, 1, 0, GridBagConstraint::BASELINE,
                                                          GridBagConstraint::HORIZONTAL, 4, 0, 4, 10));
        ++row;
    }
    stage.root()->addChild(form);
    // Rendering comes before the positions are read, since y and the baseline position are settled
    // by the layout it runs.
    const QImage image = stage.renderToImage();
    const auto label = std::dynamic_pointer_cast<tk::UIComponent>(form->getElementAt(0));
    const auto input = std::dynamic_pointer_cast<tk::UIComponent>(form->getElementAt(1));
    // Compared exactly and apart from the picture, so a baseline that slips is named as such and
    // not just shown as differing pixels.
    EXPECT_EQ(label->y() + label->baselinePosition(), input->y() + input->baselinePosition())
        << "a row's label and input share its baseline";
    expectGolden(image, "grid_bag_form");
}

TEST_F(LayoutGolden, AFlowOfTenButtonsInTwoWidths)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(260, 160), 1);
    const auto layout = rt::make<os::ui::layout::FlowLayout>();
    layout->setPadding(10);
    auto flow = container(layout);
    for (int i = 0; i < 10; ++i) {
        auto button = rt::make<os::ui::control::Button>();
        // Buttons 0, 3, 6 and 9 get the four-character label and the other six the two-character
        // one, so the flow has to place unequal widths side by side.
        button->setLabel(i % 3 ? QStringLiteral("音乐") : QStringLiteral("交通广播"));
        flow->addElement(button);
    }
    stage.root()->addChild(flow);
    expectGolden(stage.renderToImage(), "flow_buttons");
}

} // namespace
