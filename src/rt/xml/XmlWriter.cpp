// Markup out with the platform's formatting: with pretty-printing, children
// on lines of their own indented by prettyIndent, except that an element
// whose only child is a text stays on one line, and texts are trimmed.

#include "rt/xml/Xml.h"
#include "rt/xml/XmlNamespaceScope.h"

#include <QLatin1StringView>

#include <algorithm>
#include <vector>

namespace rt {

namespace {

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// White space as XML knows it: an ideographic space is content.
QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The markup being written: a text grown by doubling and written through a
// cursor, so that the many short pieces of a tag cost a copy each and no call
// into the string class.
class XmlOutput {
public:
    void append(QStringView text)
    {
        const qsizetype n = text.size();
        reserveMore(n);
        std::copy_n(text.utf16(), n, m_cursor);
        m_cursor += n;
    }
    void append(const QString& text) { append(QStringView(text)); }
    void append(QLatin1StringView text)
    {
        const qsizetype n = text.size();
        reserveMore(n);
        for (qsizetype i = 0; i < n; ++i)
            m_cursor[i] = static_cast<unsigned char>(text[i].toLatin1());
        m_cursor += n;
    }
    void append(QLatin1Char c)
    {
        reserveMore(1);
        *m_cursor++ = static_cast<unsigned char>(c.toLatin1());
    }
    QString take()
    {
        m_text.truncate(m_cursor - m_begin);
        m_begin = m_cursor = m_end = nullptr;
        return std::move(m_text);
    }

private:
    void reserveMore(qsizetype n)
    {
        if (m_end - m_cursor >= n)
            return;
        const qsizetype used = m_cursor - m_begin;
        m_text.resize(std::max<qsizetype>({used + n, 2 * (m_end - m_begin), 256}));
        m_begin = reinterpret_cast<char16_t*>(m_text.data());
        m_cursor = m_begin + used;
        m_end = m_begin + m_text.size();
    }

    QString m_text;
    char16_t* m_begin = nullptr;
    char16_t* m_cursor = nullptr;
    char16_t* m_end = nullptr;
};

void appendEscaped(XmlOutput& out, QStringView text, bool attribute)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Every character that may need a reference sorts at or below '>'.
        if (text[i].unicode() > u'>')
            continue;
        QLatin1StringView replacement;
        switch (text[i].unicode()) {
        case u'&':
            replacement = QLatin1StringView("&amp;");
            break;
        case u'<':
            replacement = QLatin1StringView("&lt;");
            break;
        case u'>':
            if (!attribute)
                replacement = QLatin1StringView("&gt;");
            break;
        case u'"':
            if (attribute)
                replacement = QLatin1StringView("&quot;");
            break;
        // Kept as references so that attribute-value normalisation on the
        // way back in does not turn them into spaces.
        case u'\t':
            if (attribute)
                replacement = QLatin1StringView("&#x9;");
            break;
        case u'\n':
            if (attribute)
                replacement = QLatin1StringView("&#xA;");
            break;
        case u'\r':
            if (attribute)
                replacement = QLatin1StringView("&#xD;");
            break;
        default:
            break;
        }
        if (replacement.isNull())
            continue;
        out.append(text.sliced(start, i - start));
        out.append(replacement);
        start = i + 1;
    }
    out.append(text.sliced(start));
}

} // namespace

class XmlWriter {
public:
    explicit XmlWriter(const Xml::Settings& settings)
        : m_pretty(settings.prettyPrinting), m_step(settings.prettyPrinting ? std::max(0, settings.prettyIndent) : 0)
    {
    }

    void write(const Xml& node);
    QString take() { return m_out.take(); }

private:
    struct Frame {
        const Xml* element;
        QString prefix; // as written, which may differ from the stored one
        size_t next;
        int indent;
        bool indentChildren;
        size_t scopeMark;
    };

