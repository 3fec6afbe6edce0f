// The application core's tests run on the program's own application object, in the shared
// fixture of the desktop tests.
#pragma once

#include "qtsupport/ProgramTestSupport.h"

namespace qv::test {

using AppFixture = ProgramFixture;

}  // namespace qv::test
