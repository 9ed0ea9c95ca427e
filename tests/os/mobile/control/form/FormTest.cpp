// The mobile form: rows built from the description and the record, the
// value texts and their greys, a collection row counting live, writing
// back (access and dotted paths), validation, the rows XML, missing data,
// and taps that open the item's editor and raise "formDataChange" one
// update after it closed.

#include "FormTestSupport.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/control/form/FormItemEditView.h"
#include "rt/collections/ArrayList.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace formtest {
namespace {

using os::mobile::control::form::FormItemEditView;

// Shows forms built from a description and a record, and follows the values from the record into
// the rows and back. The items are the shared state: rows draw them, the editor writes to them,
// and getFormData() carries them to the record, which stays untouched until then. Most tests start
// from showForm() and then read a row, change an item, or tap a row and look at what the recording
// manager was asked to open. A row's text is read after validate() once its item has changed, and
// the form's change event needs a further frame().
std::uint32_t colorOf(const tk::Label& label)
{
    return label.textColor();
}

TEST_F(FormTest, RowsShowTheRecordsValuesOrNoValueInALighterGrey)
{
    const auto form = showForm(QString::fromUtf8(PERSON_FORM), person());
    ASSERT_EQ(form->items().size(), 5u);
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        const auto r = row(*form, i);
        ASSERT_TRUE(r) << i;
        shown << r->lab1()->text() + u'=' + r->valueDisplay()->text();
        // Row 0 is the nickname, which the record holds as an empty text; that counts as no value
        // for the colour and for the shown text.
        EXPECT_EQ(colorOf(*r->valueDisplay()),
                  i == 0 ? FormItemRenderer::NO_VALUE_COLOR : FormItemRenderer::VALUE_COLOR)
            << i;
        EXPECT_GE(r->height(), FormItemRenderer::MIN_HEIGHT);
        EXPECT_EQ(r->width(), form->width());
    }
    // The date row rewrites the record's "1990-01-31" without leading zeros, as "1990-1-31".
    EXPECT_EQ(shown, (QStringList{"昵称=未输入", "姓名=张三", "性别=女", "出生年月=1990-1-31", "手机=13800138000"}));
    const auto sex = form->items()[2];
    EXPECT_EQ(sex->selection().as<rt::Array>()->length(), 2);
    EXPECT_EQ(sex->prompt(), "请选择");
    EXPECT_TRUE(sex->required());
    // Compares object pointers, so a copy of the record with equal fields would fail.
    EXPECT_EQ(sex->context().objectPtr(), form->data().objectPtr()) << "the record itself";

    // Changes the item and not the record: the row follows its item, and the new text is there
    // after the next layout.
    sex->setValue(rt::Value(QStringLiteral("男")));
    validate();
    EXPECT_EQ(row(*form, 2)->valueDisplay()->text(), "男") << "a changed item is drawn again";
}

TEST_F(FormTest, TheValueTextByValueAndType)
{
    struct Case {
        const char* type;
        rt::Value value;
        const char* text;
    };
    // Undefined, 0, false and the empty text all count as no value, but the text "0" is shown. An
    // unreadable text under a date type gives an empty text, not the no-value one. A date object
    // is formatted as a date even under the type "String", and a list shows its length.
    const std::vector<Case> cases = {
        {"String", rt::Value(), "未输入"},
        {"String", rt::Value(0), "未输入"},
        {"String", rt::Value(false), "未输入"},
        {"String", rt::Value(QString()), "未输入"},
        {"String", rt::Value(QStringLiteral("0")), "0"},
        {"number", rt::Value(42), "42"},
        {"Date", rt::Value(QStringLiteral("2014-03-05")), "2014-3-5"},
        {"date", rt::Value(QStringLiteral("某天")), ""},
        {"String", rt::toValue(local(2014, 3, 5)), "2014-3-5"},
        {"Collection", rt::Value(rt::Array::fromStrings({"a", "b"})), "2"},
    };
    for (const Case& c : cases) {
        auto item = rt::make<FormItemVO>();
        item->setType(QString::fromLatin1(c.type));
        item->setValue(c.value);
        // valueText() is static and takes the item as a value, so the table needs no form, stage
        // or layout.
        EXPECT_EQ(FormItemRenderer::valueText(rt::Value(item)), QString::fromUtf8(c.text))
            << c.type << " " << c.value.toString().toStdString();
    }
}

