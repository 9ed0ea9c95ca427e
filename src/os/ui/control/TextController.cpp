/*
 * Keeps a text control and its model's data in step, with the classifier deciding which control is
 * made. A build writes the metamodel's starting values to the view. After creation completes, a
 * change event carries the view's text into the data, while dataChange carries data the other way.
 */
#include "os/ui/control/TextController.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/Label.h"
#include "os/ui/control/TextArea.h"
#include "os/ui/control/TextInput.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(TextController, "os.ui.control::TextController", b)
{
    b.base<mvc::controller::ItemController>().property("maxChars", &TextController::maxChars,
                                                       &TextController::setMaxChars);
}

namespace {
const QString TEXT = QStringLiteral("text");

QString labelOf(const QString& classifier)
{
    if (classifier == QLatin1String("label"))
        return QStringLiteral("文本");
    if (classifier == QLatin1String("textInput"))
        return QStringLiteral("文本框");
    if (classifier == QLatin1String("textArea"))
        return QStringLiteral("文本块");
    return QString();
}
} // namespace

TextController::TextController(const rt::Value& view, const rt::Value& model, const QString& classifier)
{
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
    // Applied last, so an explicit classifier lands on whatever metamodel is in place after the
    // view and model are set; an empty one changes nothing.
    if (!classifier.isEmpty())
        setClassifier(classifier);
}

TextController::~TextController() = default;

rt::Value TextController::createView()
{
    const QString kind = classifier();
    if (kind == QLatin1String("label"))
        return rt::toValue(rt::make<Label>());
    if (kind == QLatin1String("textInput"))
        return rt::toValue(rt::make<TextInput>());
    if (kind == QLatin1String("textArea"))
        return rt::toValue(rt::make<TextArea>());
    // An unknown or empty classifier ends here, so callers must be ready for a null view.
    return rt::Value::null();
}

rt::Value TextController::createMetamodel()
{
    const QString kind = classifier();
    return controlMetamodel(kind, labelOf(kind));
}

void TextController::buildView(const rt::Value& children)
{
    ItemController::buildView(children);
    const rt::Value view = this->view();
    const rt::Object* metamodel = this->metamodel().objectPtr();
    // Checked after the inherited build; without a view or a metamodel there is nothing to copy.
    if (view.isNullish() || !metamodel)
        return;
    const rt::Value text = metamodel->readProperty(QStringLiteral("data"));
    writeDeclared(view, TEXT, rt::Value(text.isNullish() ? QString() : text.toString()));
    const int limit = metamodel->readProperty(QStringLiteral("maxChars")).toInt();
    // Zero means that the metamodel sets no limit: 20 is written as 20, while 0 falls back to
    // m_maxChars, which is -1 unless changed.
    writeDeclared(view, QStringLiteral("maxChars"), rt::Value(limit != 0 ? limit : m_maxChars));
    writeDeclared(view, QStringLiteral("multiline"),
                  rt::Value(metamodel->readProperty(QStringLiteral("multiline")).toBoolean()));
}

void TextController::creationComplete(const rt::EventPtr& event)
{
    ItemController::creationComplete(event);
    // A view that is not an event dispatcher gets no listener, so its edits do not reach the data
    // through this path.
    if (auto* view = dynamic_cast<rt::EventDispatcher*>(this->view().objectPtr()))
        view->addEventListener(rt::Event::CHANGE, rt::Listener(this, &TextController::textChangeHandler));
}

void TextController::textChangeHandler(const rt::EventPtr& /*event*/)
{
    // The text is read from the view, since the event is not consulted.
    if (const rt::Object* view = this->view().objectPtr())
        setData(view->readProperty(TEXT));
}

void TextController::dataChange(const rt::EventPtr& event)
{
    ItemController::dataChange(event);
    const rt::Value data = this->data();
    // Only strings are shown: data holding the number 5 empties the text and does not display "5".
    writeDeclared(view(), TEXT, rt::Value(data.isString() ? data.toString() : QString()));
}

} // namespace os::ui::control
