// Sprite elements stay where they are put inside a laid-out group, and an
// update after input validates and paints at once.

#include "tk/core/SpriteVisualElement.h"

#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/VerticalLayout.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(SpriteVisualElement, AGroupTakesItAsAnElementWithoutLayingItOut)
{
    auto group = rt::make<tk::Group>();
    group->setLayout(rt::make<tk::VerticalLayout>());
    auto sprite = rt::make<tk::SpriteVisualElement>();
    sprite->setX(30);
    sprite->setY(40);
    auto laidOut = rt::make<tk::UIComponent>();
    laidOut->setWidth(50);
    laidOut->setHeight(20);
    group->addElement(sprite);
    group->addElement(laidOut);
    group->setWidth(200);
    group->setHeight(200);
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(group->numElements(), 2);
    EXPECT_EQ(QPointF(sprite->x(), sprite->y()), QPointF(30, 40));
    EXPECT_EQ(laidOut->y(), 0); // first in the column: the sprite takes no place
}

TEST(SpriteVisualElement, UpdateAfterEventValidatesAndPaintsAtOnce)
{
    // Without a window: the pending passes run and a paint is asked for.
    auto root = rt::make<tk::StageRoot>();
    auto group = rt::make<tk::Group>();
    root->addChild(group);
    group->setWidth(120);
    ASSERT_TRUE(tk::LayoutManager::getInstance().isInvalid());
    root->updateAfterEvent();
    EXPECT_FALSE(tk::LayoutManager::getInstance().isInvalid());
    EXPECT_EQ(group->width(), 120);
    EXPECT_TRUE(root->paintPending());

    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "the stage's window needs a QApplication";
    // With a shown window the paint happens inside the call.
    tk::Stage stage(QSizeF(50, 50), 1);
    stage.show();
    for (int i = 0; i < 20 && stage.root()->paintPending(); ++i)
        QCoreApplication::processEvents();
    stage.root()->addChild(rt::make<tk::SpriteVisualElement>());
    ASSERT_TRUE(stage.root()->paintPending());
    stage.root()->updateAfterEvent();
    EXPECT_FALSE(stage.root()->paintPending());
}

} // namespace