TEST_F(FormTest, AttributesGiveTheItemsFlags)
{
    // Among these spellings only the exact text "false" switches a flag off: "False" and "0" leave
    // `editable` on. An attribute that is present but empty counts as on, as `required=""` in b
    // shows. When absent, `editable` is on and the other flags are off.
    const auto form = showForm(QStringLiteral(R"(<form>
        <formItem name="a"/>
        <formItem name="b" editable="False" required="" decorator="x" displayPassword="false"/>
        <formItem name="c" editable="0" required="yes" displayPassword="" access="read" editView=""/>
        <formItem name="d" editable="false" required="false" maxChar="11" icon="i.png" editView="PersonView">
          <selection><item>1</item></selection><selection><item>2</item><item>3</item></selection>
        </formItem>
      </form>)"),
                               person());
    QStringList flags;
    // The booleans print as 1 or 0. editView tells an absent attribute ("none") from an empty one
    // ("[]"), because the two act differently on a tap. The last field shows that the entries of
    // d's two selection elements are joined into 1,2,3.
    for (const auto& item : form->items())
        flags << QStringLiteral("%1 e%2 r%3 d%4 p%5 %6 [%7] %8 %9 %10")
                     .arg(item->name())
                     .arg(item->editable())
                     .arg(item->required())
                     .arg(item->decorator())
                     .arg(item->displayPassword())
                     .arg(item->access())
                     .arg(item->editView().isNull() ? QStringLiteral("none") : item->editView().toString())
                     .arg(item->maxChar(), item->icon(), item->selection().toString());
    EXPECT_EQ(flags,
              (QStringList{"a e1 r0 d0 p0 readAndWrite [none]   ", "b e1 r1 d1 p0 readAndWrite [none]   ",
                           "c e1 r1 d0 p1 read []   ", "d e0 r0 d0 p0 readAndWrite [PersonView] 11 i.png 1,2,3"}));
}

TEST_F(FormTest, ACollectionRowCountsItsListLive)
{
    // An ArrayList, not a plain array, because the row has to hear of entries added later.
    auto pets = rt::ArrayList::create(rt::Array::fromStrings({"猫", "狗", "鱼"}));
    auto record = rt::PlainObject::create({{"pets", rt::Value(pets)}});
    const auto form = showForm(QStringLiteral(R"(<form><formItem label="宠物" name="pets" type="collection"/></form>)"),
                               rt::Value(record));
    EXPECT_EQ(row(*form, 0)->valueDisplay()->text(), "3");
    pets->addItem(rt::Value(QStringLiteral("鸟")));
    // There is no validate() after addItem(), so the row must set its text while it handles the
    // list's event.
    EXPECT_EQ(row(*form, 0)->valueDisplay()->text(), "4") << "without the form being rebuilt";

    // The list's listener does not keep a row alive.
    auto item = rt::make<FormItemVO>();
    item->setType(QStringLiteral("collection"));
    item->setValue(rt::Value(pets));
    auto alone = rt::make<FormItemRenderer>();
    alone->setData(rt::Value(item));
    stage.root()->addChild(alone);
    validate();
    EXPECT_EQ(alone->valueDisplay()->text(), "4");
    stage.root()->removeChild(alone);
    // The stage has let go of the row and reset() drops the last handle in the test. If the list's
    // listener owned the row as well, it would not expire here.
    const std::weak_ptr<FormItemRenderer> gone = alone;
    alone.reset();
    EXPECT_TRUE(gone.expired());
    // Adds an entry after that row is gone: the list must still notify the form's own row, which
    // now counts 3 + 1 + 1 = 5.
    pets->addItem(rt::Value(QStringLiteral("兔")));
    EXPECT_EQ(row(*form, 0)->valueDisplay()->text(), "5");
}

