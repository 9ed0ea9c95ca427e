/*
 * Turns an XML description and a record into editable list rows, and writes the edited values
 * back. A new description is only marked when it is set; the next commit builds one item per
 * element, with its value read from the record. A tap opens an editor on the item itself, so the
 * item carries the edit until getFormData() stores it. The editor's change event is passed on by
 * the form as a copy, after the editor's own dispatch.
 */
#include "os/mobile/control/form/Form.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/control/form/FormItemEditView.h"
#include "os/mobile/control/form/FormItemRenderer.h"
#include "os/mobile/control/form/FormItemVO.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/events/ComponentEvent.h"

namespace os::mobile::control::form {

using kernel::event::ActionEvent;
using ui::util::Changes;

RT_DEFINE_CLASS(Form, "os.mobile.control.form::Form", b)
{
    b.base<tk::List>()
        .property("editable", &Form::editable, &Form::setEditable)
        .property("data", &Form::data, &Form::setData)
        .property("metadata", &Form::metadata, &Form::setMetadata)
        .property("editorClass", &Form::editorClass, &Form::setEditorClass)
        .method("getFormData", &Form::getFormData)
        .method("validate", &Form::validate)
        .method("getFormXML", &Form::getFormXML);
}

namespace {
const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");

// The text of an attribute, or `absent` when the element has none.
QString attributeOr(const rt::Xml& element, const QString& name, const QString& absent = QString())
{
    // An attribute that is present but empty gives the empty text, not `absent`.
    return element.hasAttribute(name) ? element.attribute(name) : absent;
}

// Present and not the exact text "false".
bool flag(const rt::Xml& element, const QString& name)
{
    // So a missing attribute is off, while "true", "" and even "False" are on.
    return element.hasAttribute(name) && element.attribute(name) != u"false";
}

bool isObjectType(const QString& type)
{
    return type.toLower() == u"object";
}

// The value at the end of a walk along the names; undefined when a step is missing.
rt::Value walk(rt::Value from, const QStringList& path)
{
    // With {a: {b: 5}} the names a, b lead to 5, and a, c to undefined. An empty path gives back
    // the starting value, which getFormData() relies on for names without a dot.
    for (const QString& step : path) {
        if (!from.isObject() || !from.has(step))
            return {};
        from = from.get(step);
    }
    return from;
}
} // namespace

Form::Form() : m_editorClass(FormItemEditView::staticClass().value())
{
    setPercentWidth(100);
    setStyle(QStringLiteral("contentBackgroundAlpha"), 0);
    setItemRenderer(FormItemRenderer::staticClass().value());
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &Form::creationCompleteHandler));
}

Form::~Form() = default;

void Form::setEditable(bool editable)
{
    Changes::propertyChange(*this, m_editable, editable, QStringLiteral("editable"));
}

void Form::setData(const rt::Value& data)
{
    Changes::propertyChange(*this, m_data, data, QStringLiteral("data"));
}

void Form::setMetadata(const rt::Value& metadata)
{
    // The rebuild is left to the next commit, so several assignments before it build the rows
    // once, from the record that is set by then.
    if (!Changes::propertyChange(*this, m_metadata, metadata, QStringLiteral("metadata")))
        return;
    m_metadataChanged = true;
    invalidateProperties();
}

void Form::setEditorClass(const rt::Value& editorClass)
{
    m_editorClass = editorClass;
}

void Form::commitProperties()
{
    tk::List::commitProperties();
    if (m_metadataChanged) {
        // Cleared before the rebuild, so that a description assigned while the rows are being
        // built still marks the form for another pass.
        m_metadataChanged = false;
        setListDataprovider();
    }
}

std::vector<std::shared_ptr<FormItemVO>> Form::items() const
{
    // List entries of another type are left out, so a position in this result need not be the
    // entry's index in the list.
    std::vector<std::shared_ptr<FormItemVO>> rows;
    if (const rt::IListPtr& list = dataProvider())
        for (int i = 0, n = list->length(); i < n; ++i)
            if (auto item = list->getItemAt(i).as<FormItemVO>())
                rows.push_back(std::move(item));
    return rows;
}

