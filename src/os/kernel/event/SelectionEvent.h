#pragma once

#include "os/kernel/core/ISelection.h"
#include "os/kernel/event/ActionEvent.h"

namespace os::kernel::event {

// Announces a selection: its data is always a selection (ISelection), its
// context is the sender's (the check box that changed, the kind of change),
// and it carries no action.
class SelectionEvent : public ActionEvent {
    RT_OBJECT
public:
    static inline const QString SELECTION = QStringLiteral("selection");

    // The data become a selection: a selection stays itself; an array becomes
    // the storage of a new one (not copied); a list or vector is copied into
    // a new one; any other value, null included, becomes a selection of that
    // one item.
    explicit SelectionEvent(QString type, const rt::Value& data = rt::Value::null(),
                            rt::Value context = rt::Value::null(), bool bubbles = false, bool cancelable = false);
    ~SelectionEvent() override;

    // The data as a selection; when the data were cleared, a new empty
    // selection is stored first.
    core::ISelectionPtr selection() const;
    void setSelection(const core::ISelectionPtr& selection);
    rt::Value selectedItem() const;
    void setSelectedItem(const rt::Value& item);
    rt::VectorPtr selectedItems() const;
    void setSelectedItems(const rt::VectorPtr& items);

    // The same type, selection (shared), context and flags; no action.
    rt::EventPtr clone() const override;
    QString toString() const override;

    // What the constructor stores as data for the value.
    static rt::Value toSelection(const rt::Value& data);
};

using SelectionEventPtr = std::shared_ptr<SelectionEvent>;

} // namespace os::kernel::event
