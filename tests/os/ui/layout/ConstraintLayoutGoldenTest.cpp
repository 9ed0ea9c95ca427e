// A constraint layout of two columns and a row aligned on its largest
// ascent, compared with a golden image in tests/os/ui/golden.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Label.h"
#include "os/ui/control/TextInput.h"
#include "os/ui/layout/ConstraintLayout.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

namespace {

using ConstraintLayoutGolden = uitest::UiTest;

TEST_F(ConstraintLayoutGolden, TwoColumnsAndARowOnItsLargestAscent)
{
    // The golden image holds the glyphs of this family, so the test stops here when the family is
    // absent rather than report a difference in the picture.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(280, 90), 1);
    const auto layout = rt::make<os::ui::layout::ConstraintLayout>();
    auto captions = rt::make<tk::ConstraintColumn>(QStringLiteral("captions"));
    // The captions column takes a fixed 70 and the percent column the remaining 280 - 70 = 210.
    // The inputs therefore run from 70 to 270, ten short of the right edge.
    captions->setWidth(70);
    auto fields = rt::make<tk::ConstraintColumn>(QStringLiteral("fields"));
    fields->setPercentWidth(100);
    auto first = rt::make<tk::ConstraintRow>(QStringLiteral("first"));
    // The baseline names the row's largest ascent with an offset of 8, so it follows from the
    // elements in the row and is no fixed height.
    first->setBaseline(rt::Value(QStringLiteral("maxAscent:8")));
    auto second = rt::make<tk::ConstraintRow>(QStringLiteral("second"));
    second->setBaseline(rt::Value(QStringLiteral("maxAscent:8")));
    layout->setColumns({captions, fields});
    layout->setRows({first, second});
    auto form = rt::make<tk::Group>();
    form->setLayout(layout);
    form->setStyle("fontSize", 14);
    form->setPercentWidth(100);
    // The first of each pair is the caption and the second the input's text. The same index picks
    // the row's id below.
    const std::pair<const char*, const char*> entries[] = {{"姓名", "Anna"}, {"节目", "早间新闻"}};
    const char* rows[] = {"first", "second"};
    for (int i = 0; i < 2; ++i) {
        auto label = rt::make<os::ui::control::Label>();
        label->setText(QString::fromUtf8(entries[i].first));
        label->setLeft(QStringLiteral("captions:10"));
        // This yields "first:0" or "second:0". Label and input name the same row with the same
        // offset, and that is what puts their texts on one line.
        label->setBaseline(QStringLiteral("%1:0").arg(QString::fromLatin1(rows[i])));
        form->addElement(label);
        auto input = rt::make<os::ui::control::TextInput>();
        input->setText(QString::fromUtf8(entries[i].second));
        input->setLeft(QStringLiteral("fields:0"));
        input->setRight(QStringLiteral("fields:10"));
        input->setBaseline(QStringLiteral("%1:0").arg(QString::fromLatin1(rows[i])));
        form->addElement(input);
    }
    stage.root()->addChild(form);
    const QImage image = stage.renderToImage();
    // Each turn of the loop adds the label and then its input, so elements 0 and 1 are the pair of
    // the first row.
    const auto label = std::dynamic_pointer_cast<tk::UIComponent>(form->getElementAt(0));
    const auto input = std::dynamic_pointer_cast<tk::UIComponent>(form->getElementAt(1));
    // The shared baseline is checked by numbers too, so a wrong alignment shows up apart from any
    // difference in the picture.
    EXPECT_EQ(label->y() + label->baselinePosition(), input->y() + input->baselinePosition());
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                    QStringLiteral("constraint_form"));
}

} // namespace
