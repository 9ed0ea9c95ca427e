/*
 * Shows entity-escaped HTML and fits the view's height to it. Writing the text stores it decoded
 * and asks for a commit, which fills the field and takes its height; a layout pass that changes
 * the width can ask for one more commit to measure again.
 */
#include "os/ui/control/HtmlTextView.h"

#include "os/ui/util/HtmlUtil.h"
#include "rt/core/Class.h"
#include "tk/text/RichTextField.h"

#include <cmath>

namespace os::ui::control {

RT_DEFINE_CLASS(HtmlTextView, "os.ui.control::HtmlTextView", b)
{
    b.base<tk::Group>().property("text", &HtmlTextView::text, &HtmlTextView::setText);
}

HtmlTextView::HtmlTextView()
{
    setClipAndEnableScrolling(false);
}

HtmlTextView::~HtmlTextView() = default;

void HtmlTextView::setText(const rt::Value& text)
{
    if (text.strictEquals(m_text))
        return;
    const rt::Value old = m_text;
    if (text.isString() && !text.stringValue().isEmpty())
        m_text = rt::Value(util::HtmlUtil::getInstance()->decodeXML(text.stringValue()));
    else
        m_text = text;
    m_textChanged = true;
    invalidateProperties();
    invalidateDisplayList();
    dispatchPropertyChange(QStringLiteral("text"), old, text);
}

void HtmlTextView::createChildren()
{
    tk::Group::createChildren();
    m_contentDisplay = rt::make<tk::RichTextField>();
    m_contentDisplay->setLeading(LEADING);
    m_contentDisplay->setTextIndent(TEXT_INDENT);
    m_contentDisplay->setCondenseWhite(true);
    m_contentDisplay->setMultiline(true);
    m_contentDisplay->setWordWrap(true);
    addElement(m_contentDisplay);
}

void HtmlTextView::commitProperties()
{
    tk::Group::commitProperties();
    if (m_textChanged) {
        m_textChanged = false;
        // With a null text the field is left untouched, yet the height is still taken below.
        if (m_contentDisplay && !m_text.isNullish())
            m_contentDisplay->setHtmlText(m_text.toString());
        takeHeight();
        invalidateDisplayList();
    } else if (m_heightStale) {
        takeHeight();
    }
}

void HtmlTextView::takeHeight()
{
    m_heightStale = false;
    if (m_contentDisplay)
        setHeight(m_contentDisplay->textHeight());
}

void HtmlTextView::updateDisplayList(double width, double height)
{
    tk::Group::updateDisplayList(width, height);
    if (!m_contentDisplay)
        return;
    const bool widthChanged = m_contentDisplay->width() != width;
    // The width must be set before the text height is read, since wrapping depends on it.
    m_contentDisplay->setWidth(width);
    m_contentDisplay->setActualSize(width, m_contentDisplay->textHeight());
    // The new height is left to the next commit. For example, text 40 high that wraps to 80 at a
    // narrower width differs from the view's 40, so a commit sets 80; the layout after it finds
    // the width unchanged and asks for nothing, which ends the cycle.
    if (widthChanged && m_contentDisplay->textHeight() != this->height()) {
        m_heightStale = true;
        invalidateProperties();
    }
}

} // namespace os::ui::control
