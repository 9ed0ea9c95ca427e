/*
 * Checks that a person record fills its fields from an XML element, turns a known state into its
 * label, and builds its icon path from the owner. One record goes through the whole test, so each
 * step starts from the values the step before left.
 */
#include "os/ui/person/vo/TbPersonVO.h"
#include "tk/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using os::ui::person::vo::TbPersonVO;

TEST(ChatPersonRecordTest, ReadsAPersonElementAndKeepsTheLabelForAnUnknownPresence)
{
    auto person = std::make_shared<TbPersonVO>();
    // Set beforehand, because the element has no mobile child and an empty result must come from
    // the reading.
    person->setMobile(rt::Value(QStringLiteral("13800138000")));
    person->setXML(rt::Value(QStringLiteral("<person><id>9</id><name>小林</name><state>busy</state></person>")));
    EXPECT_EQ(person->mobile().toString(), QString()) << "an absent child empties the field";
    EXPECT_EQ(person->id().toString(), QStringLiteral("9"));
    EXPECT_EQ(person->name(), QStringLiteral("小林"));
    EXPECT_EQ(person->stateLabel().toString(), QStringLiteral("忙碌"));
    person->setState(QStringLiteral("away"));
    EXPECT_EQ(person->stateLabel().toString(), QStringLiteral("忙碌"));

    std::shared_ptr<os::ui::person::IPerson> asPerson = person;
    asPerson->setOwner(QStringLiteral("xiaolin"));
    EXPECT_TRUE(asPerson->icon().endsWith(QStringLiteral("/xiaolin/icon/xiaolin.png")))
        << asPerson->icon().toStdString();
}

} // namespace
