#pragma once
// Older name of EventListenerKeyboard.h, kept for code written against it.
#include "engine/event/EventListenerKeyboard.h"
