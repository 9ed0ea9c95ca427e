/*
 * Checks that classes registered by the fixture can be looked up in the class registry by their
 * full package names.
 */
#include "os/ui/UiTestSupport.h"
#include "rt/core/Class.h"

namespace {

using UiClassesTest = uitest::UiTest;

TEST_F(UiClassesTest, ClassesAreFoundByTheirPackageNames)
{
    // One name puts "::" before the class and the others a dot, so both spellings must resolve. A
    // missing class does not stop the loop, and its name is printed.
    for (const char* name :
         {"os.ui.mvc.model.Metamodel", "os.ui.mvc.model::FrameMetamodel", "os.ui.mvc.model.MetamodelFactory",
          "os.ui.mvc.view.Style", "os.ui.layout.Constraint", "os.ui.layout.LayoutManager", "os.ui.domain.Domainizable",
          "os.ui.category.ClassifiableCategorizable", "os.ui.mvc.model.CollectionModel", "os.ui.media.MediaManager",
          "os.ui.media.MediaPlayer", "os.ui.media.VideoDisplay", "os.ui.control.audio.AudioManager",
          "os.ui.control.audio.UiVideoDisplay", "os.ui.control.audio.view.AudioPlayerDisplay"})
        EXPECT_NE(rt::ClassRegistry::instance().find(QString::fromLatin1(name)), nullptr) << name;
}

} // namespace
