/*
 * Shows a fixed HTML text on a white, padded page and records the visit once the page has been
 * created. The constructor builds the whole page, so nothing is fetched.
 */
#include "qiv/vesk/usercenter/view/AboutDaziView.h"

#include "os/ui/control/HtmlTextView.h"
#include "qiv/vesk/core/view/ScreenAudit.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/VGroup.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(AboutDaziView, "qiv.vesk.usercenter.view::AboutDaziView", b)
{
    b.base<core::view::SubView>();
}

// The adjacent literals join into one string, built on the first call and kept until exit, so the
// returned reference stays valid.
const QString& AboutDaziView::aboutText()
{
    static const QString text = QStringLiteral("<p><b>Vesk+</b> 是本市广播电台的移动客户端。</p>"
                                               "<p>在这里，您可以收听电台各频率的直播，</p>"
                                               "<p>阅读本地新闻与专题，参与话题讨论，</p>"
                                               "<p>还可以通过“播报”把身边的新鲜事</p>"
                                               "<p>用文字、图片和语音告诉我们。</p>"
                                               "<p>感谢您的收听与陪伴。</p>");
    return text;
}

AboutDaziView::AboutDaziView() : m_text(rt::make<os::ui::control::HtmlTextView>())
{
    setLabel(LABEL);
    setTitle(LABEL);
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(0xFFFFFF));
    m_text->setPercentWidth(100);
    m_text->setText(rt::Value(aboutText()));
    const auto page = rt::make<tk::VGroup>();
    page->setPercentWidth(100);
    // The margin comes off both sides: on a page 360 wide, the text gets 360 - 16 - 16 = 328.
    page->setPaddings(16, 16, 16, 16);
    page->addElement(m_text);
    addElement(page);
}

AboutDaziView::~AboutDaziView() = default;

void AboutDaziView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    // The base does its own creation work before the visit is recorded.
    SubView::view1_creationCompleteHandler(event);
    // The page has no content item to report, so a small object with just a name stands for it.
    core::view::recordViewOpen(rt::Value(rt::PlainObject::create({{"name", rt::Value(AUDIT_NAME)}})),
                               rt::Value(QStringLiteral("column")));
}

} // namespace qiv::vesk::usercenter::view
