/*
 * Shows a fixed text in a label, set in a column inside a full-size scroller; the view has no
 * listeners and passes nothing back to the screen that opened it.
 */
#include "qiv/vesk/usercenter/view/ServicetreatyView.h"

#include "qiv/vesk/usercenter/view/AccountForm.h"
#include "rt/core/Class.h"
#include "tk/containers/VGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(ServicetreatyView, "qiv.vesk.usercenter.view::ServicetreatyView", b)
{
    b.base<core::view::SubView>();
}

const QString& ServicetreatyView::termsText()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid after the view is gone. The adjacent literals join into one string, with the double
    // line breaks as the gaps between paragraphs.
    static const QString text = QStringLiteral(
        "欢迎使用 Vesk+。\n\n"
        "一、注册账号时，请提供真实、准确的信息，并妥善保管您的密码；因您保管不善造成的损失由您自行承担。\n\n"
        "二、请文明发言，不得发布违反法律法规、侵害他人权益或扰乱公共秩序的内容；违者本台有权删除内容并停用账号。\n\n"
        "三、您在本应用发布的文字、图片、语音和视频，您同意本台在节目及相关平台中使用。\n\n"
        "四、本台依法保护您的个人信息，未经您同意不向第三方提供，法律另有规定的除外。\n\n"
        "五、本台可根据需要修改本条款，修改后的条款在应用内公布后生效。");
    return text;
}

ServicetreatyView::ServicetreatyView()
{
    setLabel(TITLE);
    setTitle(TITLE);
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(0xF2F2F2));
    m_terms = rt::make<tk::Label>();
    m_terms->setId(QStringLiteral("terms"));
    m_terms->setPercentWidth(100);
    m_terms->setText(termsText());
    auto column = accountform::column(QStringLiteral("vgBackground"));
    // Set after the helper returns, so it replaces any alignment the shared column came with.
    column->setHorizontalAlign(QStringLiteral("left"));
    column->addElement(m_terms);
    m_bg = rt::make<tk::Scroller>();
    m_bg->setId(QStringLiteral("bg"));
    m_bg->setPercentWidth(100);
    m_bg->setPercentHeight(100);
    m_bg->setViewport(column);
    addElement(m_bg);
}

ServicetreatyView::~ServicetreatyView() = default;

core::view::actionbar::Styles ServicetreatyView::instanceStyles() const
{
    return accountform::barStyles();
}

} // namespace qiv::vesk::usercenter::view
