// A small form of the framework's least controls, compared with a golden
// image in tests/os/ui/golden: text inputs (with text, with only a prompt,
// masked), check boxes in both states, a button with a glyph icon and a
// date field in its desktop look. The native editors are painted in.

#include "os/ui/FlatLook.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/DateField.h"
#include "os/ui/control/Icon.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/skins/Skin.h"
#include "tk/text/Fonts.h"

#include <QDate>

namespace {

using ControlGolden = uitest::UiTest;

// The form on the stage; answers the masked input.
std::shared_ptr<tk::TextInput> addForm(tk::Stage& stage)
{
    auto form = rt::make<tk::VGroup>();
    form->setGap(8);
    form->setPaddings(10, 10, 10, 10);
    form->setStyle("fontSize", 14);
    form->setPercentWidth(100);
    const auto field = [&](const QString& text, const QString& prompt, bool password) {
        auto input = rt::make<tk::TextInput>();
        input->setPercentWidth(100);
        input->setText(text);
        input->setPrompt(prompt);
        input->setDisplayAsPassword(password);
        form->addElement(input);
        return input;
    };
    field(QStringLiteral("主持人 Anna"), QStringLiteral("用户名"), false);
    field(QString(), QStringLiteral("请输入手机号"), false);
    const auto masked = field(QStringLiteral("s3cret"), QStringLiteral("密码"), true);
    for (const bool selected : {false, true}) {
        auto box = rt::make<tk::CheckBox>();
        box->setLabel(selected ? QStringLiteral("自动登录") : QStringLiteral("记住密码"));
        box->setSelected(selected);
        form->addElement(box);
    }
    auto button = rt::make<os::ui::control::Button>();
    button->setLabel(QStringLiteral("登录"));
    auto icon = rt::make<os::ui::control::Icon>();
    icon->setText(QStringLiteral("\uF011"));
    icon->setFontFamily(tk::Fonts::ICON_FAMILY);
    icon->setFontSize(16);
    button->setStyle("icon", icon);
    form->addElement(button);
    auto date = rt::make<os::ui::control::DateField>();
    date->setPercentWidth(100);
    date->setDate(rt::Date::fromDateTime(QDateTime(QDate(2014, 3, 5), QTime(0, 0))));
    form->addElement(date);
    stage.root()->addChild(form);
    return masked;
}

TEST_F(ControlGolden, FormOfTheLeastControls)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::ICON_FAMILY)) << "fonts-font-awesome is not installed";
    tk::Stage stage(QSizeF(240, 262), 1);
    const auto masked = addForm(stage);

    const QImage image = stage.renderToImage();
    EXPECT_EQ(masked->displayText(), QStringLiteral("••••••")) << "bullets, never the characters";
    ASSERT_TRUE(masked->editor());
    EXPECT_EQ(masked->editor()->echoMode(), QLineEdit::Password) << "the native editor paints bullets too";
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                    QStringLiteral("control_form"));
}

// The same form as the app shows it: its theme sheet (the flat text input
// skins) on the mobile profile.
TEST_F(ControlGolden, FormOfTheLeastControlsInTheFlatLook)
{
    rt::TestClock clock;
    const uitest::FlatLook look(clock);
    // The flat choices and push button stand taller than the toolkit's.
    tk::Stage stage(QSizeF(240, 320), 1);
    const auto masked = addForm(stage);
    look.settle();
    EXPECT_EQ(masked->skin()->qualifiedClassName(), QStringLiteral("os.ui.skin.flat::TextInputSkin"));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("control_form_flat"));
}

} // namespace
