#pragma once
// Every action kind in one include.
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/AppearanceActions.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/ProgressActions.h"
