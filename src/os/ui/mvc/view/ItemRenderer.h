#pragma once

#include "os/ui/mvc/view/IDataRenderer.h"
#include "tk/lists/ItemRenderer.h"

namespace os::ui::mvc::view {

// The base of the framework's row renderers: the toolkit's row (its item as
// `data`, with index, selection, caret and dragging) that also carries the
// item's metamodel, metadata, context and properties.
//
// A new item asks the row's owner, when that is an IRendererOwner (a
// CollectionList), for the four values in that order; each that changed is
// announced by its own ChangeEvent, then "dataChange" always follows. The
// events go out at the assignment; the toolkit row shows the item at its
// next commit pass. Under another owner the four values stay as they were.
// The same item again asks nothing and announces nothing.
//
// Its look by default: the item's label on one line, 10 units in from each
// edge (the toolkit row's `labelDisplay`, made in createChildren unless one
// is set before); a subclass that draws its row otherwise overrides
// createChildren.
//
// The toolkit's row contract comes from the toolkit row itself; the
// framework's side is IDataRenderer, so that a list reaches one row contract
// only.
class ItemRenderer : public tk::ItemRenderer, public virtual IDataRenderer {
    RT_OBJECT
public:
    static inline const QString METAMODEL_CHANGE = QStringLiteral("metamodelChange");
    static inline const QString METADATA_CHANGE = QStringLiteral("metadataChange");
    static inline const QString DATA_CHANGE = QStringLiteral("dataChange");
    static inline const QString CONTEXT_CHANGE = QStringLiteral("contextChange");
    static inline const QString PROPERTIES_CHANGE = QStringLiteral("propertiesChange");

    ItemRenderer();
    ~ItemRenderer() override;

    rt::Value data() const override { return tk::ItemRenderer::data(); }
    void setData(const rt::Value& data) override;
    rt::Value metamodel() const override { return m_metamodel; }
    void setMetamodel(const rt::Value& metamodel) override;
    rt::Value metadata() const override { return m_metadata; }
    void setMetadata(const rt::Value& metadata) override;
    rt::Value context() const override { return m_context; }
    void setContext(const rt::Value& context) override;
    rt::Value properties() const override { return m_properties; }
    void setProperties(const rt::Value& properties) override;

protected:
    void createChildren() override;

private:
    rt::Value m_metamodel = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    rt::Value m_context = rt::Value::null();
    rt::Value m_properties = rt::Value::null();
};

using ItemRendererPtr = std::shared_ptr<ItemRenderer>;

} // namespace os::ui::mvc::view
