/*
 * Exercises the XML helpers that look up, map, delete and write nodes of a parsed document.
 * Lookups answer with null when nothing fits, and most helpers accept a null node, while a null
 * path throws. Deletions and path writes change the tree in place, so those tests compare the
 * root's text after each step and build on what the step before left behind.
 */
#include "os/kernel/util/XmlUtils.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Error.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::util::XmlUtils;

rt::XmlPtr xml(const char* text)
{
    return rt::Xml::parse(QString::fromUtf8(text));
}

// Pretty printing is off so that a tree can be compared as one line, without indentation getting
// in the way.
QString compact(const rt::XmlPtr& node)
{
    rt::Xml::Settings settings;
    settings.prettyPrinting = false;
    return node->toXMLString(settings);
}

TEST(XmlUtils, LookupsByAttribute)
{
    const rt::XmlPtr app = xml(R"(<app><view name="a" n="1"/><view name="b"/><view name="a" n="2"/><view/></app>)");
    const rt::XmlListPtr views = app->child("view");

    const rt::XmlListPtr named = XmlUtils::getXMLListByAttribute(views, "name", "a");
    ASSERT_TRUE(named);
    ASSERT_EQ(named->length(), 2);
    EXPECT_EQ(named->at(1)->attribute("n"), "2");
    EXPECT_EQ(XmlUtils::getXMLByAttribute(views, "name", "a")->attribute("n"), "1");
    EXPECT_TRUE(XmlUtils::hasXMLByAttribute(views, "name", "b"));

    // No match is none, not an empty list; a missing attribute never matches.
    EXPECT_EQ(XmlUtils::getXMLListByAttribute(views, "name", "z"), nullptr);
    EXPECT_EQ(XmlUtils::getXMLListByAttribute(nullptr, "name", "a"), nullptr);
    // A missing attribute is not the same as an empty one, so even "" does not match it.
    EXPECT_EQ(XmlUtils::getXMLByAttribute(views, "missing", ""), nullptr);
    EXPECT_FALSE(XmlUtils::hasXMLByAttribute(views, "name", QString()));

    // The result has one entry per element, also for the last view, which has no name and
    // contributes an empty list. Positions therefore match those in views.
    const rt::ArrayListPtr byName = XmlUtils::getListByAttribute(views, "name");
    ASSERT_EQ(byName->length(), 4);
    EXPECT_EQ(byName->getItemAt(1).as<rt::XmlList>()->text(), "b");
    EXPECT_TRUE(byName->getItemAt(3).as<rt::XmlList>()->isEmpty());
}

TEST(XmlUtils, AttributesMapByLocalName)
{
    // Prefixes are dropped, so a:k and b:k share the key "k" and the later value wins. The
    // namespace declarations do not show up as attributes.
    const rt::XmlPtr element = xml(R"(<e xmlns:a="urn:a" xmlns:b="urn:b" id="7" a:k="first" b:k="second" z=""/>)");
    const rt::PlainObjectPtr map = XmlUtils::getAttributesMap(element);
    EXPECT_EQ(map->keys(), QStringList({"id", "k", "z"}));
    EXPECT_EQ(map->get("k").toString(), "second");
    EXPECT_EQ(map->get("z").toString(), "");
    EXPECT_EQ(XmlUtils::getAttributesMap(nullptr)->size(), 0);
}

TEST(XmlUtils, DeletingNodes)
{
    const rt::XmlPtr root = xml(R"(<r><meta/><item>1</item><other/><item>2</item><item>3</item></r>)");
    const rt::XmlListPtr items = root->child("item");
    // The list handed in is emptied along with the tree, while siblings of other names stay in
    // place.
    XmlUtils::deleteXMLList(items);
    EXPECT_TRUE(items->isEmpty());
    EXPECT_EQ(compact(root), "<r><meta/><other/></r>");
    XmlUtils::deleteXMLList(nullptr);

    const rt::XmlPtr other = root->firstChild("other");
    XmlUtils::deleteXML(other);
    EXPECT_EQ(compact(root), "<r><meta/></r>");
    XmlUtils::deleteXML(other); // now without parent
    XmlUtils::deleteXML(nullptr);
    // A root has no parent to be removed from, so the call leaves it unchanged.
    XmlUtils::deleteXML(root);
    EXPECT_EQ(compact(root), "<r><meta/></r>");
}

TEST(XmlUtils, ElementPaths)
{
    const rt::XmlPtr root = xml(R"(<r id="1"><a><b>x</b><b>y</b></a></r>)");
    // Two b elements fit the path and the first one is returned.
    EXPECT_EQ(XmlUtils::getXPathValue(root, "a.b")->text(), "x");
    EXPECT_EQ(XmlUtils::getXPathValue(root, "@id")->text(), "1");
    EXPECT_EQ(XmlUtils::getXPathValue(root, "a.c"), nullptr);
    EXPECT_EQ(XmlUtils::getXPathValue(root, "c.b"), nullptr);
    EXPECT_EQ(XmlUtils::getXPathValue(nullptr, "a"), nullptr);
    EXPECT_THROW(XmlUtils::getXPathValue(root, QString()), rt::TypeError);

    // The first b keeps its place with the new text; the later ones go.
    XmlUtils::setXPathValue(root, "a.b", "z");
    EXPECT_EQ(compact(root), R"(<r id="1"><a><b>z</b></a></r>)");
    // A missing last step is created and the number is written as text. The steps before it must
    // exist already.
    XmlUtils::setXPathValue(root, "a.c", 1);
    XmlUtils::setXPathValue(root, "a.@id", "2");
    XmlUtils::setXPathValue(root, "@id", "3");
    EXPECT_EQ(compact(root), R"(<r id="3"><a id="2"><b>z</b><c>1</c></a></r>)");
    // An element value takes the child's place.
    XmlUtils::setXPathValue(root, "a.b", rt::Value(xml("<b k=\"v\"><i/></b>")));
    EXPECT_EQ(compact(root), R"(<r id="3"><a id="2"><b k="v"><i/></b><c>1</c></a></r>)");

    // Nothing is created on the way.
    const rt::XmlPtr bare = xml("<r/>");
    // The path breaks off at the missing "a", so "b" is not added anywhere.
    XmlUtils::setXPathValue(bare, "a.b", "1");
    EXPECT_EQ(compact(bare), "<r/>");
    EXPECT_THROW(XmlUtils::setXPathValue(bare, QString(), "1"), rt::TypeError);
}

} // namespace
