#pragma once

#include "tk/core/UIComponent.h"

#include <QTextDocument>

#include <memory>

namespace tk {

// Read-only rich text: `htmlText` in the subset of HTML that QTextDocument
// reads (paragraphs, line breaks, bold, italic, underline, fonts and
// colours, lists, tables), laid out at the field's width. Its look comes
// from the styles "color", "fontSize", "fontFamily", "fontWeight" and
// "fontStyle", as a Label's; the markup may override them.
//
// `leading` is the extra space between lines, `textIndent` the indent of
// each paragraph's first line. With `condenseWhite` runs of white space in
// the markup count as one space (HTML's own rule); without it they stay as
// written. `wordWrap` breaks lines at the field's width; with `multiline`
// false every paragraph stays on one line.
//
// The text comes from outside: the field loads no resource by its address
// (an image or style sheet named by the markup shows as missing) and
// follows no link; it only shows text.
//
// textHeight() is the height of the text laid out at the field's current
// width (when it wraps); the field measures that height, and its natural
// width when it does not wrap.
class RichTextField : public UIComponent {
    RT_OBJECT
public:
    RichTextField();
    ~RichTextField() override;

    const QString& htmlText() const { return m_htmlText; }
    void setHtmlText(const QString& html);
    double leading() const { return m_leading; }
    void setLeading(double leading);
    double textIndent() const { return m_textIndent; }
    void setTextIndent(double indent);
    bool condenseWhite() const { return m_condenseWhite; }
    void setCondenseWhite(bool condense);
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    // The text without its markup, as laid out.
    QString text() const;
    double textHeight() const;
    // The document, laid out at the field's current width.
    const QTextDocument& document() const;
    // How many resources the markup asked for (all refused).
    int refusedResources() const;

    QFont font() const;
    void styleChanged(const QString& styleProp) override;
    void setActualSize(double width, double height) override;
    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;

private:
    class Document;
    void contentChanged();
    // Builds the document again when the markup, the options or the styles changed.
    void ensureDocument() const;
    void layoutAt(double width) const;

    QString m_htmlText;
    double m_leading = 0;
    double m_textIndent = 0;
    bool m_condenseWhite = true;
    bool m_multiline = true;
    bool m_wordWrap = true;

    std::unique_ptr<Document> m_document;
    mutable bool m_documentValid = false;
    mutable double m_layoutWidth = -2;
};

using RichTextFieldPtr = std::shared_ptr<RichTextField>;

} // namespace tk
