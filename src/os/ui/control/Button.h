#pragma once

#include "os/ui/mvc/view/BoundForwarding.h"
#include "rt/collections/IList.h"
#include "tk/controls/Button.h"
#include "tk/layouts/LayoutBase.h"

namespace os::ui::control {

// The framework's push button: the toolkit button (caption in `label`,
// picture in the "icon" style: a picture source, or a component such as an
// `Icon`, shown as it is) bound to a ButtonController made on first use
// (BoundForwarding). The link button and the callout button are buttons of
// this kind.
//
// It may step through a list of items: `dataProvider` (announced by
// "dataProviderChange", without touching `selectedIndex`), `selectedIndex`
// (-1 at first; a change asks for a commit and raises "selectionChange")
// and the item at that index, `selectedItem`. Each release of a press over
// the button moves the index on by one, back to 0 after the last item. In
// each commit the current item's own `icon` and `label` become the "icon"
// style and the caption; an item without them leaves both as they are.
//
// `layout` (announced by "propertyChange") places the icon and caption in
// the base button skin; `iconElement` is the element the skin shows the
// icon with.
class Button : public tk::Button, public mvc::view::BoundForwarding {
    RT_OBJECT
public:
    static inline const QString DATA_PROVIDER_CHANGE = QStringLiteral("dataProviderChange");
    static inline const QString SELECTION_CHANGE = QStringLiteral("selectionChange");

    Button();
    ~Button() override;

    // The caption, as the row contract reads and writes it.
    QString label() const override { return tk::Button::label(); }
    void setLabel(const QString& label) override { tk::Button::setLabel(label); }

    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& list);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    // Null unless 0 <= selectedIndex < the list's length; a write outside
    // that range is dropped, inside it replaces the list's item.
    rt::Value selectedItem() const;
    void setSelectedItem(const rt::Value& item);

    const tk::LayoutBasePtr& layout() const { return m_layout; }
    void setLayout(const tk::LayoutBasePtr& layout);
    const tk::UIComponentPtr& iconElement() const { return m_iconElement; }
    void setIconElement(const tk::UIComponentPtr& element);

    tk::UIComponent& forwardingComponent() override { return *this; }
    mvc::view::Carriers carrier() const override { return mvc::view::carriers::B; }

protected:
    mvc::controller::IControllerPtr createController() override;
    void commitProperties() override;
    void buttonReleased() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    bool holdsIndex() const;
    void dispatchChange(const QString& type, const rt::Value& oldValue, const rt::Value& newValue);

    rt::IListPtr m_dataProvider;
    int m_selectedIndex = -1;
    tk::LayoutBasePtr m_layout;
    tk::UIComponentPtr m_iconElement;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace os::ui::control
