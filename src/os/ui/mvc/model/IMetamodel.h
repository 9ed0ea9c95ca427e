/*
 * Declares what can be read from and written to a component's description without knowing its
 * concrete class. The pure virtual pairs cover what is specific to a component, while name, uri,
 * profile, geometry and look come in through the base interfaces. The bases are virtual, so an
 * implementation that also derives from a data object class shares one IDataObject with it.
 */
#pragma once

#include "os/kernel/data/IMetadata.h"
#include "os/kernel/lang/IDataObject.h"
#include "os/kernel/lang/INameAware.h"
#include "os/kernel/lang/IProfileAware.h"
#include "os/kernel/lang/IUriAware.h"
#include "os/ui/layout/IConstrainable.h"
#include "os/ui/mvc/view/IStyleable.h"
#include "rt/core/Array.h"

namespace os::ui::layout {
// A declaration is enough for Constraint and Style, as they appear only inside shared_ptr
// signatures; code that uses their members includes their headers itself.
class Constraint;
}
namespace os::ui::mvc::view {
class Style;
}

namespace os::ui::mvc::model {

// The description of one component: identity, what it shows, edit flags,
// geometry (its constraint), look (its style) and named actions, read from
// and written to the component's element of the application model.
class IMetamodel : public virtual kernel::lang::IDataObject,
                   public virtual kernel::data::IMetadata,
                   public virtual kernel::lang::INameAware,
                   public virtual kernel::lang::IUriAware,
                   public virtual kernel::lang::IProfileAware,
                   public virtual layout::IConstrainable,
                   public virtual view::IStyleable {
    RT_INTERFACE
public:
    virtual QString id() const = 0;
    virtual void setId(const QString& id) = 0;
    virtual QString uid() const = 0;
    virtual void setUid(const QString& uid) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    // A generic value and not a text: Metamodel writes a text unchanged and any other value as
    // JSON.
    virtual rt::Value view() const = 0;
    virtual void setView(const rt::Value& view) = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool editable) = 0;
    virtual rt::Value dataProvider() const = 0;
    virtual void setDataProvider(const rt::Value& dataProvider) = 0;
    virtual bool required() const = 0;
    virtual void setRequired(bool required) = 0;
    // Metamodel makes the constraint, the style and the actions array on first read, so its
    // getters do not return null even after a null was set.
    virtual std::shared_ptr<layout::Constraint> constraint() const = 0;
    virtual void setConstraint(const std::shared_ptr<layout::Constraint>& constraint) = 0;
    virtual std::shared_ptr<view::Style> style() const = 0;
    virtual void setStyle(const std::shared_ptr<view::Style>& style) = 0;
    virtual rt::ArrayPtr actions() const = 0;
    virtual void setActions(const rt::ArrayPtr& actions) = 0;
};

using IMetamodelPtr = std::shared_ptr<IMetamodel>;

} // namespace os::ui::mvc::model
