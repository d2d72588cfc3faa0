#pragma once
// Older name of EventListenerTouch.h, kept for code written against it.
#include "engine/event/EventListenerTouch.h"
