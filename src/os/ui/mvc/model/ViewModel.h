#pragma once

#include "os/ui/mvc/model/ContentModel.h"
#include "os/ui/mvc/model/IViewModel.h"

namespace os::ui::mvc::model {

// The model of a screen; its metamodel is a view metamodel unless a factory says otherwise.
class ViewModel : public ContentModel, public virtual IViewModel {
    RT_OBJECT
public:
    ViewModel();
    ~ViewModel() override;

protected:
    // A new ViewMetamodel.
    rt::Value createDefaultMetamodel() const override;
};

using ViewModelPtr = std::shared_ptr<ViewModel>;

} // namespace os::ui::mvc::model
