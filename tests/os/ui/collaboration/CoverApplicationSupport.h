#pragma once

// The shell as the chat's full-screen views reach it: a top-level
// application with a cover layer, named "coverGroup".
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/Application.h"

namespace test::chatimage {

class CoverApplication : public tk::Application {
    RT_OBJECT
public:
    CoverApplication() : m_cover(rt::make<tk::Group>()) {}
    std::shared_ptr<tk::Group> coverGroup() const { return m_cover; }

private:
    std::shared_ptr<tk::Group> m_cover;
};

} // namespace test::chatimage
