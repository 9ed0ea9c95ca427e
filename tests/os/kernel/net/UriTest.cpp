/*
 * Checks how an address text is split into nine parts, written back and announced on change. The
 * central table parses each text, compares the parts, compares the written form and then parses
 * that form again to see that it is stable. Further tests build addresses from parts, choose parts
 * by flags and reuse one object for several texts. Throughout, an absent part is a null QString
 * and differs from an empty one, although writing treats both alike.
 */
#include "os/kernel/net/Uri.h"

#include "rt/events/PropertyChangeEvent.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using os::kernel::net::Uri;

using Part = std::optional<QString>;

// Parts as parsed, in writing order: nullopt stands for an absent part, ""
// for an empty one.
struct Parts {
    // Each part is absent by default, so a case lists parts only up to the last one it needs and
    // puts none in the gaps.
    Parts(Part scheme_ = {}, Part domain_ = {}, Part category_ = {}, Part component_ = {}, Part interfaceName_ = {},
          Part action_ = {}, Part actionPattern_ = {}, Part query_ = {}, Part fragment_ = {})
        : scheme(scheme_),
          domain(domain_),
          category(category_),
          component(component_),
          interfaceName(interfaceName_),
          action(action_),
          actionPattern(actionPattern_),
          query(query_),
          fragment(fragment_)
    {
    }
    Part scheme, domain, category, component, interfaceName, action, actionPattern, query, fragment;
};

struct ParseCase {
    const char* text;
    Parts parts;
    // The expected toString(), which may differ from the input: "vesk" is written as "/vesk".
    const char* written;
};

Part part(const QString& value)
{
    // Asks isNull() and not isEmpty(), so that an empty part is still reported as present.
    return value.isNull() ? std::nullopt : Part(value);
}

Part s(const char* text)
{
    // An empty literal gives an empty but non-null QString, so s("") means present and empty,
    // unlike none.
    return QString::fromUtf8(text);
}

const Part none;

class UriParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(UriParse, ReadsEveryPartAndWritesItBack)
{
    const ParseCase& c = GetParam();
    // A new object for each case, because parse() leaves parts alone that the text lacks and old
    // values would show up as results.
    Uri uri;
    uri.parse(QString::fromUtf8(c.text));

    EXPECT_EQ(part(uri.scheme()), c.parts.scheme) << "scheme";
    EXPECT_EQ(part(uri.domain()), c.parts.domain) << "domain";
    EXPECT_EQ(part(uri.category()), c.parts.category) << "category";
    EXPECT_EQ(part(uri.component()), c.parts.component) << "component";
    EXPECT_EQ(part(uri.interfaceName()), c.parts.interfaceName) << "interfaceName";
    EXPECT_EQ(part(uri.action()), c.parts.action) << "action";
    EXPECT_EQ(part(uri.actionPattern()), c.parts.actionPattern) << "actionPattern";
    EXPECT_EQ(part(uri.query()), c.parts.query) << "query";
    EXPECT_EQ(part(uri.fragment()), c.parts.fragment) << "fragment";

    const QString written = uri.toString();
    EXPECT_EQ(written, QString::fromUtf8(c.written));
    // What is written reads back as the same address.
    Uri again;
    // The comparison is with the written form and not the input, since writing may drop things,
    // such as the "(7)" of an argument list.
    EXPECT_EQ(again.parse(written).toString(), written);
}

