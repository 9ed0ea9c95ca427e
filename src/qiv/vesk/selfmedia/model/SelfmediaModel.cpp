/*
 * Holds the chat channel's foot menu as one list for the whole process, beside the dispatcher that
 * announces its replacement. Both live in function-local statics, so each is built at its first
 * use and then shared by all callers, with no model instance needed.
 */
#include "qiv/vesk/selfmedia/model/SelfmediaModel.h"

#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"

namespace qiv::vesk::selfmedia::model {

namespace {

rt::Value footEntry(const char* id, const QString& label)
{
    // Both entries show the same icon.
    return rt::Value(rt::PlainObject::create({{"id", rt::Value(QString::fromLatin1(id))},
                                              {"label", rt::Value(label)},
                                              {"icon", rt::Value(QStringLiteral("assets/images/icons/like.png"))}}));
}

rt::Value& footContent()
{
    static rt::Value list = rt::toValue(rt::ArrayCollection::create(rt::Array::create(
        {footEntry("comment", QStringLiteral("互动")), footEntry("business", QStringLiteral("商务"))})));
    return list;
}

} // namespace

rt::Value SelfmediaModel::footContentList()
{
    return footContent();
}

void SelfmediaModel::setFootContentList(const rt::Value& list)
{
    // footContent() yields the shared static itself, not a copy, so the notifier is given the
    // stored list and the new one together.
    rt::PropertyNotifier::propertyChange(*staticEventDispatcher(), footContent(), list, FOOT_CONTENT_LIST,
                                         rt::PropertyNotifier::Equality::Strict);
}

const rt::EventDispatcherPtr& SelfmediaModel::staticEventDispatcher()
{
    static const rt::EventDispatcherPtr dispatcher = rt::make<rt::EventDispatcher>();
    return dispatcher;
}

} // namespace qiv::vesk::selfmedia::model
