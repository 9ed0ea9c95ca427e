/*
 * Checks two shared models of the application, both reached through getInstance(). One test asks
 * the application model for its feature models and compares their classes and identities. The
 * other assigns values to the comments model and counts the propertyChange events that come back.
 * The classes are registered in SetUp, before either test touches a model.
 */
#include "os/ui/UiTestSupport.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/home/HomeModel.h"
#include "qiv/vesk/live/LiveModel.h"
#include "qiv/vesk/model/InformationCommentsModel.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/rivudezo/RivuDezoModel.h"
#include "qiv/vesk/selfmedia/model/SelfmediaModel.h"
#include "qiv/vesk/topic/TopicModel.h"
#include "rt/core/PlainObject.h"

namespace {

using qiv::vesk::model::InformationCommentsModel;
using qiv::vesk::model::VeskApplicationModel;

struct VeskModelsTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        qiv::vesk::registerVeskClasses();
    }
};

TEST_F(VeskModelsTest, TheAppModelMakesEachFeatureModelOnce)
{
    const auto model = VeskApplicationModel::getInstance();
    EXPECT_EQ(model, VeskApplicationModel::getInstance());
    EXPECT_TRUE(model->homeModel().is<qiv::vesk::home::HomeModel>());
    // The app model holds its own home model, apart from the one HomeModel::getInstance() returns,
    // so state set on one is not found on the other.
    EXPECT_NE(model->homeModel().objectPtr(), qiv::vesk::home::HomeModel::getInstance().get());
    EXPECT_TRUE(model->bestInformationModel().is<qiv::vesk::rivudezo::RivuDezoModel>());
    EXPECT_TRUE(model->topicModel().is<qiv::vesk::topic::TopicModel>());
    EXPECT_TRUE(model->liveModel().is<qiv::vesk::live::LiveModel>());
    EXPECT_TRUE(model->selfmediaModel().is<qiv::vesk::selfmedia::model::SelfmediaModel>());
    EXPECT_TRUE(model->socialGroupModel().is<qiv::vesk::selfmedia::model::SelfmediaModel>());
    // Both have the same class, so the type checks alone would pass for one shared object.
    EXPECT_NE(model->socialGroupModel().objectPtr(), model->selfmediaModel().objectPtr());
}

TEST_F(VeskModelsTest, TheCommentedItemIsAnnouncedAgainAfterAnEmptyObject)
{
    const auto comments = InformationCommentsModel::getInstance();
    uitest::EventLog events(*comments, {"propertyChange"});
    const rt::Value item(rt::PlainObject::create({{"id", rt::Value(3)}}));
    comments->setInformationComments(item);
    comments->setInformationComments(item);
    comments->setInformationComments(rt::Value(rt::PlainObject::create()));
    comments->setInformationComments(item);
    // Four assignments give three events: the item, the empty object and the item again. Assigning
    // the same item twice in a row is silent, which is why the empty object is needed to get it
    // announced anew.
    EXPECT_EQ(events.lines.size(), 3);
    EXPECT_EQ(comments->informationComments().objectPtr(), item.objectPtr());
}

} // namespace
