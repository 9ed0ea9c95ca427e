/*
 * Gives web_main.cpp its registration step, run after QApplication exists and before the tests.
 */
#include "tk/ToolkitClasses.h"

void registerWebTestClasses()
{
    tk::registerToolkitClasses();
}
