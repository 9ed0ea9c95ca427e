/*
 * Records the view model's class and makes a ViewMetamodel as its default metamodel; the rest
 * comes from ContentModel.
 */
#include "os/ui/mvc/model/ViewModel.h"

#include "os/ui/mvc/model/ViewMetamodel.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(ViewModel, "os.ui.mvc.model::ViewModel", b)
{
    b.base<ContentModel>().implements<IViewModel>();
}

ViewModel::ViewModel() = default;
ViewModel::~ViewModel() = default;

rt::Value ViewModel::createDefaultMetamodel() const
{
    return rt::toValue(rt::make<ViewMetamodel>());
}

} // namespace os::ui::mvc::model