void Form::setListDataprovider()
{
    const rt::Listener itemListener(this, &Form::itemChangeHandler);
    // The old items are released while the data provider still holds them. After the new list is
    // set, items() would no longer find them, and any that live on would keep calling this form.
    for (const auto& item : items())
        item->removeEventListener(PROPERTY_CHANGE, itemListener);
    auto rows = rt::ArrayList::create();
    // The empty list is set before the description is looked at, so metadata that is not an XML
    // element clears the rows instead of leaving the old ones.
    setDataProvider(rows);
    const auto description = m_metadata.as<rt::Xml>();
    if (!description)
        return;
    const rt::XmlListPtr elements = description->elements(QStringLiteral("formItem"));
    for (const rt::XmlPtr& element : *elements) {
        const rt::Xml& e = *element;
        auto item = rt::make<FormItemVO>();
        item->setLabel(attributeOr(e, QStringLiteral("label")));
        item->setName(attributeOr(e, QStringLiteral("name")));
        item->setType(attributeOr(e, QStringLiteral("type")));
        // The type must be set before this step, as it decides how the name is read. For an object
        // row "address.city" means city inside address; for any other type the whole text, dots
        // included, is one key.
        item->setValue(isObjectType(item->type()) ? walk(m_data, item->name().split(u'.'))
                                                  : walk(m_data, {item->name()}));
        item->setAccess(attributeOr(e, QStringLiteral("access"), FormItemVO::READ_AND_WRITE));
        item->setPrompt(attributeOr(e, QStringLiteral("prompt")));
        // Works the other way round from flag(): only the exact text "false" locks the row.
        item->setEditable(e.attribute(QStringLiteral("editable")) != u"false");
        item->setDecorator(flag(e, QStringLiteral("decorator")));
        item->setRequired(flag(e, QStringLiteral("required")));
        item->setMaxChar(attributeOr(e, QStringLiteral("maxChar")));
        item->setIcon(attributeOr(e, QStringLiteral("icon")));
        item->setDisplayPassword(flag(e, QStringLiteral("displayPassword")));
        // Null, not an empty text, marks a row without its own view; itemClickHandler() tests for
        // exactly that.
        item->setEditView(e.hasAttribute(QStringLiteral("editView"))
                              ? rt::Value(e.attribute(QStringLiteral("editView")))
                              : rt::Value::null());
        // The entries of all `selection` elements are joined into one list, in document order.
        QStringList choices;
        const rt::XmlListPtr selections = e.elements(QStringLiteral("selection"));
        for (const rt::XmlPtr& selection : *selections) {
            const rt::XmlListPtr entries = selection->elements(QStringLiteral("item"));
            for (const rt::XmlPtr& entry : *entries)
                choices << entry->text();
        }
        item->setSelection(rt::Value(rt::Array::fromStrings(choices)));
        item->setContext(m_data);
        // Listening starts after the item is filled, so the setters above do not call
        // itemChangeHandler() for a row that is not in the list yet.
        item->addEventListener(PROPERTY_CHANGE, itemListener);
        rows->addItem(rt::Value(item));
    }
}

void Form::itemChangeHandler(const rt::EventPtr& event)
{
    const rt::Value item = event->target() ? event->target()->toValue() : rt::Value();
    // An item that has already left the list is ignored.
    if (const rt::IListPtr& list = dataProvider(); list && list->getItemIndex(item) >= 0)
        list->itemUpdated(item);
}

