#pragma once

#include "os/ui/mvc/model/Model.h"

namespace qiv::vesk::model {

// The content item whose comments are being read or written. The content
// view sets it first to an empty object and then to the item, so that the
// change is announced even for the same item ("propertyChange").
//
// Lifetime: a singleton until exit (rt::Singletons).
class InformationCommentsModel : public os::ui::mvc::model::Model {
    RT_OBJECT
public:
    static std::shared_ptr<InformationCommentsModel> getInstance();

    const rt::Value& informationComments() const { return m_informationComments; }
    void setInformationComments(const rt::Value& item);

private:
    rt::Value m_informationComments = rt::Value::null();
};

} // namespace qiv::vesk::model
