// The program's built-in pictures: the logo bitmap ":/KALIDRON" (60 × 60), the same logo for a
// device pixel ratio of 2 ":/KALIDRON@2x" (120 × 120) and the window icon ":/MAINICON".
#pragma once

namespace humix::res {

// Registers the pictures with Qt's resource system. They live in a static library, whose
// registration the linker would otherwise drop: call this once in main and in every test that
// builds the window, before the window is built. Calling it again does no harm.
void InitResources();

}  // namespace humix::res
