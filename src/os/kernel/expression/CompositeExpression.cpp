/*
 * Keeps a list of nodes and each node's parent link in step while nodes are added, moved, removed,
 * written to XML and read back. The public child operations hand children() and CHILDREN_CHANGE to
 * the helpers ending in In, which work on whatever list they get, so a subclass can run further
 * lists by the same rules. Those helpers and the XML readers insert through adopt, which has the
 * former composite release the node before the link moves. Loops that may alter a list walk an
 * array copied from it beforehand.
 */
#include "os/kernel/expression/CompositeExpression.h"

#include "os/kernel/expression/IExpressionFactory.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/events/Event.h"

#include <QStringList>

namespace os::kernel::expression {

RT_DEFINE_CLASS(CompositeExpression, "os.kernel.expression::CompositeExpression", b)
{
    b.base<Expression>()
        .implements<ICompositeExpression>()
        .property("minSize", &CompositeExpression::minSize)
        .property("maxSize", &CompositeExpression::maxSize)
        .property("size", &CompositeExpression::size)
        .property("child", &CompositeExpression::child,
                  [](CompositeExpression& c, const IExpressionPtr& e) { c.setChild(0, e); });
}

namespace {
IExpressionPtr expressionAt(const rt::IListPtr& list, int index)
{
    return list->getItemAt(index).as<IExpression>();
}
} // namespace

CompositeExpression::CompositeExpression(const QString& name, const rt::Value& value, const rt::Value& type)
    : Expression(name, value, type)
{
}

CompositeExpression::~CompositeExpression() = default;

// A negative maxSize means no cap; with maxSize 2, three children give a size() of 2. Neither
// number stops a child from being added, and validate asks requiredSize(), not minSize.
void CompositeExpression::setSizes(int minSize, int maxSize)
{
    m_minSize = minSize;
    m_maxSize = maxSize;
}

int CompositeExpression::size() const
{
    const int count = children()->length();
    return m_maxSize >= 0 ? std::min(count, m_maxSize) : count;
}

rt::IListPtr CompositeExpression::createChildren()
{
    return rt::ArrayList::create();
}

std::shared_ptr<ICompositeExpression> CompositeExpression::selfComposite()
{
    return self<CompositeExpression>();
}

void CompositeExpression::announce(const QString& type)
{
    if (willTrigger(type))
        dispatchEvent(rt::makeEvent<rt::Event>(type));
}

// The parent check leaves a node alone when it is already linked to another composite.
void CompositeExpression::disown(const IExpressionPtr& expression)
{
    if (expression && expression->parent() == selfComposite())
        expression->setParent(nullptr);
}

void CompositeExpression::adopt(const IExpressionPtr& expression)
{
    if (!expression)
        return;
    // The former holder is reachable only through the parent link, so it must release the node
    // before that link is overwritten. This composite can be that holder too, which turns a
    // repeated add into a move.
    if (const auto holder = std::dynamic_pointer_cast<CompositeExpression>(expression->parent()))
        holder->release(expression);
    expression->setParent(selfComposite());
}

bool CompositeExpression::takeFrom(const rt::IListPtr& list, const IExpressionPtr& expression, const QString& eventType)
{
    if (!list)
        return false;
    const int index = list->getItemIndex(rt::toValue(expression));
    if (index < 0)
        return false;
    list->removeItemAt(index);
    announce(eventType);
    return true;
}

bool CompositeExpression::release(const IExpressionPtr& expression)
{
    // The announcement goes out before disown, so its listeners still see the old parent link;
    // removeIn works the other way round. disown runs even when the list lacked the node.
    const bool held = takeFrom(children(), expression, CHILDREN_CHANGE);
    disown(expression);
    return held;
}

void CompositeExpression::setChildren(const rt::IListPtr& list)
{
    const rt::IListPtr old = children();
    if (list == old)
        return;
    if (old) {
        const rt::ArrayPtr previous = old->toArray();
        for (const rt::Value& item : previous->items())
            if (!list || list->getItemIndex(item) < 0)
                disown(item.as<IExpression>());
    }
    if (list) {
        const rt::ArrayPtr items = list->toArray();
        for (const rt::Value& item : items->items()) {
            const IExpressionPtr expression = item.as<IExpression>();
            if (!expression)
                continue;
            // A holder whose list is the given one keeps it: the list moves.
            const auto holder = std::dynamic_pointer_cast<CompositeExpression>(expression->parent());
            // An item already linked to this composite is not released, since the list being
            // replaced is dropped as a whole. Other composites lose their items one by one, each
            // with its own announcement.
            if (holder && holder.get() != this && holder->children() != list)
                holder->release(expression);
            expression->setParent(selfComposite());
        }
    }
    HierarchicalObject::setChildren(list);
}

int CompositeExpression::getChildIndex(const IExpressionPtr& expression) const
{
    return indexIn(children(), expression);
}

IExpressionPtr CompositeExpression::getChild(int index) const
{
    return itemIn(children(), index);
}

void CompositeExpression::setChild(int index, const IExpressionPtr& expression)
{
    setIn(children(), CHILDREN_CHANGE, index, expression);
}

void CompositeExpression::addChild(const IExpressionPtr& expression)
{
    addIn(children(), CHILDREN_CHANGE, expression);
}

void CompositeExpression::addChildren(const rt::IListPtr& expressions)
{
    addAllIn(children(), CHILDREN_CHANGE, expressions);
}

void CompositeExpression::removeChild(const IExpressionPtr& expression)
{
    removeIn(children(), CHILDREN_CHANGE, expression);
}

void CompositeExpression::removeChildren(const rt::IListPtr& expressions)
{
    removeAllIn(children(), CHILDREN_CHANGE, expressions);
}

// --- Lists of nodes

int CompositeExpression::indexIn(const rt::IListPtr& list, const IExpressionPtr& expression)
{
    return list ? list->getItemIndex(rt::toValue(expression)) : -1;
}

IExpressionPtr CompositeExpression::itemIn(const rt::IListPtr& list, int index)
{
    if (!list || index < 0 || index >= list->length())
        return nullptr;
    return expressionAt(list, index);
}

void CompositeExpression::setIn(const rt::IListPtr& list, const QString& eventType, int index,
                                const IExpressionPtr& expression)
{
    rt::detail::checkListIndex(index, list->length());
    const IExpressionPtr previous = expressionAt(list, index);
    // Setting an item to itself must not reach adopt, which would take it out of the list and with
    // it the slot to be filled. It still announces.
    if (expression && previous == expression) {
        announce(eventType);
        return;
    }
    if (expression) {
        // Moving a node within this list shifts the positions after it.
        const int current = indexIn(list, expression);
        // adopt may take the node out of this very list, so its position is looked up beforehand.
        // In [a, b, c], setting index 2 to a leaves [b, c] and index 1, where a replaces c: the
        // result is [b, a].
        adopt(expression);
        if (current >= 0 && current < index)
            --index;
    }
    list->setItemAt(rt::toValue(expression), index);
    // A previous item that also stands elsewhere in the list keeps its link.
    if (previous && indexIn(list, previous) < 0)
        disown(previous);
    announce(eventType);
}

void CompositeExpression::addIn(const rt::IListPtr& list, const QString& eventType, const IExpressionPtr& expression)
{
    if (!expression)
        return;
    // Adding a to the children [a, b] yields [b, a], since adopt first takes it out. Listeners
    // then hear twice, once from the release and once from here.
    adopt(expression);
    list->addItem(rt::toValue(expression));
    announce(eventType);
}

void CompositeExpression::addAllIn(const rt::IListPtr& list, const QString& eventType, const rt::IListPtr& expressions)
{
    if (!expressions || expressions == list)
        return;
    // The given list may be another composite's children, which shrinks as adopt pulls nodes out,
    // so the loop needs the copy. The announcement follows even when no node was added.
    const rt::ArrayPtr items = expressions->toArray();
    for (const rt::Value& item : items->items()) {
        const IExpressionPtr expression = item.as<IExpression>();
        if (!expression)
            continue;
        adopt(expression);
        list->addItem(item);
    }
    announce(eventType);
}

void CompositeExpression::removeIn(const rt::IListPtr& list, const QString& eventType, const IExpressionPtr& expression)
{
    list->removeItemAt(indexIn(list, expression));
    disown(expression);
    announce(eventType);
}

void CompositeExpression::removeAllIn(const rt::IListPtr& list, const QString& eventType,
                                      const rt::IListPtr& expressions)
{
    if (!expressions)
        return;
    // Copied before the list is emptied: when both are the same object, the loop would otherwise
    // find nothing left to disown.
    const rt::ArrayPtr items = expressions->toArray();
    if (expressions == list)
        list->removeAll();
    for (const rt::Value& item : items->items()) {
        if (const int index = list->getItemIndex(item); index >= 0)
            list->removeItemAt(index);
        disown(item.as<IExpression>());
    }
    announce(eventType);
}

QString CompositeExpression::joinedForms(const rt::IListPtr& list, const QString& separator, int from, int count)
{
    if (!list)
        return QString();
    // A negative count runs to the end of the list. In a list of five, from 1 with count 2 gives
    // end 3, so items 1 and 2 are joined.
    const int end = count < 0 ? list->length() : std::min(list->length(), from + count);
    QStringList forms;
    for (int i = from; i < end; ++i)
        forms.append(formOf(expressionAt(list, i)));
    return forms.join(separator);
}

QString CompositeExpression::expressionString() const
{
    const int count = size();
    if (count == 0)
        return QString();
    return text() + u'(' + joinedChildren(QStringLiteral(","), 0, count) + u')';
}

// A null node fails as well, but is not listed because there is nothing to push.
bool CompositeExpression::validateOne(const IExpressionPtr& expression, const rt::ArrayPtr& invalid)
{
    if (expression && expression->validate(invalid))
        return true;
    // A failing node is listed after its own validation, which may have
    // listed it already.
    if (invalid && expression)
        invalid->push(rt::toValue(expression));
    return false;
}

bool CompositeExpression::validateAll(const rt::IListPtr& list, const rt::ArrayPtr& invalid)
{
    if (!list)
        return true;
    bool valid = true;
    const rt::ArrayPtr items = list->toArray();
    // validateOne stands left of && so that it still runs after an earlier child has failed; the
    // other order would end the listing at the first failure.
    for (const rt::Value& item : items->items())
        valid = validateOne(item.as<IExpression>(), invalid) && valid;
    return valid;
}

bool CompositeExpression::validate(const rt::ArrayPtr& invalid)
{
    // Compares the real list length, not the capped size(). With one child and the default
    // requirement of 2, this node records the error and lists itself, and the child is not
    // checked.
    if (children()->length() < requiredSize())
        return invalidate(TOO_FEW_CHILDREN, invalid);
    return validateChildren(invalid);
}

// --- XML

void CompositeExpression::unmarshal(const rt::XmlPtr& xml)
{
    Expression::unmarshal(xml);
    // Drops the value only when it is a node directly under this element, so a value from
    // elsewhere stays.
    if (const auto node = value().as<rt::Xml>(); xml && node && node->parent() == xml)
        setValue(rt::Value::null());
}

IExpressionPtr CompositeExpression::readChild(const rt::XmlPtr& element) const
{
    const IExpressionFactoryPtr made = factory();
    return made ? made->createExpressionXML(element) : nullptr;
}

void CompositeExpression::writeList(const rt::XmlPtr& xml, const QString& wrapperName, const rt::IListPtr& list)
{
    // Old wrappers go first so that repeated writes do not pile up. A null or empty list still
    // leaves an empty wrapper.
    xml->removeChildren(wrapperName);
    const rt::XmlPtr wrapper = rt::Xml::createElement(wrapperName);
    if (list) {
        const rt::ArrayPtr items = list->toArray();
        for (const rt::Value& item : items->items())
            if (const auto expression = item.as<IExpression>())
                wrapper->appendChild(expression->getXML());
    }
    xml->appendChild(wrapper);
}

void CompositeExpression::readList(const rt::XmlPtr& xml, const QString& wrapperName, const QString& itemName,
                                   const rt::IListPtr& list, const QString& eventType)
{
    const rt::ArrayPtr previous = list->toArray();
    list->removeAll();
    for (const rt::Value& item : previous->items())
        disown(item.as<IExpression>());
    // Without a wrapper the list stays empty, as its former nodes are already gone by now.
    if (const rt::XmlPtr wrapper = xml->firstChild(wrapperName)) {
        const rt::XmlListPtr elements = wrapper->child(itemName);
        for (const rt::XmlPtr& element : elements->items()) {
            if (const IExpressionPtr expression = readChild(element)) {
                adopt(expression);
                list->addItem(rt::toValue(expression));
            }
        }
    }
    announce(eventType);
}

// present must point to a bool. It tells an absent element from one the factory makes nothing of,
// since both return null.
IExpressionPtr CompositeExpression::readFirst(const rt::XmlPtr& xml, const QString& name, bool* present) const
{
    const rt::XmlPtr element = xml->firstChild(name);
    *present = element != nullptr;
    return element ? readChild(element) : nullptr;
}

void CompositeExpression::marshalExpressions(const rt::XmlPtr& xml)
{
    // Clearing first keeps repeated writes from piling up. Null children are skipped, so [a, null,
    // b] writes two elements and the gap is lost on reading.
    xml->removeAllChildren();
    const rt::ArrayPtr items = children()->toArray();
    for (const rt::Value& item : items->items())
        if (const auto expression = item.as<IExpression>())
            xml->appendChild(expression->getXML());
}

void CompositeExpression::unmarshalExpressions(const rt::XmlPtr& xml)
{
    const rt::IListPtr list = children();
    const rt::ArrayPtr previous = list->toArray();
    list->removeAll();
    for (const rt::Value& item : previous->items())
        disown(item.as<IExpression>());
    const std::vector<rt::XmlPtr> nodes = xml->childNodes();
    for (const rt::XmlPtr& element : nodes) {
        // Child nodes include text as well, which is no expression to read.
        if (!element->isElement())
            continue;
        if (const IExpressionPtr expression = readChild(element)) {
            adopt(expression);
            list->addItem(rt::toValue(expression));
        }
    }
    announce(CHILDREN_CHANGE);
}

} // namespace os::kernel::expression
