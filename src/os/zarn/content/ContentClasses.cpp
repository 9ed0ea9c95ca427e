/*
 * Describes the content types to the runtime's class registry and implements the setters of the
 * item summary and of the two models. The setters hand the member, the new value and the property
 * name to the property notifier, so storing and announcing happen in one place. The list model
 * also creates its list on demand, which lets its users read a list before one was set.
 * registerContentClasses ties the descriptions together and goes on to the action classes.
 */
#include "os/zarn/content/ContentClasses.h"

#include "os/zarn/content/BaseContentController.h"
#include "os/zarn/content/ContentDescription.h"
#include "os/zarn/content/ContentDetailController.h"
#include "os/zarn/content/ContentDetailModel.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListController.h"
#include "os/zarn/content/ContentListModel.h"
#include "os/zarn/content/action/ActionClasses.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::content {

// Both interfaces have empty descriptions; the properties are described on the model classes that
// implement them.
RT_DEFINE_INTERFACE(IContentListModel, "os.zarn.content::IContentListModel", b) {}
RT_DEFINE_INTERFACE(IContentDetailModel, "os.zarn.content::IContentDetailModel", b) {}

RT_DEFINE_CLASS(ContentDescription, "os.zarn.content::ContentDescription", b)
{
    using C = ContentDescription;
    // A field added to the class needs an entry here and a CONTENT_FIELD line below, with the same
    // name in both; otherwise by-name access and change events would disagree.
    b.base<rt::EventDispatcher>()
        .property("id", &C::id, &C::setId)
        .property("praiseNum", &C::praiseNum, &C::setPraiseNum)
        .property("publishTime", &C::publishTime, &C::setPublishTime)
        .property("source", &C::source, &C::setSource)
        .property("summary", &C::summary, &C::setSummary)
        .property("categoryName", &C::categoryName, &C::setCategoryName)
        .property("categoryIcon", &C::categoryIcon, &C::setCategoryIcon)
        .property("title", &C::title, &C::setTitle)
        .property("icon", &C::icon, &C::setIcon)
        .property("description", &C::description, &C::setDescription)
        .property("commentNum", &C::commentNum, &C::setCommentNum)
        .property("forwardNum", &C::forwardNum, &C::setForwardNum)
        .property("collectionNum", &C::collectionNum, &C::setCollectionNum);
}

RT_DEFINE_CLASS(ContentListModel, "os.zarn.content::ContentListModel", b)
{
    // Naming the interface here as well as in the C++ base list makes the relation known to the
    // registry.
    b.base<rt::EventDispatcher>()
        .implements<IContentListModel>()
        .property("contentList", &ContentListModel::contentList, &ContentListModel::setContentList)
        .property("currentSelectedIndex", &ContentListModel::currentSelectedIndex,
                  &ContentListModel::setCurrentSelectedIndex);
}

RT_DEFINE_CLASS(ContentDetailModel, "os.zarn.content::ContentDetailModel", b)
{
    b.base<rt::EventDispatcher>().implements<IContentDetailModel>().property("content", &ContentDetailModel::content,
                                                                             &ContentDetailModel::setContent);
}

RT_DEFINE_CLASS(ContentList, "os.zarn.content::ContentList", b)
{
    b.base<ui::control::PageableList>();
}

// --- Records and models

#define CONTENT_FIELD(Type, Name, Setter)                                                                              \
    void ContentDescription::Setter(Type value)                                                                        \
    {                                                                                                                  \
        rt::PropertyNotifier::propertyChange(*this, m_##Name, value, QStringLiteral(#Name));                           \
    }

// Each line expands to one setter, and the middle argument serves twice: praiseNum gives both the
// member m_praiseNum and the announced name "praiseNum". A misspelt name therefore fails to
// compile instead of announcing a wrong property.
CONTENT_FIELD(const QString&, id, setId)
CONTENT_FIELD(int, praiseNum, setPraiseNum)
CONTENT_FIELD(const rt::DatePtr&, publishTime, setPublishTime)
CONTENT_FIELD(const QString&, source, setSource)
CONTENT_FIELD(const QString&, summary, setSummary)
CONTENT_FIELD(const QString&, categoryName, setCategoryName)
CONTENT_FIELD(const QString&, categoryIcon, setCategoryIcon)
CONTENT_FIELD(const QString&, title, setTitle)
CONTENT_FIELD(const QString&, icon, setIcon)
CONTENT_FIELD(const QString&, description, setDescription)
CONTENT_FIELD(int, commentNum, setCommentNum)
CONTENT_FIELD(int, forwardNum, setForwardNum)
CONTENT_FIELD(int, collectionNum, setCollectionNum)

#undef CONTENT_FIELD

rt::IListPtr ContentListModel::contentList() const
{
    // A list is made on the first read, and again on the first read after null was set, so callers
    // get a non-null list. It is kept in the member, so items added through the returned pointer
    // are still there on the next read. Making it raises no change event.
    if (!m_contentList)
        m_contentList = rt::make<rt::ArrayCollection>();
    return m_contentList;
}

void ContentListModel::setContentList(const rt::IListPtr& contentList)
{
    // Null is accepted and works as a reset, since the next read makes a fresh empty list. The
    // selected index is left as it was.
    rt::PropertyNotifier::propertyChange(*this, m_contentList, contentList, QStringLiteral("contentList"));
}

void ContentListModel::setCurrentSelectedIndex(int index)
{
    rt::PropertyNotifier::propertyChange(*this, m_currentSelectedIndex, index, QStringLiteral("currentSelectedIndex"));
}

void ContentDetailModel::setContent(const rt::Value& content)
{
    // The item is an untyped value, so strict equality is asked for here, where the other setters
    // use the notifier's default comparison.
    rt::PropertyNotifier::propertyChange(*this, m_content, content, QStringLiteral("content"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void registerContentClasses()
{
    // A class described in this file or in a controller's source becomes part of this registration
    // only by being listed here.
    rt::registerClasses<IContentListModel, IContentDetailModel, ContentDescription, ContentListModel,
                        ContentDetailModel, ContentList, BaseContentController, ContentListController,
                        ContentDetailController>();
    action::registerActionClasses();
}

} // namespace os::zarn::content