// A lone word is the component; with a slash, the text before the first one is the domain and the
// category keeps its slashes: "qiv/report/daily" gives "qiv", "/report/" and "daily". Interface
// and action are split at the last dot, so "a.b.IFoo.run" gives "a.b.IFoo" and "run". Without a
// slash there is no such split: in "comp:iface.act" the component is "iface.act". A "#" ends the
// search for a query, so "a#c?b" has the fragment "c?b". The lone "/" has an empty component and
// is written as an empty text.
INSTANTIATE_TEST_SUITE_P(
    Addresses, UriParse,
    ::testing::Values(ParseCase{"vesk", {none, none, none, s("vesk")}, "/vesk"},
                      ParseCase{"user:qiv/reader01", {s("user"), s("qiv"), s("/"), s("reader01")}, "user:qiv/reader01"},
                      ParseCase{"qiv/report/daily", {none, s("qiv"), s("/report/"), s("daily")}, "qiv/report/daily"},
                      ParseCase{"qiv/report/daily?id=7",
                                {none, s("qiv"), s("/report/"), s("daily"), none, none, none, s("id=7")},
                                "qiv/report/daily?id=7"},
                      ParseCase{"qiv/report", {none, s("qiv"), s("/"), s("report")}, "qiv/report"},
                      ParseCase{"/content/abc", {none, s(""), s("/content/"), s("abc")}, "/content/abc"},
                      ParseCase{"user:qiv/content/local/ArticleView:IArticle.open;open*?id=7#top",
                                {s("user"), s("qiv"), s("/content/local/"), s("ArticleView"), s("IArticle"), s("open"),
                                 s("open*"), s("id=7"), s("top")},
                                "user:qiv/content/local/ArticleView:IArticle.open;open*?id=7#top"},
                      ParseCase{"/ArticleView:IArticle.open(7)",
                                {none, s(""), s("/"), s("ArticleView"), s("IArticle"), s("open")},
                                "/ArticleView:IArticle.open"},
                      ParseCase{
                          "/c:a.b.IFoo.run", {none, s(""), s("/"), s("c"), s("a.b.IFoo"), s("run")}, "/c:a.b.IFoo.run"},
                      ParseCase{"comp:iface.act", {s("comp"), none, none, s("iface.act")}, "comp:/iface.act"},
                      ParseCase{"user:/x", {s("user"), s(""), s("/"), s("x")}, "user:/x"},
                      ParseCase{":qiv/x", {none, s("qiv"), s("/"), s("x")}, "qiv/x"},
                      ParseCase{"a?b#c", {none, none, none, s("a"), none, none, none, s("b"), s("c")}, "/a?b#c"},
                      ParseCase{"a#c?b", {none, none, none, s("a"), none, none, none, none, s("c?b")}, "/a#c?b"},
                      ParseCase{"user:qiv/", {s("user"), s("qiv"), s("/"), s("")}, "user:qiv/"},
                      ParseCase{"/", {none, s(""), s("/"), s("")}, ""},
                      ParseCase{"/c:i.a;", {none, s(""), s("/"), s("c"), s("i"), s("a"), s("")}, "/c:i.a"},
                      // An interface without action, and an action text with both a pattern
                      // and an argument list (all before the "(" is the action).
                      ParseCase{"/c:IFoo", {none, s(""), s("/"), s("c"), s("IFoo")}, "/c:IFoo"},
                      ParseCase{"/c:i.run;p(1)", {none, s(""), s("/"), s("c"), s("i"), s("run;p")}, "/c:i.run;p"}));

TEST(Uri, WritesFromPartsWithFlags)
{
    // No category is given, yet a "/" has to stand between domain and component. The same slash
    // leads a component that has no domain, and follows a domain that has no component.
    EXPECT_EQ(Uri("user", "qiv", {}, "reader01").toString(), "user:qiv/reader01");
    EXPECT_EQ(Uri({}, "qiv", {}, "reader01").toString(), "qiv/reader01");
    EXPECT_EQ(Uri({}, {}, {}, "reader01").toString(), "/reader01");
    EXPECT_EQ(Uri("user", {}, {}, "reader01").toString(), "user:/reader01");
    EXPECT_EQ(Uri("user", "qiv").toString(), "user:qiv/");
    // A scheme alone gets no slash, as neither domain nor component is there to need one.
    EXPECT_EQ(Uri("user").toString(), "user:");
    EXPECT_EQ(Uri().toString(), "");
    EXPECT_EQ(Uri("user", "qiv", "/content/", "editor").toString(), "user:qiv/content/editor");
    EXPECT_EQ(Uri("user", {}, "/content/", "editor").toString(), "user:/content/editor");
    // A category is written as held.
    EXPECT_EQ(Uri({}, "qiv", "/report", "daily").toString(), "qiv/reportdaily");
    EXPECT_EQ(Uri({}, "qiv", "report", "daily").toString(), "qivreportdaily");
    // Empty parts are absent ones.
    EXPECT_EQ(Uri("", "", "", "x", "", "", "", "", "").toString(), "/x");

    Uri full;
    full.parse("user:qiv/content/local/ArticleView:IArticle.open;open*?id=7#top");
    // The flags follow the writing order from scheme to fragment. Only the third and fourth are
    // set, so category and component remain.
    EXPECT_EQ(full.getString(false, false, true, true, false, false, false, false, false),
              "/content/local/ArticleView");
    // Flags left out count as true: only the domain is dropped here, and the scheme keeps its
    // colon.
    EXPECT_EQ(full.getString(true, false), "user:/content/local/ArticleView:IArticle.open;open*?id=7#top");
    // The category's "/" looks at the parts, not at their flags.
    EXPECT_EQ(
        Uri("user", "qiv", {}, "reader01").getString(false, false, true, false, false, false, false, false, false),
        "/");
}

