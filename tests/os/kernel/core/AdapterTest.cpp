/*
 * Checks that an adapter's owner and an editor's host are plain references that change without an
 * event. The tests set them through the class, the contract interface or the property name and
 * read them back another way, so typed accessors and the named property must reach the same value.
 */
#include "os/kernel/core/Adapter.h"

#include "os/kernel/core/Editor.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::core::Adapter;
using os::kernel::core::Editor;
using os::kernel::core::IAdapter;
using os::kernel::core::IEditor;

// Counts every event of the types the bases could send.
struct EventCount {
    explicit EventCount(rt::IEventDispatcher& source)
    {
        for (const char* type : {"propertyChange", "ownerChange", "hostChange"})
            source.addEventListener(type, listener);
    }
    int count = 0;
    // The listener captures this, so an EventCount has to stay where it was built; a copied
    // listener would still count into the original.
    rt::Listener listener = rt::Listener::function([this](const rt::EventPtr&) { ++count; });
};

TEST(Adapter, AnswersItsOwnerWithoutOwningIt)
{
    auto owner = rt::PlainObject::create();
    auto adapter = rt::make<Adapter>(rt::Value(owner));
    EXPECT_EQ(adapter->owner().objectPtr(), owner.get());

    auto later = rt::make<Adapter>();
    EXPECT_TRUE(later->owner().isNull());
    EventCount events(*later);
    later->setOwner(rt::Value(owner));
    // Neither repeating an owner nor switching from an object to a text sends a counted event.
    later->setOwner(rt::Value(owner));
    later->setOwner("a text");
    EXPECT_EQ(later->owner().toString(), "a text");
    EXPECT_EQ(events.count, 0);

    // By now the second adapter holds a text, so this pointer is the last strong one and the
    // object dies here.
    owner.reset();
    EXPECT_TRUE(adapter->owner().isNull()) << "the adapter does not keep its owner alive";

    // As the contract and by name.
    std::shared_ptr<IAdapter> contract = adapter;
    contract->setOwner(1);
    EXPECT_EQ(adapter->readProperty("owner").toNumber(), 1);
    EXPECT_TRUE(Adapter::staticClass().isSubclassOf(IAdapter::staticClass()));
    const rt::ObjectPtr made = Adapter::staticClass().newInstance({"o"});
    EXPECT_EQ(made->readProperty("owner").toString(), "o");
}

TEST(Editor, HostIsSetSilently)
{
    auto editor = rt::make<Editor>();
    EXPECT_TRUE(editor->host().isNull());
    EventCount events(*editor);
    auto view = rt::PlainObject::create();
    editor->setHost(rt::Value(view));
    editor->setHost(rt::Value(view));
    editor->setHost(rt::Value(rt::PlainObject::create()));
    EXPECT_EQ(events.count, 0);
    editor->writeProperty("host", rt::Value(view));
    EXPECT_EQ(std::static_pointer_cast<IEditor>(editor)->host().objectPtr(), view.get());
}

} // namespace
