// Parsing: pugixml reads the text into its own DOM, which is walked once to
// build the runtime's node tree (namespaces resolved, names shared) and then
// dropped.

#include "rt/xml/Xml.h"
#include "rt/xml/XmlArena.h"
#include "rt/xml/XmlAttributeSet.h"
#include "rt/xml/XmlNamespaceScope.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace rt {

class XmlBuilder {
public:
    static XmlPtr parse(QByteArray buffer, const Xml::Settings& settings);

private:
    XmlBuilder() : m_arena(XmlArena::create()) {}
    ~XmlBuilder() { m_arena->release(); }
    XmlBuilder(const XmlBuilder&) = delete;
    XmlBuilder& operator=(const XmlBuilder&) = delete;

    XmlPtr makeNode(Xml::Kind kind) const { return std::allocate_shared<Xml>(XmlArenaAllocator<Xml>(m_arena), kind); }

    XmlPtr build(const pugi::xml_document& document);
    static unsigned flags(const Xml::Settings& settings);
    [[noreturn]] static void fail(const pugi::xml_parse_result& result);

    struct Name {
        QString prefix;
        QString localName;
    };
    struct Frame {
        XmlPtr element;
        size_t scopeMark;
    };

    XmlPtr node(const pugi::xml_node& source);
    XmlPtr element(const pugi::xml_node& source);
    const Name& name(const char* text);
    const QString& intern(const char* text);
    QString value(const char* text);
    const QString& resolve(const QString& prefix, const QString& localName, bool isElement) const;
    XmlPtr finish(std::vector<XmlPtr>& top) const;

    // Names, prefixes and namespace URIs repeat all through a document: one
    // shared QString each, keyed by the parser's own text (alive during the walk).
    std::unordered_map<std::string_view, Name> m_names;
    std::unordered_map<std::string_view, QString> m_texts;
    // Attribute values repeat too (kinds, types, flags): short ones seen
    // lately are shared, by a direct-mapped cache on their bytes.
    struct RecentValue {
        std::array<char, 16> bytes;
        size_t size = 0;
        QString text;
    };
    std::array<RecentValue, 64> m_recentValues;
    XmlNamespaceScope m_scope;
    // Expanded names of the attributes of the element being built, for the
    // duplicate check on elements with many attributes.
    XmlAttributeSet m_seen;
    std::vector<Frame> m_stack;
    size_t m_elementMark = 0;
    // Where the document's nodes are made.
    XmlArena* m_arena;
};

namespace {

QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text, static_cast<qsizetype>(std::strlen(text)));
}

// "xmlns" or "xmlns:prefix": a namespace declaration, not an attribute.
bool isDeclaration(const char* name)
{
    return name[0] == 'x' && std::strncmp(name, "xmlns", 5) == 0 && (name[5] == 0 || name[5] == ':');
}

bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

} // namespace

unsigned XmlBuilder::flags(const Xml::Settings& settings)
{
    // No parse_doctype and no entity handling beyond the predefined and
    // numeric ones: pugixml never loads a DTD or an external entity.
    unsigned f =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_eol | pugi::parse_fragment;
    if (!settings.ignoreComments)
        f |= pugi::parse_comments;
    if (!settings.ignoreProcessingInstructions)
        f |= pugi::parse_pi;
    f |= settings.ignoreWhitespace ? pugi::parse_trim_pcdata : pugi::parse_ws_pcdata;
    return f;
}

void XmlBuilder::fail(const pugi::xml_parse_result& result)
{
    const auto offset = static_cast<qsizetype>(result.offset);
    switch (result.status) {
    case pugi::status_bad_cdata:
        throw XmlParseError(QStringLiteral("XML parser failure: Unterminated CDATA section."), 1091, offset);
    case pugi::status_bad_doctype:
        throw XmlParseError(QStringLiteral("XML parser failure: Unterminated DOCTYPE declaration."), 1093, offset);
    case pugi::status_bad_comment:
        throw XmlParseError(QStringLiteral("XML parser failure: Unterminated comment."), 1094, offset);
    case pugi::status_bad_attribute:
        throw XmlParseError(QStringLiteral("XML parser failure: Unterminated attribute."), 1095, offset);
    case pugi::status_bad_pi:
        throw XmlParseError(QStringLiteral("XML parser failure: Unterminated processing instruction."), 1097, offset);
    default:
        throw XmlParseError(QStringLiteral("XML parser failure: element is malformed."), 1090, offset);
    }
}

