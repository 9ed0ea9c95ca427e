/*
 * Builds SQL expression trees through the factory and checks the text they render, their XML form
 * and their validity. A tree is a SELECT holding columns, tables and optional WHERE, GROUP BY and
 * ORDER BY clauses, whose leaves are constants, literals and column references. Nodes are either
 * assembled in code by the fixture's helpers or read from markup, and the same rendering is
 * expected from both routes. What a column renders depends on the list it sits in, so several
 * tests move nodes between parents and render again. The remaining tests cover definitions with
 * unexpected text and markup nested far beyond the depth limit.
 */
#include "os/kernel/KernelClasses.h"
#include "os/kernel/expression/ConstantExpression.h"
#include "os/kernel/expression/LiteralExpression.h"
#include "os/kernel/expression/VariableExpression.h"
#include "os/kernel/expression/sql/COLUMN.h"
#include "os/kernel/expression/sql/EQ.h"
#include "os/kernel/expression/sql/EXISTS.h"
#include "os/kernel/expression/sql/IN.h"
#include "os/kernel/expression/sql/NEQ.h"
#include "os/kernel/expression/sql/SELECT.h"
#include "os/kernel/expression/sql/SUM.h"
#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "os/kernel/expression/sql/TABLE.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace os::kernel::expression;
using namespace os::kernel::expression::sql;

// Registers the kernel classes and clears the singletons before each test, then clears them again
// afterwards, so that nothing a test leaves in a singleton reaches the next one.
struct SqlExpressionTest : ::testing::Test {
    void SetUp() override
    {
        os::kernel::registerKernelClasses();
        rt::Singletons::resetAll();
    }
    void TearDown() override { rt::Singletons::resetAll(); }

    const SqlExpressionFactoryPtr factory = rt::make<SqlExpressionFactory>();

    // The meaning of the argument depends on the kind: it is the name for "column" and "table",
    // the function name for "function" and the value for "constant". Left out, it is null, which
    // for a constant means a comparison with null.
    IExpressionPtr make(const char* kind, const rt::Value& argument = rt::Value::null())
    {
        return factory->createExpression(QString::fromLatin1(kind), argument);
    }
    // The cast yields null when the factory makes another type than T. Callers use the result
    // without a check, so kind and T have to be changed together.
    template <class T>
    std::shared_ptr<T> node(const char* kind, const rt::Value& argument = rt::Value::null())
    {
        return std::dynamic_pointer_cast<T>(make(kind, argument));
    }
    // A null name is allowed: QString::fromLatin1 turns it into a null string, which gives a
    // column without a name that can carry a function as its child instead.
    COLUMNPtr column(const char* name, const char* table = nullptr)
    {
        const auto made = node<COLUMN>("column", QString::fromLatin1(name));
        if (table)
            made->setTable(QString::fromLatin1(table));
        return made;
    }
    // Children are added in list order, and that order becomes the operand order: {column a,
    // constant 1} under "eq" renders as ("a" = 1).
    std::shared_ptr<CompositeExpression> op(const char* kind, std::initializer_list<IExpressionPtr> children)
    {
        const auto made = node<CompositeExpression>(kind);
        for (const IExpressionPtr& child : children)
            made->addChild(child);
        return made;
    }
    // Gives null when the root element produces something other than a SELECT, which is why some
    // tests assert on the result before using it.
    SELECTPtr read(const QString& markup)
    {
        return std::dynamic_pointer_cast<SELECT>(factory->createExpressionXML(rt::Xml::parse(markup)));
    }

    // The statement of the worked example: a column, an aliased SUM, a
    // filter, a grouping and a sort.
    SELECTPtr workedStatement()
    {
        const auto statement = node<SELECT>("select");
        statement->addColumn(column("a", "t"));
        // This column has no name; its content is the SUM added below as a child, and with the
        // alias it renders as SUM("t"."b") AS "s".
        const auto total = column(nullptr);
        total->setAlias(QStringLiteral("s"));
        const auto sum = node<SUM>("function", QStringLiteral("sum"));
        sum->addChild(column("b", "t"));
        total->addChild(sum);
        statement->addColumn(total);
        statement->addTable(node<TABLE>("table", QStringLiteral("t")));
        const auto where = node<WHERE>("where");
        const auto five = make("constant");
        // The value arrives as text here, not as a number, yet it must render as a bare 5 because
        // the text reads as a number.
        five->setText(QStringLiteral("5"));
        where->addChild(op("eq", {column("a", "t"), five}));
        statement->setWhere(where);
        const auto groupBy = node<GROUP_BY>("groupBy");
        groupBy->addColumn(column("a", "t"));
        statement->setGroupBy(groupBy);
        const auto orderBy = node<ORDER_BY>("orderBy");
        // Name and alias are both "s", so the ORDER BY refers to the aliased sum rather than to a
        // column of the table.
        const auto sorted = column("s");
        sorted->setAlias(QStringLiteral("s"));
        sorted->setSort(QStringLiteral("DESC"));
        orderBy->addChild(sorted);
        statement->setOrderBy(orderBy);
        return statement;
    }
};