TEST(Uri, ParsingKeepsPartsTheTextLacks)
{
    Uri uri;
    // Set by hand before parsing. The text "x" has no fragment, so "top" must survive.
    uri.setFragment("top");
    uri.parse("x");
    EXPECT_EQ(uri.fragment(), "top");
    EXPECT_EQ(uri.component(), "x");
    // An empty or null text has no parts at all, so both calls leave the component "x" and the
    // fragment as they were.
    uri.parse("");
    uri.parse(QString());
    EXPECT_EQ(uri.toString(), "/x#top");
}

TEST(Uri, IsRoot)
{
    // Null, empty and "/" count as root. A longer path does not, even though it starts and ends
    // with a slash.
    EXPECT_TRUE(Uri::isRoot(QString()));
    EXPECT_TRUE(Uri::isRoot(""));
    EXPECT_TRUE(Uri::isRoot("/"));
    EXPECT_FALSE(Uri::isRoot("/content/"));
}

TEST(Uri, AnnouncesEachChangedPartAsPropertyChange)
{
    auto uri = rt::make<Uri>();
    std::vector<rt::PropertyChangeEventPtr> seen;
    // The cast gives null for an event of another type, which is why each entry is asserted before
    // it is read below.
    const rt::Listener listener = rt::Listener::function(
        [&seen](const rt::EventPtr& e) { seen.push_back(std::dynamic_pointer_cast<rt::PropertyChangeEvent>(e)); });
    uri->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, listener);

    uri->parse("user:qiv/reader01");
    // One event for each part found in the text, in writing order. The category counts too: its
    // value is the "/" between "qiv" and "reader01".
    ASSERT_EQ(seen.size(), 4u);
    QStringList names;
    for (const auto& e : seen) {
        ASSERT_TRUE(e);
        names << e->property.toString();
    }
    EXPECT_EQ(names, QStringList({"scheme", "domain", "category", "component"}));
    EXPECT_EQ(seen[1]->kind, "update");
    // The domain was absent before, so the old value is null and not an empty text.
    EXPECT_TRUE(seen[1]->oldValue.isNull());
    EXPECT_EQ(seen[1]->newValue.toString(), "qiv");
    EXPECT_EQ(seen[1]->target().get(), uri.get());
    EXPECT_EQ(seen[1]->source.objectPtr(), uri.get());

    // The same value again is no change; an empty text after an absent one is.
    seen.clear();
    uri->setDomain("qiv");
    EXPECT_TRUE(seen.empty());
    // Qt's == treats a null and an empty QString as equal, so the setter has to look at nullness
    // as well, or this change would go unannounced.
    uri->setQuery("");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->property.toString(), "query");

    // Parts are properties of the class, written by name.
    seen.clear();
    // Writing by name has to announce the change just as the setter does, and the getter must see
    // the new value.
    uri->writeProperty("action", rt::Value("open"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(uri->action(), "open");
}

} // namespace