TEST_F(FormTest, WritingBackFollowsAccessAndDottedPaths)
{
    // The nested object has its own handle, so the test can see a write that went into it and not
    // into the outer record.
    auto home = rt::PlainObject::create({{"city", QStringLiteral("成都")}});
    auto record = rt::PlainObject::create({{"alias", QStringLiteral("a")},
                                           {"level", QStringLiteral("1")},
                                           {"note", QStringLiteral("n")},
                                           {"home", rt::Value(home)}});
    const auto form = showForm(QStringLiteral(R"(<form>
        <formItem label="昵称" name="alias" type="text" access="READ_WRITE"/>
        <formItem label="级别" name="level" access="read"/>
        <formItem label="备注" name="note" access="write"/>
        <formItem label="城市" name="home.city" type="Object"/>
        <formItem label="街道" name="home.street.no" type="object"/>
      </form>)"),
                               rt::Value(record));
    const auto items = form->items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[3]->value().toString(), "成都") << "read along the path";
    EXPECT_TRUE(items[4]->value().isUndefined()) << "a missing step: no value";
    EXPECT_EQ(row(*form, 4)->valueDisplay()->text(), "未输入");
    // Each value is made from the item's own name, so a field in the record tells which item wrote
    // it: city becomes "home.city!".
    for (const auto& item : items)
        item->setValue(rt::Value(item->name() + QStringLiteral("!")));
    EXPECT_EQ(rt::Value(record).get("alias").toString(), "a") << "the record is untouched before getFormData";

    const rt::Value written = form->getFormData();
    // The form writes into the record it was given and returns that same object, not a copy.
    EXPECT_EQ(written.objectPtr(), record.get());
    EXPECT_EQ(written.get("alias").toString(), "alias!") << "READ_WRITE, ignoring case";
    // The read-only item did take the new value itself; only the step back to the record leaves it
    // out.
    EXPECT_EQ(written.get("level").toString(), "1") << "read only";
    EXPECT_EQ(written.get("note").toString(), "note!");
    EXPECT_EQ(rt::Value(home).get("city").toString(), "home.city!") << "written back where it was read";
    EXPECT_FALSE(written.has("home.city")) << "no stray dotted key";
    // "street" does not exist in the record, so the path breaks off there. The object in between
    // is not created just to hold the value.
    EXPECT_FALSE(rt::Value(home).has("street")) << "a missing step writes nothing";
}

TEST_F(FormTest, ValidationAndTheRowsXml)
{
    const auto form = showForm(QString::fromUtf8(PERSON_FORM), person());
    EXPECT_TRUE(form->validate());
    // The nickname is an empty text. validate() accepts it although the row displays it as
    // missing, so the two rules differ; only null fails in the step after the next.
    form->items()[0]->setRequired(true);
    EXPECT_TRUE(form->validate()) << "an empty text counts as a value";
    form->items()[2]->setValue(rt::Value::null());
    EXPECT_FALSE(form->validate()) << "a required row without value";
    form->items()[2]->setValue(rt::Value(QStringLiteral("男")));

    EXPECT_EQ(
        uitest::markup(form->items()[1]->getXML()),
        R"(<formItem label="姓名" value="张三" name="name" type="text" input="" prompt="" access="readAndWrite" icon=""/>)");
    const auto xml = form->getFormXML();
    EXPECT_EQ(xml->name(), "form");
    ASSERT_EQ(xml->elements("formItem")->length(), 5);
    EXPECT_EQ(xml->elements("formItem")->at(0)->attribute("value"), "") << "no value: an empty text";
    EXPECT_EQ(xml->elements("formItem")->at(2)->attribute("value"), "男");

    // An item made by hand starts as not editable, unlike a row read from a description, where an
    // absent `editable` means yes.
    auto item = rt::make<FormItemVO>();
    EXPECT_FALSE(item->editable());
    EXPECT_EQ(item->access(), "readAndWrite");
    item->setXML(rt::Xml::parse(QStringLiteral(R"(<x label="L" name="N" value="V" icon="I" type="T"/>)")));
    // setXML() ignores the element's name, here "x". The expected text ends with the icon's "I",
    // so the type stays empty: setXML() does not take it over.
    EXPECT_EQ(item->label() + item->name() + item->value().toString() + item->icon() + item->type(), "LNVI");
}

TEST_F(FormTest, MissingDescriptionOrRecordGivesNoRowsOrNoValues)
{
    const auto empty = showForm(QStringLiteral("<form/>"), person());
    EXPECT_EQ(empty->dataProvider()->length(), 0);
    EXPECT_EQ(uitest::markup(empty->getFormXML()), "<form/>");
    EXPECT_TRUE(empty->validate());

    // The rows come from the description alone, so a null record still gives five of them, each
    // without a value; getFormData() then hands back the null.
    const auto noRecord = showForm(QString::fromUtf8(PERSON_FORM), rt::Value::null());
    ASSERT_EQ(noRecord->items().size(), 5u);
    EXPECT_EQ(row(*noRecord, 1)->valueDisplay()->text(), "未输入");
    EXPECT_TRUE(noRecord->getFormData().isNull());
    EXPECT_FALSE(noRecord->validate()) << "the required sex has no value";

    // Built by hand, as showForm() always parses a description.
    auto noDescription = rt::make<Form>();
    noDescription->setData(person());
    noDescription->setMetadata(rt::Value::null());
    stage.root()->addChild(noDescription);
    validate();
    // A provider that was never made and an empty one both count as no rows.
    EXPECT_EQ(noDescription->dataProvider() ? noDescription->dataProvider()->length() : 0, 0);

    // The same description object again does not rebuild; data alone neither.
    const auto form = showForm(QString::fromUtf8(PERSON_FORM), person());
    const auto first = form->items()[0];
    form->setMetadata(form->metadata());
    // The new record has a nickname. Had the rows been built again, the first would show "新" and
    // its item would be another object.
    form->setData(rt::Value(rt::PlainObject::create({{"alias", QStringLiteral("新")}})));
    validate();
    EXPECT_EQ(form->items()[0], first);
    EXPECT_EQ(row(*form, 0)->valueDisplay()->text(), "未输入");
}