TEST_F(SqlExpressionTest, RendersTheWorkedStatementByteForByte)
{
    // The spacing is part of the contract. Each clause brings its own leading space and the
    // statement puts another before it, hence the double spaces, and the sort leaves a space after
    // DESC. The grouped column loses its table: "t"."a" in the list becomes "a" after GROUP BY.
    const char* expected = "SELECT \"t\".\"a\",SUM(\"t\".\"b\") AS \"s\" FROM \"t\"  WHERE (\"t\".\"a\" = 5)  GROUP BY "
                           "\"a\"  ORDER BY \"s\" DESC ";
    const auto statement = workedStatement();
    EXPECT_EQ(statement->expressionString(), QString::fromLatin1(expected));
    EXPECT_TRUE(statement->validate());

    // Writing the tree to XML and reading it back has to keep the alias, the sort and the numeric
    // text, otherwise the second rendering would differ from the first.
    const SELECTPtr again = read(statement->getXML()->toXMLString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->expressionString(), QString::fromLatin1(expected));
    // A WHERE without conditions renders as nothing, but its separating space remains: the text
    // ends in two spaces after FROM, where a statement with no WHERE at all ends in one.
    EXPECT_EQ(read(QStringLiteral("<select><where/></select>"))->expressionString(), QStringLiteral("SELECT  FROM  "));
}