// Writes into the record itself and returns that same record. Rows whose access text lacks
// "write", in any letter case, are skipped, and so is every row when the record is not an object.
rt::Value Form::getFormData()
{
    for (const auto& item : items()) {
        if (!item->access().toLower().contains(u"write") || !m_data.isObject())
            continue;
        if (isObjectType(item->type())) {
            // Back along the path the value was read from; a missing step writes nothing.
            QStringList path = item->name().split(u'.');
            const QString last = path.takeLast();
            // For "a.b.c" the walk ends at the object under a.b and c is set on it. For a plain
            // "a" the path is empty by now, so the owner is the record.
            const rt::Value owner = walk(m_data, path);
            if (owner.isObject())
                owner.set(last, item->value());
        } else {
            m_data.set(item->name(), item->value());
        }
    }
    return m_data;
}

// Stops at the first required row whose value is nullish; a form without rows is valid. It looks
// at the items, so edits count before getFormData() has stored them.
bool Form::validate() const
{
    for (const auto& item : items())
        if (item->required() && item->value().isNullish())
            return false;
    return true;
}

rt::XmlPtr Form::getFormXML() const
{
    auto xml = rt::Xml::createElement(QStringLiteral("form"));
    for (const auto& item : items())
        xml->appendChild(item->getXML());
    return xml;
}

void Form::creationCompleteHandler(const rt::EventPtr& event)
{
    // Only the form's own completion counts, not one that reaches it from another target.
    if (event->target().get() != this)
        return;
    // Removed once it has run, so the click handler is attached a single time and not before the
    // list is complete.
    removeEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &Form::creationCompleteHandler));
    addEventListener(ITEM_CLICK, rt::Listener(this, &Form::itemClickHandler));
}

void Form::itemClickHandler(const rt::EventPtr& event)
{
    const auto* click = dynamic_cast<const ActionEvent*>(event.get());
    const auto item = click ? click->data().as<FormItemVO>() : nullptr;
    if (!m_editable || !item || !item->editable())
        return;
    const auto manager = ui::Surface::viewManager();
    const rt::Value target(ui::mvc::ViewManager::APPLICATION);
    // A view named by the row wins over editorClass. No change listener is added on this path, so
    // the form raises no copy for such a view.
    if (!item->editView().isNull()) {
        manager->open(item->editView(), target, rt::Value(item));
        return;
    }
    const auto editorClass = m_editorClass.as<rt::Class>();
    // Nothing opens when editorClass holds no class, or when its instance cannot dispatch events.
    const auto editor =
        editorClass ? std::dynamic_pointer_cast<rt::IEventDispatcher>(editorClass->newInstance()) : nullptr;
    if (!editor)
        return;
    // Attached before the view is opened, so that a change raised during opening is not missed.
    editor->addEventListener(FORM_DATA_CHANGE, rt::Listener(this, &Form::editorDataChangeHandler));
    manager->open(rt::Value(std::dynamic_pointer_cast<rt::Object>(editor)), target, rt::Value(item));
}

void Form::editorDataChangeHandler(const rt::EventPtr& event)
{
    // currentTarget is the editor the listener sits on. Each tap makes a new editor, so one change
    // is all this listener is needed for.
    if (const auto editor = std::dynamic_pointer_cast<rt::IEventDispatcher>(event->currentTarget()))
        editor->removeEventListener(FORM_DATA_CHANGE, rt::Listener(this, &Form::editorDataChangeHandler));
    const auto* change = dynamic_cast<const ActionEvent*>(event.get());
    if (!change)
        return;
    // A fresh event is needed because the received one is still being dispatched by the editor.
    // Type, data, context and action are carried over.
    auto copy = rt::makeEvent<ActionEvent>(change->type(), change->data(), change->context(), change->action());
    const std::weak_ptr<rt::Object> self = weak_from_this();
    // The queued call holds the form only weakly: it does not prolong the form's life, and it does
    // nothing if the form is gone by then.
    callLater([self, copy] {
        if (const auto form = std::dynamic_pointer_cast<Form>(self.lock()))
            form->dispatchEvent(copy);
    });
}

} // namespace os::mobile::control::form
