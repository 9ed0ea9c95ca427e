/*
 * Exercises the XML tree: parsing, printing, navigation, editing, comparison and namespaces. Most
 * tests parse a small text, read or change it through shared node pointers, and compare the
 * printed form, since that shows structure, order, escaping and declarations at once. Printing and
 * parsing follow process-wide settings unless a Settings object is passed to the print call, so
 * the fixture restores the defaults around each test. The last test uses an extremely deep
 * document to show that parsing, searching, copying, comparing, printing and destruction do not
 * depend on the size of the call stack.
 */
#include "rt/xml/Xml.h"

#include "rt/core/Class.h"
#include "rt/core/Value.h"
#include "rt/xml/XmlList.h"

#include <gtest/gtest.h>

using rt::Xml;
using rt::XmlList;
using rt::XmlPtr;

namespace {

// Settings are process-wide; every test starts from and returns to the defaults.
class XmlTest : public ::testing::Test {
protected:
    void SetUp() override { Xml::setSettings(Xml::defaultSettings()); }
    void TearDown() override { Xml::setSettings(Xml::defaultSettings()); }
};

// Gives one word per node so that a child list can be compared in a single line. Nodes other than
// elements appear as their kind, such as "text" or "comment".
QStringList localNames(const rt::XmlListPtr& list)
{
    QStringList names;
    for (const XmlPtr& x : *list)
        names << (x->isElement() ? x->localName() : x->nodeKind());
    return names;
}

// Deliberately untidy: both kinds of quotes, uneven indentation, padded text, an empty element
// with separate tags and a bare ">" in text. Printing has to bring all of these to one form.
const char* const nestedSample = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<catalog version='2'   title=\"A &amp; B\">\n"
                                 "   <item id=\"1\" label='x&lt;y \"q\"'>  Plain &amp; simple </item>\n"
                                 "<item id=\"2\"></item>\n"
                                 "  <group><item id=\"3\">Deep</item>\n"
                                 "    <note>a &lt; b > c</note><empty/>\n"
                                 "  </group>\n"
                                 "</catalog>\n";

TEST_F(XmlTest, MarkupOutIsPrettyPrintedWithTwoSpacesOrCompact)
{
    // Printing leaves out the XML declaration, uses double quotes, trims the padded text, shortens
    // the empty item to one tag and escapes the bare ">".
    const XmlPtr x = Xml::parse(QString::fromUtf8(nestedSample));
    EXPECT_EQ(x->toXMLString(),
              QStringLiteral("<catalog version=\"2\" title=\"A &amp; B\">\n"
                             "  <item id=\"1\" label=\"x&lt;y &quot;q&quot;\">Plain &amp; simple</item>\n"
                             "  <item id=\"2\"/>\n"
                             "  <group>\n"
                             "    <item id=\"3\">Deep</item>\n"
                             "    <note>a &lt; b &gt; c</note>\n"
                             "    <empty/>\n"
                             "  </group>\n"
                             "</catalog>"));

    // Passed to the call alone, so the process-wide settings stay as they are and the later calls
    // without an argument still print with indentation.
    Xml::Settings compact;
    compact.prettyPrinting = false;
    EXPECT_EQ(x->toXMLString(compact),
              QStringLiteral("<catalog version=\"2\" title=\"A &amp; B\"><item id=\"1\" label=\"x&lt;y &quot;q&quot;\">"
                             "Plain &amp; simple</item><item id=\"2\"/><group><item id=\"3\">Deep</item>"
                             "<note>a &lt; b &gt; c</note><empty/></group></catalog>"));

    // Mixed content puts each text on a line of its own; a nested element is
    // written from its own level; attribute white space survives a round trip.
    const XmlPtr p = Xml::parse(QStringLiteral("<p>Hello <b>x</b> world</p>"));
    EXPECT_EQ(p->toXMLString(), QStringLiteral("<p>\n  Hello\n  <b>x</b>\n  world\n</p>"));
    EXPECT_EQ(
        x->firstChild(QStringLiteral("group"))->toXMLString(),
        QStringLiteral("<group>\n  <item id=\"3\">Deep</item>\n  <note>a &lt; b &gt; c</note>\n  <empty/>\n</group>"));
    const XmlPtr a = Xml::createElement(QStringLiteral("a"));
    a->setAttribute(QStringLiteral("v"), QStringLiteral("line1\nline2\ttab"));
    // A line break or tab written literally in an attribute becomes a space when XML is read.
    // Writing them as character references is what lets the next line get the same value back.
    EXPECT_EQ(a->toXMLString(), QStringLiteral("<a v=\"line1&#xA;line2&#x9;tab\"/>"));
    EXPECT_EQ(Xml::parse(a->toXMLString())->attribute(QStringLiteral("v")), QStringLiteral("line1\nline2\ttab"));
}

TEST_F(XmlTest, TextOutGivesTextForSimpleContentAndMarkupOtherwise)
{
    const XmlPtr x = Xml::parse(QString::fromUtf8(nestedSample));
    const XmlPtr item = x->firstChild(QStringLiteral("item"));
    EXPECT_EQ(item->toString(), QStringLiteral("Plain & simple"));
    EXPECT_EQ(rt::Value(item).toString(), QStringLiteral("Plain & simple"));
    // The second item has no content, so its text form is empty rather than its markup.
    EXPECT_EQ(x->child(QStringLiteral("item"))->at(1)->toString(), QString());
    EXPECT_EQ(x->toString(), x->toXMLString());
    // A text node escapes its content in the markup form, whereas the text form of the element
    // above gives the plain "&".
    EXPECT_EQ(item->childAt(0)->toXMLString(), QStringLiteral("Plain &amp; simple"));
    // An attribute node prints its escaped value alone, without the name or the surrounding
    // quotes.
    EXPECT_EQ(item->attributeNode(QStringLiteral("label"))->toXMLString(), QStringLiteral("x&lt;y &quot;q&quot;"));

    // A list of one item reads like the item; a longer list of elements gives markup lines.
    const auto items = x->child(QStringLiteral("item"));
    EXPECT_EQ(x->child(QStringLiteral("item"))->first()->text(), QStringLiteral("Plain & simple"));
    EXPECT_EQ(x->child(QStringLiteral("group"))->child(QStringLiteral("note"))->text(), QStringLiteral("a < b > c"));
    EXPECT_EQ(x->child(QStringLiteral("group"))->child(QStringLiteral("note"))->toString(),
              QStringLiteral("a < b > c"));
    EXPECT_EQ(items->toString(),
              QStringLiteral("<item id=\"1\" label=\"x&lt;y &quot;q&quot;\">Plain &amp; simple</item>\n"
                             "<item id=\"2\"/>"));
    // The text forms of attributes are joined without a separator: "1" and "2" give "12".
    EXPECT_EQ(items->attribute(QStringLiteral("id"))->toString(), QStringLiteral("12"));
    // A name without a match gives an empty list rather than a null pointer, so calls can be
    // chained on it.
    EXPECT_EQ(x->child(QStringLiteral("missing"))->toString(), QString());

    // Text without markup parses as one text node, its last character included.
    EXPECT_EQ(Xml::parseUtf8("a&amp;b")->text(), QStringLiteral("a&b"));
    // With no "<" in it the input counts as text, even though the end looks like a tag; each ">"
    // is escaped on output.
    EXPECT_EQ(Xml::parseUtf8("3a>b7/a>")->toXMLString(), QStringLiteral("3a&gt;b7/a&gt;"));
}

TEST_F(XmlTest, MovingANodeKeepsItsIdentityAcrossParentsAndDocuments)
{
    const XmlPtr doc1 = Xml::parse(QStringLiteral("<a><meta><x>1</x></meta><b/></a>"));
    const XmlPtr doc2 = Xml::parse(QStringLiteral("<record><c/></record>"));
    const XmlPtr meta = doc1->firstChild(QStringLiteral("meta"));

    // Appending a node that already has a parent moves it, so doc1 loses it, as the compact print
    // below shows.
    doc2->appendChild(meta);
    EXPECT_EQ(doc2->firstChild(QStringLiteral("meta")), meta);
    EXPECT_EQ(meta->parent(), doc2);
    // The document held only c before, at index 0, so the appended node is at index 1.
    EXPECT_EQ(meta->childIndex(), 1);
    EXPECT_EQ(doc1->toXMLString(Xml::Settings{.prettyPrinting = false}), QStringLiteral("<a><b/></a>"));

    // Within one parent, appending moves to the end; inserting before itself changes nothing.
    const XmlPtr c = doc2->firstChild(QStringLiteral("c"));
    doc2->appendChild(c);
    EXPECT_EQ(localNames(doc2->children()), QStringList({"meta", "c"}));
    EXPECT_TRUE(doc2->insertChildBefore(c, c));
    EXPECT_EQ(localNames(doc2->children()), QStringList({"meta", "c"}));

    // A node's writes land in the document that now holds it.
    meta->firstChild(QStringLiteral("x"))->setText(QStringLiteral("2"));
    EXPECT_EQ(doc2->firstChild({"meta", "x"})->text(), QStringLiteral("2"));

    // A detached node remains usable: it has no parent and index -1, but keeps its own children,
    // which the last check of this test relies on.
    meta->removeNode();
    EXPECT_EQ(meta->parent(), nullptr);
    EXPECT_EQ(meta->childIndex(), -1);
    EXPECT_EQ(doc2->childCount(), 1);

    // A child does not keep its document alive, a document keeps its children alive.
    XmlPtr root = Xml::parse(QStringLiteral("<r><k/></r>"));
    const XmlPtr k = root->firstChild(QStringLiteral("k"));
    // A weak pointer lets the test see the root being destroyed without keeping it alive. The
    // child then reports no parent instead of a dangling one.
    const std::weak_ptr<Xml> rootAlive = root;
    root.reset();
    EXPECT_TRUE(rootAlive.expired());
    EXPECT_EQ(k->parent(), nullptr);

    // The x element lies inside meta, so this would make meta its own descendant; such a cycle is
    // refused with a TypeError.
    EXPECT_THROW(meta->firstChild(QStringLiteral("x"))->appendChild(meta), rt::TypeError);
}

TEST_F(XmlTest, InsertReplaceAndRemove)
{
    const XmlPtr x = Xml::parse(QStringLiteral("<a><b/><c/><b/>text</a>"));
    const XmlPtr c = x->firstChild(QStringLiteral("c"));
    EXPECT_TRUE(x->insertChildAfter(c, Xml::createElement(QStringLiteral("d"))));
    EXPECT_TRUE(x->insertChildBefore(c, Xml::createElement(QStringLiteral("e"))));
    // A null reference means the near end for each call: insertChildAfter then puts the node at
    // the front, and insertChildBefore puts it at the back. The later prependChild goes in front
    // of "first".
    EXPECT_TRUE(x->insertChildAfter(nullptr, Xml::createElement(QStringLiteral("first"))));
    EXPECT_TRUE(x->insertChildBefore(nullptr, Xml::createElement(QStringLiteral("last"))));
    x->prependChild(Xml::createElement(QStringLiteral("zero")));
    EXPECT_EQ(localNames(x->children()), QStringList({"zero", "first", "b", "e", "c", "d", "b", "text", "last"}));

    // The reference node is not a child of x, so nothing is inserted and c stays where it was,
    // ready for the replacement below.
    EXPECT_FALSE(x->insertChildAfter(Xml::createElement(QStringLiteral("stranger")), c));
    EXPECT_TRUE(x->replaceChild(c, Xml::parse(QStringLiteral("<r>1</r>"))));
    EXPECT_EQ(c->parent(), nullptr);
    x->removeChildren(QStringLiteral("b"));
    EXPECT_EQ(localNames(x->children()), QStringList({"zero", "first", "e", "r", "d", "text", "last"}));
    // The star removes elements only, which is why the text node is left.
    x->removeChildren(QStringLiteral("*"));
    EXPECT_EQ(localNames(x->children()), QStringList({"text"}));

    x->setText(QStringLiteral("new"));
    EXPECT_EQ(x->toXMLString(), QStringLiteral("<a>new</a>"));
    // The list mixes an element and a text node; setChildren puts both in place of the former
    // content, in list order.
    auto list = XmlList::create({Xml::createElement(QStringLiteral("p")), Xml::createText(QStringLiteral("q"))});
    x->setChildren(*list);
    EXPECT_EQ(localNames(x->children()), QStringList({"p", "text"}));
    x->removeAllChildren();
    EXPECT_EQ(x->toXMLString(), QStringLiteral("<a/>"));
}

TEST_F(XmlTest, StarMatchesAnyElementAndPlainNamesMatchAcrossNamespaces)
{
    const XmlPtr x = Xml::parse(QStringLiteral("<root xmlns:ds=\"urn:d\"><a>t1</a>text<!--c--><b><a id=\"in\"/></b>"
                                               "<ds:a/></root>"));
    // The star skips the text node. The last "a" is ds:a, which appears here by its local name.
    EXPECT_EQ(localNames(x->child(QStringLiteral("*"))), QStringList({"a", "b", "a"}));
    EXPECT_EQ(localNames(x->elements()), QStringList({"a", "b", "a"}));
    // A plain name matches whatever the namespace, so it finds both a and ds:a; with the prefix
    // only the second one matches.
    EXPECT_EQ(x->child(QStringLiteral("a"))->length(), 2);
    EXPECT_EQ(x->child(QStringLiteral("ds:a"))->length(), 1);
    EXPECT_EQ(x->child(QStringLiteral("ds:a"))->first()->namespaceURI(), QStringLiteral("urn:d"));
    // Descendants come in document order: the first child, the one inside b, then ds:a. This makes
    // index 1 the nested one with the id.
    EXPECT_EQ(localNames(x->descendants(QStringLiteral("a"))), QStringList({"a", "a", "a"}));
    EXPECT_EQ(x->descendants(QStringLiteral("a"))->at(1)->attribute(QStringLiteral("id")), QStringLiteral("in"));
    EXPECT_EQ(localNames(x->children()), QStringList({"a", "text", "b", "a"})); // the comment was not kept
    // Only the element's own text counts; "t1" belongs to the child a and is left out.
    EXPECT_EQ(x->text(), QStringLiteral("text"));
    EXPECT_EQ(x->firstChild({"b", "a"})->attribute(QStringLiteral("id")), QStringLiteral("in"));
    // A path gives null as soon as one step finds nothing, even with further steps to go.
    EXPECT_EQ(x->firstChild({"b", "missing", "a"}), nullptr);
    EXPECT_EQ(x->child(QStringLiteral("b"))->child(QStringLiteral("a"))->attribute(QStringLiteral("*"))->length(), 1);
    EXPECT_TRUE(x->hasComplexContent());
    EXPECT_TRUE(x->firstChild(QStringLiteral("a"))->hasSimpleContent());
}

TEST_F(XmlTest, EqualityIsByContent)
{
    const XmlPtr a = Xml::parse(QStringLiteral("<r x=\"1\" y=\"2\"><c>t</c><d/></r>"));
    // Has the same content with the attributes in another order, formatting white space between
    // the children and an empty element written as two tags.
    const XmlPtr sameContent = Xml::parse(QStringLiteral("<r y=\"2\" x=\"1\">\n  <c>t</c>\n  <d></d>\n</r>"));
    const XmlPtr otherPrefix = Xml::parse(QStringLiteral("<p:r xmlns:p=\"u\"/>"));
    EXPECT_TRUE(a->equals(*sameContent));
    EXPECT_TRUE(rt::Value(a).looseEquals(rt::Value(sameContent)));
    // Strict equality asks for the same node, so two separately parsed trees differ even when
    // their content is equal.
    EXPECT_FALSE(rt::Value(a).strictEquals(rt::Value(sameContent)));
    EXPECT_TRUE(a->equals(*a->copy()));
    EXPECT_EQ(a->copy()->parent(), nullptr);
    // The prefix is only notation: p:r with p bound to "u" equals r in the default namespace "u".
    EXPECT_TRUE(otherPrefix->equals(*Xml::parse(QStringLiteral("<r xmlns=\"u\"/>"))));

    const char* const different[] = {
        "<r x=\"1\" y=\"3\"><c>t</c><d/></r>",             // attribute value
        "<r x=\"1\"><c>t</c><d/></r>",                     // attribute missing
        "<r x=\"1\" y=\"2\"><d/><c>t</c></r>",             // children order
        "<r x=\"1\" y=\"2\"><c>u</c><d/></r>",             // text
        "<s x=\"1\" y=\"2\"><c>t</c><d/></s>",             // name
        "<r xmlns=\"n\" x=\"1\" y=\"2\"><c>t</c><d/></r>", // namespace
    };
    for (const char* text : different)
        EXPECT_FALSE(rt::Value(a).looseEquals(rt::Value(Xml::parse(QString::fromUtf8(text))))) << text;

    // A text or an attribute meets simple content by its text; a list of one by its item.
    const XmlPtr c = a->firstChild(QStringLiteral("c"));
    EXPECT_TRUE(rt::Value(c).looseEquals(rt::Value(Xml::createText(QStringLiteral("t")))));
    EXPECT_TRUE(rt::Value(c).looseEquals(rt::Value(QStringLiteral("t"))));
    EXPECT_TRUE(rt::Value(a->child(QStringLiteral("c"))).looseEquals(rt::Value(c->copy())));
    // The attribute's text "1" is compared with the number 1, so loose equality converts across
    // types.
    EXPECT_TRUE(rt::Value(a->attributeNode(QStringLiteral("x"))).looseEquals(rt::Value(1)));
    // The list holds both c and d. Only a list of exactly one item is compared as that item.
    EXPECT_FALSE(rt::Value(a->child(QStringLiteral("*"))).looseEquals(rt::Value(c)));
}

TEST_F(XmlTest, SetAttributeKeepsThePositionOfAnExistingOneAndAppendsANewOne)
{
    const XmlPtr x = Xml::parse(QStringLiteral("<e a=\"1\" b=\"2\" c=\"\"/>"));
    x->setAttribute(QStringLiteral("a"), QStringLiteral("one"));
    x->setAttribute(QStringLiteral("d"), QStringLiteral("4"));
    x->setAttribute(QStringLiteral("b"), QStringLiteral("two"));
    EXPECT_EQ(x->toXMLString(), QStringLiteral("<e a=\"one\" b=\"two\" c=\"\" d=\"4\"/>"));
    EXPECT_TRUE(x->removeAttribute(QStringLiteral("b")));
    EXPECT_FALSE(x->removeAttribute(QStringLiteral("b")));
    // Once removed, the attribute has lost its place, so setting it again appends it after d.
    x->setAttribute(QStringLiteral("b"), QStringLiteral("back"));
    EXPECT_EQ(x->toXMLString(), QStringLiteral("<e a=\"one\" c=\"\" d=\"4\" b=\"back\"/>"));

    // Absent is null, present-but-empty is empty.
    EXPECT_TRUE(x->attribute(QStringLiteral("zz")).isNull());
    EXPECT_FALSE(x->hasAttribute(QStringLiteral("zz")));
    EXPECT_FALSE(x->attribute(QStringLiteral("c")).isNull());
    EXPECT_TRUE(x->attribute(QStringLiteral("c")).isEmpty());

    // Attribute nodes read and write through to their element.
    const XmlPtr d = x->attributeNode(QStringLiteral("d"));
    EXPECT_EQ(d->nodeKind(), QStringLiteral("attribute"));
    EXPECT_EQ(d->parent(), x);
    // Writing to the node changes the element, and the setAttribute that follows is seen through
    // the node, so neither holds a separate copy while they are attached.
    d->setText(QStringLiteral("four"));
    EXPECT_EQ(x->attribute(QStringLiteral("d")), QStringLiteral("four"));
    x->setAttribute(QStringLiteral("d"), QStringLiteral("FOUR"));
    EXPECT_EQ(d->text(), QStringLiteral("FOUR"));
    d->removeNode();
    EXPECT_FALSE(x->hasAttribute(QStringLiteral("d")));
    // After removal the node can no longer read from its element, yet it keeps the last value it
    // had.
    EXPECT_EQ(d->text(), QStringLiteral("FOUR"));

    // Names are checked when they are set, so text that is not a valid XML name raises an error
    // instead of producing broken markup later.
    EXPECT_THROW(x->setAttribute(QStringLiteral("bad name"), QStringLiteral("v")), rt::TypeError);
    EXPECT_THROW(Xml::createElement(QStringLiteral("<script>")), rt::TypeError);
}

TEST_F(XmlTest, NotWellFormedTextRaisesAParseError)
{
    struct Case {
        const char* text;
        int id;
    };
    // One id can cover several faults: 1090 is expected for an unclosed element, a mismatched end
    // tag and a repeated attribute alike.
    const Case cases[] = {
        {"<a>", 1090},
        {"<a></b>", 1090},
        {"<a/><b/>", 1088},
        {"<a>x</a>junk", 1088},
        {"<a x='1' x='2'/>", 1090},
        {"<p:a/>", 1083},
        {"<a p:x='1'/>", 1083},
        {"<a><!-- open", 1094},
        {"<a x='1/>", 1095},
        {"<a><![CDATA[x</a>", 1091},
    };
    for (const Case& c : cases) {
        try {
            Xml::parse(QString::fromUtf8(c.text));
            // Reached only when parse returned normally, which would otherwise let a faulty text
            // pass without a check.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const rt::XmlParseError& e) {
            EXPECT_EQ(e.errorID(), c.id) << c.text;
            EXPECT_EQ(e.name(), QStringLiteral("TypeError"));
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // Not errors: text without markup, blank text, a DOCTYPE with an external entity (never loaded).
    EXPECT_EQ(Xml::parse(QStringLiteral("just text"))->nodeKind(), QStringLiteral("text"));
    EXPECT_EQ(Xml::parse(QStringLiteral(" \n "))->text(), QString());
    const XmlPtr x = Xml::parse(QStringLiteral("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>"));
    // The reference stays in the text as written, which shows that the entity was neither loaded
    // nor replaced.
    EXPECT_EQ(x->text(), QStringLiteral("&e;"));
}

TEST_F(XmlTest, NamespacesOfElementsAndAttributes)
{
    const QString text =
        QStringLiteral("<objects xmlns=\"http://example.org/objects\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:schemaLocation=\"http://example.org/objects o.xsd\" default-lazy-init=\"true\">"
                       "<object id=\"f\" xml:lang=\"zh\"/></objects>");
    const XmlPtr x = Xml::parse(text);
    EXPECT_EQ(x->localName(), QStringLiteral("objects"));
    EXPECT_EQ(x->namespaceURI(), QStringLiteral("http://example.org/objects"));
    // A qualified name is the namespace, two colons and the local name.
    EXPECT_EQ(x->name(), QStringLiteral("http://example.org/objects::objects"));
    const XmlPtr object = x->firstChild(QStringLiteral("object"));
    EXPECT_EQ(object->namespaceURI(), x->namespaceURI());

    // The namespaced attribute is one of the element's attributes, in order.
    const auto attributes = x->attributes();
    // The two xmlns declarations are not counted, which leaves schemaLocation and
    // default-lazy-init.
    ASSERT_EQ(attributes->length(), 2);
    EXPECT_EQ(attributes->at(0)->localName(), QStringLiteral("schemaLocation"));
    EXPECT_EQ(attributes->at(0)->namespaceURI(), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // A default namespace applies to elements but not to attributes without a prefix.
    EXPECT_EQ(attributes->at(1)->namespaceURI(), QString());
    // As with elements, both the plain and the prefixed name find the attribute.
    EXPECT_EQ(x->attribute(QStringLiteral("schemaLocation")), QStringLiteral("http://example.org/objects o.xsd"));
    EXPECT_EQ(x->attribute(QStringLiteral("xsi:schemaLocation")), QStringLiteral("http://example.org/objects o.xsd"));
    EXPECT_EQ(object->attributeEntries().at(1).namespaceURI, Xml::XML_NAMESPACE);

    // Declarations are written where they were declared, and by a part written alone.
    EXPECT_EQ(x->toXMLString(),
              QStringLiteral("<objects xmlns=\"http://example.org/objects\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xsi:schemaLocation=\"http://example.org/objects o.xsd\" default-lazy-init=\"true\">\n"
                             "  <object id=\"f\" xml:lang=\"zh\"/>\n"
                             "</objects>"));
    // Printed alone, the element has to declare the default namespace it inherited. The unused xsi
    // declaration is not carried along.
    EXPECT_EQ(object->toXMLString(),
              QStringLiteral("<object xmlns=\"http://example.org/objects\" id=\"f\" xml:lang=\"zh\"/>"));

    // A node moved into a document of another default namespace keeps its own.
    const XmlPtr plain = Xml::parse(QStringLiteral("<plain><k/></plain>"));
    x->appendChild(plain);
    // Printing and parsing again shows that the moved element does not slip into the default
    // namespace around it. That takes the empty xmlns declaration checked below, which is left out
    // when the element is printed alone.
    EXPECT_TRUE(Xml::parse(x->toXMLString())->firstChild(QStringLiteral("plain"))->namespaceURI().isEmpty());
    EXPECT_EQ(plain->toXMLString(), QStringLiteral("<plain>\n  <k/>\n</plain>"));
    EXPECT_TRUE(x->toXMLString().contains(QStringLiteral("<plain xmlns=\"\">")));

    const XmlPtr e = Xml::createElement(QStringLiteral("Signature"));
    e->setNamespace(QStringLiteral("http://www.w3.org/2000/09/xmldsig#"), QStringLiteral("ds"));
    e->appendChild(Xml::createElement(QStringLiteral("plain")));
    // The prefix ds is known here because setNamespace bound it on this element, so the attribute
    // gets the same namespace, as the last check confirms.
    e->setAttribute(QStringLiteral("ds:Id"), QStringLiteral("s1"));
    EXPECT_EQ(e->toXMLString(),
              QStringLiteral("<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" ds:Id=\"s1\">\n"
                             "  <plain/>\n"
                             "</ds:Signature>"));
    EXPECT_EQ(e->attributeEntries().front().namespaceURI, QStringLiteral("http://www.w3.org/2000/09/xmldsig#"));
}

// Elements with more attributes or declarations than a scan handles go
// through indexes; the results must be those of the few-attribute case.
TEST_F(XmlTest, ManyAttributesAndDeclarationsKeepTheirMeaning)
{
    // Builds a run of numbered attributes. Each %1 in the format is replaced, so " a%1=\"%1\""
    // gives a0="0", a1="1" and so on.
    const auto attributes = [](int count, const char* format) {
        QString out;
        for (int i = 0; i < count; ++i)
            out += QString::fromLatin1(format).arg(i);
        return out;
    };
    // The duplicate check, by expanded name: the same name twice, or two
    // prefixes bound to one namespace.
    const QString duplicates[] = {
        QStringLiteral("<r %1 a7=\"again\"/>").arg(attributes(40, " a%1=\"v\"")),
        QStringLiteral("<r xmlns:p=\"u\" xmlns:q=\"u\" %1 p:x=\"1\" q:x=\"2\"/>").arg(attributes(40, " a%1=\"v\"")),
    };
    // In the first text a7 is already among a0 to a39. In the second, p and q both stand for "u",
    // so p:x and q:x are the same attribute despite their different spelling.
    for (const QString& text : duplicates) {
        try {
            Xml::parse(text);
            ADD_FAILURE() << "no error for " << text.left(60).toStdString();
        } catch (const rt::XmlParseError& e) {
            EXPECT_EQ(e.errorID(), 1090);
        }
    }

    // Equality takes attributes as a set.
    const XmlPtr forward = Xml::parse(QStringLiteral("<r%1/>").arg(attributes(40, " a%1=\"%1\"")));
    QString reversed;
    for (int i = 39; i >= 0; --i)
        reversed += QStringLiteral(" a%1=\"%1\"").arg(i);
    EXPECT_TRUE(forward->equals(*Xml::parse(QStringLiteral("<r%1/>").arg(reversed))));
    EXPECT_TRUE(forward->equals(*forward->copy()));
    // The change is made to a copy, so a difference also shows that the copy shares no attributes
    // with the original.
    const XmlPtr changed = forward->copy();
    changed->setAttribute(QStringLiteral("a20"), QStringLiteral("other"));
    EXPECT_FALSE(forward->equals(*changed));

    // Declarations written once, where they were made; the inner element's
    // attributes find their prefixes in scope.
    const QString declared =
        QStringLiteral("<r%1><c%2/></r>").arg(attributes(30, " xmlns:p%1=\"urn:%1\""), attributes(30, " p%1:a=\"%1\""));
    const XmlPtr x = Xml::parse(declared);
    Xml::Settings flat = Xml::defaultSettings();
    flat.prettyPrinting = false;
    // The compact output must equal the input exactly, so no declaration may be repeated on the
    // inner element or reordered.
    EXPECT_EQ(x->toXMLString(flat), declared);
    EXPECT_EQ(x->firstChild(QStringLiteral("c"))->attributeEntries().at(29).namespaceURI, QStringLiteral("urn:29"));

    // Attributes put in namespaces without a prefix get generated ones, in order.
    const XmlPtr generated = Xml::createElement(QStringLiteral("g"));
    QString expected = QStringLiteral("<g");
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("a%1").arg(i);
        generated->setAttribute(name, QStringLiteral("v"));
        // Setting the namespace through the attribute node changes the element's attribute. The
        // empty prefix leaves the choice of a prefix to the printer.
        generated->attributeNode(name)->setNamespace(QStringLiteral("urn:%1").arg(i), QStringLiteral(""));
        // Generated prefixes count from 1 while the names count from 0, so a0 in "urn:0" becomes
        // ns1:a0. The declarations come before all attributes, hence a second loop for the
        // attributes.
        expected += QStringLiteral(" xmlns:ns%1=\"urn:%2\"").arg(i + 1).arg(i);
    }
    for (int i = 0; i < 12; ++i)
        expected += QStringLiteral(" ns%1:a%2=\"v\"").arg(i + 1).arg(i);
    EXPECT_EQ(generated->toXMLString(), expected + QStringLiteral("/>"));
}

TEST_F(XmlTest, CjkTextAndAttributesSurviveARoundTrip)
{
    const QString text =
        QStringLiteral("<频道 名称=\"城市之声\">  你好　世界  <节目>早间新闻 &amp; 天气</节目></频道>");
    const XmlPtr x = Xml::parse(text);
    EXPECT_EQ(x->localName(), QStringLiteral("频道"));
    EXPECT_EQ(x->attribute(QStringLiteral("名称")), QStringLiteral("城市之声"));
    // XML white space is trimmed, the ideographic space is content.
    EXPECT_EQ(x->text(), QStringLiteral("你好　世界"));
    EXPECT_EQ(x->toXMLString(),
              QStringLiteral("<频道 名称=\"城市之声\">\n  你好　世界\n  <节目>早间新闻 &amp; 天气</节目>\n</频道>"));
    EXPECT_TRUE(Xml::parseUtf8(x->toXMLString().toUtf8())->equals(*x));
}

TEST_F(XmlTest, SettingsKeepCommentsInstructionsAndWhiteSpace)
{
    const QString text = QStringLiteral("<a> <!-- note --> <?app run?>  x  </a>");
    EXPECT_EQ(Xml::parse(text)->toXMLString(), QStringLiteral("<a>x</a>"));

    Xml::Settings keep;
    keep.ignoreComments = false;
    keep.ignoreProcessingInstructions = false;
    keep.ignoreWhitespace = false;
    keep.prettyPrinting = false;
    // The ignore settings act while parsing, so they must be set before the text is read again;
    // the first parse has already dropped the comment and the instruction.
    Xml::setSettings(keep);
    const XmlPtr x = Xml::parse(text);
    // The white space on both sides of the comment forms text nodes of its own, and the last text
    // is the padded x.
    EXPECT_EQ(localNames(x->children()), QStringList({"text", "comment", "text", "processing-instruction", "text"}));
    EXPECT_EQ(x->toXMLString(), text); // read exactly as written
    EXPECT_EQ(x->childAt(3)->localName(), QStringLiteral("app"));

    keep.prettyPrinting = true;
    keep.prettyIndent = 4;
    // Indented printing trims text again, even white space that was kept on reading: the two blank
    // nodes leave lines holding only the four-space indent, and the padded x loses its spaces.
    EXPECT_EQ(x->toXMLString(keep), QStringLiteral("<a>\n    \n    <!-- note -->\n    \n    <?app run?>\n    x\n</a>"));
}

TEST_F(XmlTest, TheClassesAreKnownByTheirPlatformNames)
{
    // The lookup uses the names known to the platform, "XML" and "XMLList", rather than those of
    // the C++ classes.
    EXPECT_EQ(rt::ClassRegistry::instance().get(QStringLiteral("XML")).qualifiedName(), QStringLiteral("XML"));
    EXPECT_EQ(rt::ClassRegistry::instance().get(QStringLiteral("XMLList")).qualifiedName(), QStringLiteral("XMLList"));
    EXPECT_EQ(rt::Value(Xml::createElement(QStringLiteral("a"))).typeName(), QStringLiteral("XML"));
    EXPECT_EQ(Xml::parse(QStringLiteral("<a/>"))->invokeMethod(QStringLiteral("toXMLString"), {}).toString(),
              QStringLiteral("<a/>"));
}

TEST_F(XmlTest, DeepDocumentsNeedNoDeepStack)
{
    constexpr int depth = 200000;
    QByteArray text;
    // Each level takes 7 bytes, 3 for the start tag and 4 for the end tag, with a little room for
    // the text in the middle.
    text.reserve(depth * 7 + 8);
    for (int i = 0; i < depth; ++i)
        text += "<d>";
    text += "x";
    for (int i = 0; i < depth; ++i)
        text += "</d>";
    XmlPtr x = Xml::parseUtf8(text);
    // The root is not its own descendant, so it is missing from the count.
    EXPECT_EQ(x->descendants(QStringLiteral("d"))->length(), depth - 1);
    const XmlPtr copy = x->copy();
    EXPECT_TRUE(copy->equals(*x));
    // Indentation grows with the depth, so a pretty-printed form of this document would need tens
    // of billions of spaces.
    Xml::Settings compact;
    compact.prettyPrinting = false;
    EXPECT_EQ(copy->toXMLString(compact).toUtf8(), text);
    x.reset(); // the destructor must not recurse either
}

} // namespace