TEST_F(SqlExpressionTest, RendersOperatorsLiteralsAndReferences)
{
    const auto sub = node<SELECT>("select");
    sub->addColumn(column("id"));
    sub->addTable(node<TABLE>("table", QStringLiteral("u")));
    // Schema and table are both set here, yet inside GROUP BY only "a" is rendered. The column
    // named listed below has the same three parts and renders as "s"."t"."a" in a select list.
    const auto grouped = column("a", "t");
    grouped->setSchema(QStringLiteral("s"));
    const auto groupBy = node<GROUP_BY>("groupBy");
    groupBy->addColumn(grouped);
    const auto having = node<HAVING>("having");
    having->addChild(op("gt", {column("n"), make("constant", 1)}));
    // Has a HAVING but no columns, and is expected to render as an empty string: the HAVING does
    // not appear without something to group by.
    const auto onlyHaving = node<GROUP_BY>("groupBy");
    onlyHaving->setHaving(having);
    const auto listed = column("a", "t");
    listed->setSchema(QStringLiteral("s"));
    const auto statement = node<SELECT>("select");
    statement->addColumn(listed);
    const auto orWhere = node<WHERE>("where", QStringLiteral("or"));
    orWhere->setJoin(QStringLiteral("or"));
    orWhere->addChild(op("eq", {column("a"), make("constant", 1)}));
    orWhere->addChild(op("eq", {column("b"), make("constant", 2)}));
    const auto andWhere = node<WHERE>("where");
    andWhere->addChild(op("eq", {column("a"), make("constant", 1)}));
    andWhere->addChild(op("eq", {column("b"), make("constant", 2)}));
    // This is a string holding the word NULL, not a null value. As a constant it is still compared
    // with IS and comes out in lower case, while a literal keeps its own spelling.
    const auto nullText = make("constant", QStringLiteral("NULL"));

    struct Case {
        IExpressionPtr expression;
        const char* form;
    };
    // Comparing with null switches "eq" to IS and "neq" to IS NOT, and an operator with one
    // operand renders that operand alone. Text constants are quoted with inner quotes doubled, so
    // O'Brien becomes 'O''Brien', but text already quoted, such as 'it''s', is left as it is, and
    // 12.5 stays bare. A function without a name renders null if it has a parameter and nothing if
    // it has none. A subselect inside IN keeps its own parentheses, hence the doubled pair.
    const Case cases[] = {
        {op("eq", {column("a"), make("constant")}), "(\"a\" IS null)"},
        {op("eq", {column("a"), nullText}), "(\"a\" IS null)"},
        {op("neq", {column("a"), make("constant")}), "(\"a\" IS NOT null)"},
        {op("neq", {column("a"), rt::make<LiteralExpression>(QStringLiteral("NULL"))}), "(\"a\" IS NOT NULL)"},
        {op("neq", {column("a")}), "(\"a\")"},
        {op("eq", {column("a"), make("constant", QStringLiteral("O'Brien"))}), "(\"a\" = 'O''Brien')"},
        {op("eq", {column("a"), make("constant", QStringLiteral("'it''s'"))}), "(\"a\" = 'it''s')"},
        {op("eq", {column("a"), make("constant", QStringLiteral("12.5"))}), "(\"a\" = 12.5)"},
        {op("eq", {column("a"), make("constant", true)}), "(\"a\" = true)"},
        {op("like", {column("a"), make("constant", QStringLiteral("x%"))}), "(\"a\" LIKE 'x%')"},
        {column("x\"y"), "\"x\"\"y\""},
        {orWhere, " WHERE (\"a\" = 1) OR (\"b\" = 2)"},
        {andWhere, " WHERE (\"a\" = 1) AND (\"b\" = 2)"},
        {onlyHaving, ""},
        {op("function", {}), ""},
        {node<FunctionExpression>("function", QStringLiteral("count")), ""},
        {op("function", {rt::make<LiteralExpression>(QStringLiteral("*"))}), "null"},
        {groupBy, " GROUP BY \"a\""},
        {statement, "SELECT \"s\".\"t\".\"a\" FROM "},
        {op("in", {column("a"), sub}), "(\"a\" IN ((SELECT \"id\" FROM \"u\")))"},
        {op("notIn", {column("a"), make("constant", 1), make("constant", 2)}), "(\"a\" NOT IN (1,2))"},
        {op("exists", {}), ""},
        {op("notExists", {make("constant", 1)}), "NOT EXISTS(1)"},
        {op("not", {op("eq", {column("a"), make("constant", 1)})}), "NOT((\"a\" = 1))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expression->expressionString(), QString::fromUtf8(c.form));

    // The same function rendered as an empty string in the table above, where it had no parameter;
    // with one child it becomes COUNT(*).
    const auto count = node<FunctionExpression>("function", QStringLiteral("count"));
    count->addChild(rt::make<LiteralExpression>(QStringLiteral("*")));
    EXPECT_EQ(count->expressionString(), QStringLiteral("COUNT(*)"));
    EXPECT_TRUE(count->validate()) << "an aggregate of one parameter is valid";
    // The loop has already rendered this clause without a HAVING, so attaching one now shows that
    // the text follows later changes to the tree.
    groupBy->setHaving(having);
    EXPECT_EQ(groupBy->expressionString(), QStringLiteral(" GROUP BY \"a\"  HAVING (\"n\" > 1)"));
    // Without an alias, a sorted column falls back to its table-qualified name. The sort is given
    // in lower case and must come out in upper case, followed by one space.
    const auto unaliased = column("z", "t");
    unaliased->setSort(QStringLiteral("asc nulls last"));
    const auto orderBy = op("orderBy", {unaliased});
    EXPECT_EQ(unaliased->expressionString(), QStringLiteral("\"t\".\"z\" ASC NULLS LAST "));
}

// A constant without a value has to stay null when written to XML and read back. If it returned as
// empty text, the condition would turn into a comparison with an empty string.
TEST_F(SqlExpressionTest, AValuelessConstantStillTestsForNullAfterARoundTrip)
{
    const auto statement = node<SELECT>("select");
    statement->addColumn(column("a"));
    statement->addColumn(column("b"));
    statement->addTable(node<TABLE>("table", QStringLiteral("t")));
    const auto where = node<WHERE>("where");
    where->addChild(op("eq", {column("a"), make("constant")}));
    statement->setWhere(where);
    const QString before = statement->expressionString();
    EXPECT_TRUE(before.endsWith(QStringLiteral("(\"a\" IS null)")));

    const SELECTPtr reloaded = read(statement->getXML()->toXMLString());
    EXPECT_EQ(reloaded->expressionString(), before);
    // A second round trip starts from a tree that was itself read from XML, and the count of two
    // shows that columns are neither lost nor added twice.
    EXPECT_EQ(read(reloaded->getXML()->toXMLString())->columns()->length(), 2);

    // Reading new markup into a statement that already has content replaces the parts the markup
    // names, so two columns become one, and leaves alone those it does not mention.
    reloaded->setXML(rt::Xml::parse(QStringLiteral("<select><columns><column name=\"c\"/></columns></select>")));
    EXPECT_EQ(reloaded->where(), reloaded->where());
    ASSERT_TRUE(reloaded->where()) << "a statement read without a where keeps its WHERE";
    EXPECT_EQ(reloaded->columns()->length(), 1);
    EXPECT_EQ(reloaded->getColumn(0)->scope(), SqlExpressionFactory::SELECT_SCOPE);
}

TEST_F(SqlExpressionTest, DefinitionsCannotChangeTheStatementsShape)
{
    // The level is remembered so that the last line can put it back, because the setting is not
    // confined to this test.
    const rt::LogLevel level = rt::Log::level();
    rt::Log::setLevel(rt::LogLevel::Off);
    struct Case {
        const char* markup;
        const char* form;
    };
    // Sort, join and function names are matched against accepted words, since they would enter the
    // SQL unquoted. An unknown sort is left out, an unknown join falls back to AND and an unknown
    // function renders null. Names, aliases and constants may hold any text, because quoting
    // contains it: the alias s" becomes "s""", and a quote inside a constant is doubled.
    const Case cases[] = {
        {"<select><columns><column name=\"a\"/></columns><tables><table name=\"t\"/></tables>"
         "<orderBy><column name=\"a\" alias=\"a\" sort=\"DESC; DROP TABLE t\"/></orderBy></select>",
         "SELECT \"a\" FROM \"t\"  ORDER BY \"a\""},
        {"<select><columns><column name=\"a\"/></columns><tables><table name=\"t\"/></tables>"
         "<where join=\"OR 1=1 --\"><eq><column name=\"a\"/><constant>1</constant></eq>"
         "<eq><column name=\"b\"/><constant>2</constant></eq></where></select>",
         "SELECT \"a\" FROM \"t\"  WHERE (\"a\" = 1) AND (\"b\" = 2)"},
        {"<select><columns><column><function name=\"pg_sleep\"><constant>10</constant></function></column></columns>"
         "<tables><table name=\"t\"/></tables></select>",
         "SELECT null FROM \"t\""},
        {"<select><columns><column name='a\" FROM x; --' alias='s\"'/></columns><tables><table name=\"t\" "
         "alias='u\" --'/></tables></select>",
         "SELECT \"a\"\" FROM x; --\" AS \"s\"\"\" FROM \"t\" AS \"u\"\" --\""},
        {"<select><columns><column name=\"a\"/></columns><tables><table name=\"t\"/></tables>"
         "<where><eq><column name=\"a\"/><constant>x' OR '1'='1</constant></eq></where></select>",
         "SELECT \"a\" FROM \"t\"  WHERE (\"a\" = 'x'' OR ''1''=''1')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const SELECTPtr statement = read(QString::fromUtf8(c.markup));
        ASSERT_TRUE(statement);
        EXPECT_EQ(statement->expressionString(), QString::fromUtf8(c.form));
        // Picks the last two cases by a piece of their markup. Their odd text is legal once
        // quoted, so they validate, while the first three contain a word that is not supported and
        // fail.
        const bool quotesOnly = QByteArray(c.markup).contains("alias='s") || QByteArray(c.markup).contains("x' OR");
        EXPECT_EQ(statement->validate(), quotesOnly);
    }
    const SELECTPtr sorted = read(QString::fromUtf8(cases[0].markup));
    // The array passed to validate receives the expressions that failed. Its first entry is the
    // sorted column, with the error that names the reason.
    const auto invalid = rt::Array::create();
    EXPECT_FALSE(sorted->validate(invalid));
    EXPECT_EQ(invalid->at(0).as<IExpression>()->error(), COLUMN::UNSUPPORTED_SORT);
    EXPECT_TRUE(sorted->getXML()->toXMLString().contains(QStringLiteral("DROP TABLE"))) << "the stored sort is kept";
    rt::Log::setLevel(level);
}

TEST_F(SqlExpressionTest, ScopesFollowTheListANodeSitsIn)
{
    const auto statement = node<SELECT>("select");
    const auto groupBy = node<GROUP_BY>("groupBy");
    statement->setGroupBy(groupBy);
    const auto moved = column("a", "t");
    statement->addColumn(moved);
    EXPECT_EQ(moved->expressionString(), QStringLiteral("\"t\".\"a\""));
    // Adding a node to a second list moves it rather than sharing it, and its text changes with
    // its scope: "t"."a" in the select list, "a" in the group by.
    groupBy->addColumn(moved);
    EXPECT_EQ(statement->columns()->length(), 0) << "the column leaves the statement's list";
    EXPECT_EQ(moved->scope(), SqlExpressionFactory::GROUP_BY_SCOPE);
    EXPECT_EQ(moved->expressionString(), QStringLiteral("\"a\""));

    const auto other = node<SELECT>("select");
    other->setGroupBy(groupBy);
    EXPECT_FALSE(statement->groupBy()) << "a clause has one statement";
    EXPECT_EQ(groupBy->parent(), other);

    struct Case {
        const char* kind;
        const char* scope;
    };
    // Both comparison kinds share the scope "relational", whereas "and" and "table" give their
    // children an empty scope.
    for (const Case& c : {Case{"eq", "relational"}, Case{"in", "relational"}, Case{"function", "function"},
                          Case{"orderBy", "orderBy"}, Case{"and", ""}, Case{"table", ""}}) {
        const auto reference = column("x");
        const auto holder = op(c.kind, {reference});
        EXPECT_EQ(reference->scope(), QString::fromLatin1(c.scope)) << c.kind;
    }
    // This column has no parent, so the scope can only come from the value set on it.
    const auto explicitScope = column("x");
    explicitScope->setScope(QStringLiteral("select"));
    EXPECT_EQ(explicitScope->scope(), QStringLiteral("select"));
}

TEST_F(SqlExpressionTest, ValidatesStatementsClausesAndReferences)
{
    const auto statement = workedStatement();
    struct Case {
        const char* markup;
        bool valid;
    };
    // An empty WHERE does no harm as long as there is a column and a table, but a column or table
    // without a name is invalid. A comparison with a single operand fails as well, and a failure
    // that deep makes the whole statement invalid.
    const Case cases[] = {
        {"<select><where/></select>", false},
        {"<select><columns><column name=\"a\"/></columns><tables><table name=\"t\"/></tables><where/></select>", true},
        {"<select><columns><column/></columns><tables><table name=\"t\"/></tables></select>", false},
        {"<select><columns><column name=\"a\"/></columns><tables><table/></tables></select>", false},
        {"<select><columns><column name=\"a\"/></columns><tables><table name=\"t\"/></tables>"
         "<where><eq><column name=\"a\"/></eq></where></select>",
         false},
        {"<select><columns><column name=\"a\"/></columns><tables><table name=\"t\"/></tables>"
         "<where><eq><column name=\"a\"/><constant>1</constant></eq></where></select>",
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(QString::fromLatin1(c.markup))->validate(), c.valid) << c.markup;
    EXPECT_EQ(read(QString::fromLatin1(cases[0].markup)).get() != nullptr, true);
    const SELECTPtr empty = read(QString::fromLatin1(cases[0].markup));
    // Validation has to run before the error is read, because the error describes its outcome.
    empty->validate();
    EXPECT_EQ(empty->error(), SELECT::NO_COLUMN_OR_TABLE);
}

TEST_F(SqlExpressionTest, SkipsElementsNestedTooDeep)
{
    const rt::LogLevel level = rt::Log::level();
    rt::Log::setLevel(rt::LogLevel::Off);
    // Wraps the constant 1 in the given number of not elements: a depth of 2 gives
    // <not><not><constant>1</constant></not></not>.
    const auto nested = [](int depth) {
        QString markup;
        for (int i = 0; i < depth; ++i)
            markup += QStringLiteral("<not>");
        markup += QStringLiteral("<constant>1</constant>");
        for (int i = 0; i < depth; ++i)
            markup += QStringLiteral("</not>");
        return markup;
    };
    const IExpressionPtr shallow = factory->createExpressionXML(rt::Xml::parse(nested(10)));
    EXPECT_TRUE(shallow->expressionString().endsWith(QStringLiteral("NOT(1))))))))))")));

    // Far deeper than the limit. Reading must still return a tree, cut off at the limit, instead
    // of failing altogether.
    const IExpressionPtr deep = factory->createExpressionXML(rt::Xml::parse(nested(100000)));
    ASSERT_TRUE(deep);
    // Follows the first child down from the root and stops at a node that has no composite below
    // it, so the count is the number of levels that were kept.
    int levels = 0;
    for (auto at = std::dynamic_pointer_cast<CompositeExpression>(deep); at;
         at = std::dynamic_pointer_cast<CompositeExpression>(at->child()))
        ++levels;
    EXPECT_EQ(levels, ExpressionFactory::MAX_DEPTH);
    // The shortened tree is reported as invalid, but it can still be written out as XML.
    EXPECT_FALSE(deep->validate());
    EXPECT_FALSE(deep->getXML()->toXMLString().isEmpty());
    rt::Log::setLevel(level);
}

} // namespace