const XmlBuilder::Name& XmlBuilder::name(const char* text)
{
    const std::string_view key(text);
    auto it = m_names.find(key);
    if (it == m_names.end()) {
        const QString full = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
        const qsizetype colon = full.indexOf(QLatin1Char(':'));
        Name parts;
        if (colon > 0) {
            parts.prefix = full.left(colon);
            parts.localName = full.mid(colon + 1);
        } else {
            parts.prefix = QStringLiteral("");
            parts.localName = full;
        }
        it = m_names.emplace(key, std::move(parts)).first;
    }
    return it->second;
}

const QString& XmlBuilder::intern(const char* text)
{
    const std::string_view key(text);
    auto it = m_texts.find(key);
    if (it == m_texts.end())
        it = m_texts.emplace(key, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))).first;
    return it->second;
}

QString XmlBuilder::value(const char* text)
{
    const size_t size = std::strlen(text);
    if (size == 0 || size > std::tuple_size_v<decltype(RecentValue::bytes)>)
        return QString::fromUtf8(text, static_cast<qsizetype>(size));
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    RecentValue& slot =
        m_recentValues[(size * 31 + byte(0) * 7 + byte(size - 1) * 3 + byte(size / 2)) % m_recentValues.size()];
    if (slot.size != size || std::memcmp(slot.bytes.data(), text, size) != 0) {
        std::memcpy(slot.bytes.data(), text, size);
        slot.size = size;
        slot.text = QString::fromUtf8(text, static_cast<qsizetype>(size));
    }
    return slot.text;
}

const QString& XmlBuilder::resolve(const QString& prefix, const QString& localName, bool isElement) const
{
    static const QString none = QStringLiteral("");
    // Unprefixed attributes are in no namespace, whatever the default is.
    if (prefix.isEmpty() && !isElement)
        return none;
    const qsizetype bound = m_scope.find(prefix);
    if (bound >= 0) {
        const QString& uri = m_scope[static_cast<size_t>(bound)].uri;
        if (!uri.isEmpty() || prefix.isEmpty())
            return uri;
    }
    if (prefix.isEmpty())
        return none;
    if (prefix == QLatin1String("xml"))
        return Xml::XML_NAMESPACE;
    throw XmlParseError(
        isElement ? QStringLiteral("The prefix \"%1\" for element \"%2\" is not bound.").arg(prefix, localName)
                  : QStringLiteral("The prefix \"%1\" for attribute \"%2\" is not bound.").arg(prefix, localName),
        1083);
}

XmlPtr XmlBuilder::element(const pugi::xml_node& source)
{
    XmlPtr target = makeNode(Xml::Kind::Element);
    m_elementMark = m_scope.size();
    size_t attributeCount = 0;
    for (pugi::xml_attribute a = source.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        if (isDeclaration(n)) {
            Xml::Namespace ns{intern(n[5] == 0 ? n + 5 : n + 6), intern(a.value())};
            m_scope.push(ns);
            target->m_namespaces.push_back(std::move(ns));
        } else {
            ++attributeCount;
        }
    }
    const Name& elementName = name(source.name());
    target->m_localName = elementName.localName;
    target->m_prefix = elementName.prefix;
    target->m_uri = resolve(elementName.prefix, elementName.localName, true);
    if (attributeCount == 0)
        return target;
    auto& attributes = target->m_attributes;
    attributes.reserve(attributeCount);
    // A few attributes are compared with each other; many go through a set,
    // so that an element with thousands of them is not quadratic.
    const bool useSet = attributeCount > XmlAttributeSet::LINEAR_SCAN;
    if (useSet)
        m_seen.clear();
    for (pugi::xml_attribute a = source.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        if (isDeclaration(n))
            continue;
        const Name& attributeName = name(n);
        Xml::Attribute entry{attributeName.localName, resolve(attributeName.prefix, attributeName.localName, false),
                             attributeName.prefix, value(a.value())};
        const bool duplicate =
            useSet ? !m_seen.insert(entry.localName, entry.namespaceURI)
                   : std::any_of(attributes.begin(), attributes.end(), [&](const Xml::Attribute& seen) {
                         return seen.localName == entry.localName && seen.namespaceURI == entry.namespaceURI;
                     });
        if (duplicate)
            throw XmlParseError(QStringLiteral("Attribute \"%1\" was already specified for element \"%2\".")
                                    .arg(fromUtf8(n), target->qualifiedName()),
                                1090);
        attributes.push_back(std::move(entry));
    }
    return target;
}

