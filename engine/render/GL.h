// The one place the engine includes OpenGL ES 2 (it also runs on ES 3 contexts).
#pragma once

#include <GLES2/gl2.h>
