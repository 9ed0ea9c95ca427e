#pragma once

#include "os/ui/form/FormModel.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/rpc/IService.h"

namespace os::ui::form {

class FormView;

// The controller of a form view. At every properties pass with a uri it asks
// the form service for that form ("getFormsXML", a `forms` element with one
// `form` element whose domain, category and name are the uri's; a part the
// uri lacks goes out as "null", as the server expects); the form of the reply
// replaces the model, keeping the old model's context and properties, and the
// view is validated. A reply without a form changes nothing; a fault takes
// the service's fault path.
//
// Its configure step shows the data: a list as it is, anything else as a
// property list over it, typed by the form's data type and filtered by its
// include and exclude lists. Each change of the data rebuilds the rows.
class FormController : public mvc::controller::CollectionController {
    RT_OBJECT
public:
    static inline const QString FORM_SERVICE = QStringLiteral("formService");
    static inline const QString GET_FORMS_XML = QStringLiteral("getFormsXML");

    explicit FormController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~FormController() override;

    // A new FormModel.
    rt::Value createModel() override;
    FormModelPtr formModel() const;
    void setFormModel(const FormModelPtr& model);
    std::shared_ptr<FormView> formView() const;
    void setFormView(const std::shared_ptr<FormView>& view);

    // The form model's lists.
    rt::ArrayPtr includeProperties() const;
    void setIncludeProperties(const rt::ArrayPtr& names);
    rt::ArrayPtr excludeProperties() const;
    void setExcludeProperties(const rt::ArrayPtr& names);

    // The action adapter's "commit" action.
    std::shared_ptr<kernel::action::IAction> commitAction() const;
    void setCommitAction(const std::shared_ptr<kernel::action::IAction>& action);

    // Kept for the view; the controller does not use them.
    rt::ArrayPtr formItems() const { return m_formItems; }
    void setFormItems(const rt::ArrayPtr& items) { m_formItems = items; }

    // Made on first read, owned by the controller's view.
    rpc::IServicePtr formService() const;
    void setFormService(const rpc::IServicePtr& service);

    void updateProperties(const rt::Value& argument = rt::Value()) override;
    void configureView(const rt::Value& argument = rt::Value()) override;

    void formsResultHandler(const rt::EventPtr& event);

protected:
    void dataChange(const rt::EventPtr& event) override;

private:
    mutable rpc::IServicePtr m_formService;
    rt::ArrayPtr m_formItems;
};

using FormControllerPtr = std::shared_ptr<FormController>;

} // namespace os::ui::form