TEST_F(FormTest, ATapOpensTheEditorAndTheFormRaisesItsChangeOneUpdateLater)
{
    const auto form = showForm(QString::fromUtf8(PERSON_FORM), person());
    QStringList events;
    // The events are logged with their item's label, so the test checks their order and that both
    // concern the tapped row.
    for (const char* type : {"itemClick", "formDataChange"})
        form->addEventListener(QString::fromLatin1(type), rt::Listener::function([&](const rt::EventPtr& e) {
                                   const auto& action = static_cast<os::kernel::event::ActionEvent&>(*e);
                                   events << e->type() + u' ' + action.data().as<FormItemVO>()->label();
                               }));
    tap(*row(*form, 1));
    EXPECT_EQ(events, QStringList{"itemClick 姓名"});
    ASSERT_EQ(manager->opened.size(), 1u);
    // The manager receives an editor object here, not a name, because the row's description has no
    // `editView`.
    const auto editor = manager->opened[0].view.as<FormItemEditView>();
    ASSERT_TRUE(editor) << "a new editor of the form's editor class";
    EXPECT_EQ(manager->opened[0].target, "application");
    EXPECT_EQ(manager->opened[0].data.objectPtr(), form->items()[1].get());

    // The editor accepts: it writes the value, closes and raises its event.
    editor->setData(manager->opened[0].data);
    stage.root()->addChild(editor);
    validate();
    frame();
    editor->ok();
    EXPECT_EQ(manager->closed.size(), 1u);
    EXPECT_EQ(events.size(), 1) << "not before the editor's event has been handled";
    frame();
    EXPECT_EQ(events, (QStringList{"itemClick 姓名", "formDataChange 姓名"}));
    // The editor raises its event a second time, but the form listens for one acceptance per
    // opening, so the count stays at 2.
    editor->ok();
    frame();
    EXPECT_EQ(events.size(), 2) << "the form stopped listening to that editor";
}

TEST_F(FormTest, TapsOpenNothingWhereEditingIsOff)
{
    const auto form = showForm(QStringLiteral(R"(<form>
        <formItem label="a" name="alias" editable="false"/>
        <formItem label="b" name="name" editView=""/>
        <formItem label="c" name="sex" editView="PersonSexView"/>
        <formItem label="d" name="mobile"/>
      </form>)"),
                               person());
    uitest::EventLog log(*form, {"itemClick"});
    tap(*row(*form, 0));
    EXPECT_TRUE(manager->opened.empty()) << "the item is not editable";
    // An empty `editView` still reaches the manager, with an empty name; it does not fall back to
    // the form's own editor class as an absent one does.
    tap(*row(*form, 1));
    tap(*row(*form, 2));
    ASSERT_EQ(manager->opened.size(), 2u);
    EXPECT_EQ(manager->opened[0].view.toString(), "") << "an empty name, which opens nothing; no editor";
    EXPECT_EQ(manager->opened[1].view.toString(), "PersonSexView");
    EXPECT_EQ(manager->opened[1].data.objectPtr(), form->items()[2].get());
    // The form's switch overrides its items: row 3 has no `editable` attribute and would open
    // otherwise.
    form->setEditable(false);
    tap(*row(*form, 3));
    EXPECT_EQ(manager->opened.size(), 2u) << "the form is not editable";
    EXPECT_EQ(log.lines.size(), 4) << "every tap raises itemClick";
}

} // namespace
} // namespace formtest

namespace formtest {
namespace {

TEST_F(FormTest, TheFormLooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage screen(QSizeF(360, 260), 1);
    // Built without showForm(), which would put the form on the fixture's larger stage. The height
    // equals the screen's 260, so the form fills the picture.
    auto form = rt::make<Form>();
    form->setHeight(260);
    form->setMetadata(rt::Value(rt::Xml::parse(QString::fromUtf8(PERSON_FORM))));
    form->setData(person());
    screen.root()->addChild(form);
    validate();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"), screen.renderToImage(),
                                    QStringLiteral("form_person"));
    screen.root()->removeChildren();
}

} // namespace
} // namespace formtest
