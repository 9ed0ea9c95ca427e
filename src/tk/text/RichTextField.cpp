/*
 * Keeps the markup and its options as plain fields and builds a QTextDocument from them on demand.
 * Setters and text style changes mark the document as out of date; the next call that needs it
 * rebuilds it, then lays it out at the width asked for. Both steps remember their result, so
 * repeated calls at one width do no work. Measuring and painting share the one document, whose
 * layout belongs to the width used last, so code that depends on line breaks must ask for its
 * width first.
 */
#include "tk/text/RichTextField.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"
#include "tk/graphics/FillStyle.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(RichTextField, "tk.text::RichTextField", b)
{
    b.base<UIComponent>()
        .property("htmlText", &RichTextField::htmlText, &RichTextField::setHtmlText)
        .property("leading", &RichTextField::leading, &RichTextField::setLeading)
        .property("textIndent", &RichTextField::textIndent, &RichTextField::setTextIndent)
        .property("condenseWhite", &RichTextField::condenseWhite, &RichTextField::setCondenseWhite)
        .property("multiline", &RichTextField::multiline, &RichTextField::setMultiline)
        .property("wordWrap", &RichTextField::wordWrap, &RichTextField::setWordWrap)
        .property("text", &RichTextField::text)
        .property("textHeight", &RichTextField::textHeight);
}

namespace {
bool isTextStyle(const QString& name)
{
    static const QStringList names = {QStringLiteral("color"),      QStringLiteral("fontSize"),
                                      QStringLiteral("fontFamily"), QStringLiteral("fontWeight"),
                                      QStringLiteral("fontStyle"),  QStringLiteral("styleName")};
    return name.isEmpty() || names.contains(name);
}
} // namespace

// A document that answers every resource request with nothing: markup from
// a server must not make the program fetch files or addresses.
class RichTextField::Document : public QTextDocument {
public:
    // Not reset when the document is rebuilt, so the count adds up over the life of the field.
    int refused = 0;

protected:
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override
    {
        ++refused;
        return {};
    }
};

RichTextField::RichTextField() : m_document(std::make_unique<Document>())
{
    // Qt's default margin would shift the text and add to the measured size.
    m_document->setDocumentMargin(0);
    m_document->setUndoRedoEnabled(false);
}

RichTextField::~RichTextField() = default;

void RichTextField::setHtmlText(const QString& html)
{
    if (assign(m_htmlText, html))
        contentChanged();
}

void RichTextField::setLeading(double leading)
{
    if (assign(m_leading, leading))
        contentChanged();
}

void RichTextField::setTextIndent(double indent)
{
    if (assign(m_textIndent, indent))
        contentChanged();
}

void RichTextField::setCondenseWhite(bool condense)
{
    if (assign(m_condenseWhite, condense))
        contentChanged();
}

void RichTextField::setMultiline(bool multiline)
{
    if (assign(m_multiline, multiline))
        contentChanged();
}

void RichTextField::setWordWrap(bool wrap)
{
    if (assign(m_wordWrap, wrap))
        contentChanged();
}

// Marks the document without rebuilding it, so several setters in a row cost one rebuild.
void RichTextField::contentChanged()
{
    m_documentValid = false;
    invalidateSize();
    invalidatePaint();
}

QFont RichTextField::font() const
{
    return Label::styledFont(*this);
}

void RichTextField::styleChanged(const QString& styleProp)
{
    UIComponent::styleChanged(styleProp);
    if (isTextStyle(styleProp))
        contentChanged();
}

// Const because readers and measuring call it: the flags are mutable, and the document is changed
// through its pointer. The font, style sheet and wrap option are set before the markup is read.
void RichTextField::ensureDocument() const
{
    if (m_documentValid)
        return;
    m_documentValid = true;
    // Layout widths are -1 or above zero, so -2 matches none of them and forces the next
    // layoutAt() to set the width again.
    m_layoutWidth = -2;
    Document& document = *m_document;
    document.setDefaultFont(font());
    const std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("color")));
    // Qt applies the default style sheet while it reads HTML, so setting it after setHtml() would
    // leave the text in its old colour.
    document.setDefaultStyleSheet(
        QStringLiteral("body { color: %1; }").arg(rgbColor(color == StyleManager::NOT_A_COLOR ? 0 : color).name()));
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(m_wordWrap && m_multiline ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    // HTML condenses white space itself; kept white space is "pre-wrap".
    document.setHtml(m_condenseWhite ? m_htmlText
                                     : QStringLiteral("<div style=\"white-space: pre-wrap\">") + m_htmlText +
                                           QStringLiteral("</div>"));
    // Applied after parsing, as the blocks exist only then. A zero value is skipped, which leaves
    // the line height or indent given by the markup in place.
    if (m_leading != 0 || m_textIndent != 0) {
        QTextCursor cursor(&document);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            cursor.setPosition(block.position());
            QTextBlockFormat format = block.blockFormat();
            if (m_leading != 0)
                format.setLineHeight(m_leading, QTextBlockFormat::LineDistanceHeight);
            if (m_textIndent != 0)
                format.setTextIndent(m_textIndent);
            // This replaces the block's whole format; starting from the block's own format keeps
            // its alignment, margins and list settings.
            cursor.setBlockFormat(format);
        }
    }
}

void RichTextField::layoutAt(double width) const
{
    ensureDocument();
    // With both flags on, a width of 200 gives 200; with either flag off, or a width of 0, the
    // result is -1, Qt's value for no fixed width.
    const double textWidth = m_wordWrap && m_multiline && width > 0 ? width : -1;
    if (textWidth == m_layoutWidth)
        return;
    m_layoutWidth = textWidth;
    m_document->setTextWidth(textWidth);
}

const QTextDocument& RichTextField::document() const
{
    layoutAt(width());
    return *m_document;
}

QString RichTextField::text() const
{
    ensureDocument();
    return m_document->toPlainText();
}

double RichTextField::textHeight() const
{
    // An empty QTextDocument still has one block with the height of a line, hence the explicit 0.
    if (m_htmlText.isEmpty())
        return 0;
    return std::ceil(document().size().height());
}

int RichTextField::refusedResources() const
{
    // Brings the document up to date first, because resources are requested while it is built and
    // laid out.
    document();
    return m_document->refused;
}

void RichTextField::setActualSize(double width, double height)
{
    // Compared before the base class stores the new width. Wrapped text changes height with its
    // width, so the field measures again unless its height is explicit.
    const bool widthChanged = width != this->width();
    UIComponent::setActualSize(width, height);
    if (widthChanged && std::isnan(explicitHeight()))
        invalidateSize();
}

void RichTextField::measure()
{
    if (m_htmlText.isEmpty()) {
        setMeasuredWidth(0);
        setMeasuredHeight(0);
        return;
    }
    layoutAt(-1);
    // Must be read before textHeight() below, which lays the same document out again at the
    // field's current width.
    const double natural = std::ceil(m_document->idealWidth());
    setMeasuredWidth(natural);
    setMeasuredMinWidth(0);
    setMeasuredHeight(textHeight());
}

void RichTextField::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    if (m_htmlText.isEmpty())
        return;
    // The width may have changed without a new measure, as happens with an explicit height.
    layoutAt(width());
    canvas.drawDocument(QPointF(0, 0), *m_document);
}

} // namespace tk