    void indent(int spaces);
    void leaf(const Xml& node, int indent);
    // Writes the start tag; false when the element is empty (then closed already).
    bool open(const Xml& element, int indent);
    void close(const Frame& frame);
    void writeName(const QString& prefix, const QString& localName);

    const QString* lookup(const QString& prefix) const { return m_scope.lookup(prefix); }
    bool declaredHere(const QString& prefix, size_t mark) const { return m_scope.find(prefix) >= qsizetype(mark); }
    void declare(const QString& prefix, const QString& uri, size_t mark);
    QString attributePrefix(const Xml::Attribute& attribute, size_t mark);

    bool m_pretty;
    int m_step;
    XmlOutput m_out;
    QString m_spaces;
    // Namespace bindings in effect, innermost last.
    XmlNamespaceScope m_scope;
    // The next "nsN" to try for an attribute of the element being opened:
    // the ones below are bound already.
    int m_nextGenerated = 1;
    std::vector<Frame> m_stack;
};

void XmlWriter::indent(int spaces)
{
    if (!m_pretty || spaces <= 0)
        return;
    if (m_spaces.size() < spaces)
        m_spaces = QString(spaces * 2, QLatin1Char(' '));
    m_out.append(QStringView(m_spaces).left(spaces));
}

void XmlWriter::writeName(const QString& prefix, const QString& localName)
{
    if (!prefix.isEmpty()) {
        m_out.append(prefix);
        m_out.append(QLatin1Char(':'));
    }
    m_out.append(localName);
}

void XmlWriter::leaf(const Xml& node, int spaces)
{
    indent(spaces);
    switch (node.kind()) {
    case Xml::Kind::Text:
        appendEscaped(m_out, m_pretty ? trimmed(node.text()) : QStringView(node.text()), false);
        break;
    case Xml::Kind::Attribute: {
        const QString value = node.text();
        appendEscaped(m_out, value, true);
        break;
    }
    case Xml::Kind::Comment:
        m_out.append(QLatin1StringView("<!--"));
        m_out.append(node.m_value);
        m_out.append(QLatin1StringView("-->"));
        break;
    case Xml::Kind::ProcessingInstruction:
        m_out.append(QLatin1StringView("<?"));
        m_out.append(node.m_localName);
        if (!node.m_value.isEmpty()) {
            m_out.append(QLatin1Char(' '));
            m_out.append(node.m_value);
        }
        m_out.append(QLatin1StringView("?>"));
        break;
    case Xml::Kind::Element:
        break;
    }
}

// A binding on the element being written; it replaces a declaration of the
// same prefix made on that element (the element's own name comes first).
void XmlWriter::declare(const QString& prefix, const QString& uri, size_t mark)
{
    const qsizetype here = m_scope.find(prefix);
    if (here >= static_cast<qsizetype>(mark))
        m_scope.setUri(static_cast<size_t>(here), uri);
    else
        m_scope.push({prefix, uri});
}

// The prefix an attribute in a namespace is written with: its own when that
// is bound to its namespace (or can be bound here), else one in scope for the
// namespace, else a new one.
QString XmlWriter::attributePrefix(const Xml::Attribute& attribute, size_t mark)
{
    const QString& uri = attribute.namespaceURI;
    const QString& own = attribute.prefix;
    if (!own.isEmpty()) {
        const QString* bound = lookup(own);
        if (bound && *bound == uri)
            return own;
        if (!declaredHere(own, mark) && own != QLatin1String("xml")) {
            m_scope.push({own, uri});
            return own;
        }
    }
    if (const QString* inScope = m_scope.prefixFor(uri))
        return *inScope;
    if (uri == Xml::XML_NAMESPACE)
        return QStringLiteral("xml");
    for (;; ++m_nextGenerated) {
        const QString candidate = QStringLiteral("ns%1").arg(m_nextGenerated);
        if (!lookup(candidate)) {
            m_scope.push({candidate, uri});
            return candidate;
        }
    }
}

