#pragma once

#include "os/ui/mvc/model/Model.h"

namespace rt {
class ArrayCollection;
}

namespace os::sns::oauth::model {

// The share targets of the application model: the `oauth` elements of the
// first `oauthes` element of the application metamodel's XML.
class OauthList : public ui::mvc::model::Model {
    RT_OBJECT
public:
    OauthList();
    ~OauthList() override;

    // A new list with one OauthModel per `oauth` element, in document
    // order, read afresh on every call; empty without an `oauthes` element
    // or an application model.
    static std::shared_ptr<rt::ArrayCollection> getOauthList();
};

} // namespace os::sns::oauth::model