XmlPtr XmlBuilder::node(const pugi::xml_node& source)
{
    switch (source.type()) {
    case pugi::node_element:
        return element(source);
    case pugi::node_pcdata:
    case pugi::node_cdata: {
        XmlPtr text = makeNode(Xml::Kind::Text);
        text->m_value = fromUtf8(source.value());
        return text;
    }
    case pugi::node_comment: {
        XmlPtr comment = makeNode(Xml::Kind::Comment);
        comment->m_value = fromUtf8(source.value());
        return comment;
    }
    case pugi::node_pi: {
        XmlPtr pi = makeNode(Xml::Kind::ProcessingInstruction);
        pi->m_localName = fromUtf8(source.name());
        pi->m_value = fromUtf8(source.value());
        return pi;
    }
    default:
        return nullptr;
    }
}

XmlPtr XmlBuilder::build(const pugi::xml_document& document)
{
    std::vector<XmlPtr> top;
    // Walk pugixml's tree in document order without recursion, so that nesting
    // depth is limited by memory alone.
    pugi::xml_node current = document.first_child();
    while (current) {
        if (XmlPtr created = node(current)) {
            const pugi::xml_node first = created->isElement() ? current.first_child() : pugi::xml_node();
            if (first) {
                size_t count = 0;
                for (pugi::xml_node n = first; n; n = n.next_sibling())
                    ++count;
                created->m_children.reserve(count);
            } else if (created->isElement()) {
                m_scope.truncate(m_elementMark);
            }
            Frame frame{first ? created : nullptr, m_elementMark};
            if (m_stack.empty()) {
                top.push_back(std::move(created));
            } else {
                const XmlPtr& parent = m_stack.back().element;
                created->m_parent = parent;
                parent->m_children.push_back(std::move(created));
            }
            if (first) {
                m_stack.push_back(std::move(frame));
                current = first;
                continue;
            }
        }
        while (!current.next_sibling()) {
            current = current.parent();
            if (current == document)
                return finish(top);
            m_scope.truncate(m_stack.back().scopeMark);
            m_stack.pop_back();
        }
        current = current.next_sibling();
    }
    return finish(top);
}

XmlPtr XmlBuilder::finish(std::vector<XmlPtr>& top) const
{
    // White space around the one element (a trailing newline) is no content.
    if (top.size() > 1) {
        std::erase_if(top, [](const XmlPtr& n) { return n->isText() && isBlank(n->text()); });
    }
    if (top.empty())
        return Xml::createText(QStringLiteral(""));
    if (top.size() > 1)
        throw XmlParseError(
            QStringLiteral("The markup in the document following the root element must be well-formed."), 1088);
    return top.front();
}

XmlPtr XmlBuilder::parse(QByteArray buffer, const Xml::Settings& settings)
{
    // pugixml parses in place, in the buffer given here.
    pugi::xml_document document;
    // An empty array may point at a shared read-only byte; the parser writes
    // its terminator there.
    buffer.reserve(1);
    // In fragment mode pugixml writes the terminator of a trailing text over
    // the buffer's last byte; handing it the terminating zero as well keeps
    // that byte ("a&amp;b" would otherwise read as "a&").
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        buffer.data(), static_cast<size_t>(buffer.size()) + 1, flags(settings), pugi::encoding_utf8);
    if (!result)
        fail(result);
    return XmlBuilder().build(document);
}

XmlPtr Xml::parse(const QString& text, const Settings& settings)
{
    return XmlBuilder::parse(text.toUtf8(), settings);
}

XmlPtr Xml::parseUtf8(QByteArrayView utf8, const Settings& settings)
{
    return XmlBuilder::parse(utf8.toByteArray(), settings);
}

} // namespace rt