bool XmlWriter::open(const Xml& element, int spaces)
{
    const size_t mark = m_scope.size();
    m_nextGenerated = 1;
    for (const Xml::Namespace& ns : element.m_namespaces) {
        const QString* bound = lookup(ns.prefix);
        if (!bound || *bound != ns.uri)
            m_scope.push(ns);
    }
    // The element's own binding must hold for its name as written.
    const QString& uri = element.m_uri;
    QString prefix = uri.isEmpty() ? QString() : element.m_prefix;
    if (!(prefix == QLatin1String("xml") && uri == Xml::XML_NAMESPACE)) {
        const QString* bound = lookup(prefix);
        if (!bound || *bound != uri)
            declare(prefix, uri, mark);
    }
    // Prefixes of attributes in a namespace, worked out only when there are some.
    std::vector<QString> attributePrefixes;
    const auto& attributes = element.m_attributes;
    if (std::any_of(attributes.begin(), attributes.end(), [](const auto& a) { return !a.namespaceURI.isEmpty(); })) {
        attributePrefixes.reserve(attributes.size());
        for (const Xml::Attribute& a : attributes)
            attributePrefixes.push_back(a.namespaceURI.isEmpty() ? QString() : attributePrefix(a, mark));
    }

    indent(spaces);
    m_out.append(QLatin1Char('<'));
    writeName(prefix, element.m_localName);
    for (size_t i = mark; i < m_scope.size(); ++i) {
        const Xml::Namespace& ns = m_scope[i];
        m_out.append(QLatin1StringView(" xmlns"));
        if (!ns.prefix.isEmpty()) {
            m_out.append(QLatin1Char(':'));
            m_out.append(ns.prefix);
        }
        m_out.append(QLatin1StringView("=\""));
        appendEscaped(m_out, ns.uri, true);
        m_out.append(QLatin1Char('"'));
    }
    for (size_t i = 0; i < attributes.size(); ++i) {
        const Xml::Attribute& a = attributes[i];
        m_out.append(QLatin1Char(' '));
        if (!attributePrefixes.empty())
            writeName(attributePrefixes[i], a.localName);
        else
            m_out.append(a.localName);
        m_out.append(QLatin1StringView("=\""));
        appendEscaped(m_out, a.value, true);
        m_out.append(QLatin1Char('"'));
    }
    if (element.m_children.empty()) {
        m_out.append(QLatin1StringView("/>"));
        m_scope.truncate(mark);
        return false;
    }
    m_out.append(QLatin1Char('>'));
    const auto& children = element.m_children;
    const bool indentChildren = m_pretty && (children.size() > 1 || !children.front()->isText());
    m_stack.push_back({&element, std::move(prefix), 0, spaces, indentChildren, mark});
    return true;
}

void XmlWriter::close(const Frame& frame)
{
    if (frame.indentChildren) {
        m_out.append(QLatin1Char('\n'));
        indent(frame.indent);
    }
    m_out.append(QLatin1StringView("</"));
    writeName(frame.prefix, frame.element->m_localName);
    m_out.append(QLatin1Char('>'));
    m_scope.truncate(frame.scopeMark);
}

void XmlWriter::write(const Xml& node)
{
    if (!node.isElement()) {
        leaf(node, 0);
        return;
    }
    // Depth-first without recursion: a frame per open element.
    if (!open(node, 0))
        return;
    while (!m_stack.empty()) {
        Frame& frame = m_stack.back();
        const auto& children = frame.element->m_children;
        if (frame.next == children.size()) {
            close(frame);
            m_stack.pop_back();
            continue;
        }
        const Xml& child = *children[frame.next++];
        const int childIndent = frame.indentChildren ? frame.indent + m_step : 0;
        if (frame.indentChildren)
            m_out.append(QLatin1Char('\n'));
        if (child.isElement())
            open(child, childIndent); // may grow m_stack: `frame` is not used after this
        else
            leaf(child, childIndent);
    }
}

QString Xml::toXMLString(const Settings& settings) const
{
    XmlWriter writer(settings);
    writer.write(*this);
    return writer.take();
}

} // namespace rt
