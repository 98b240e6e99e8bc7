#pragma once
// The endless turn of an obstacle model on show: once round its up axis every 4 seconds, each
// turn going on from where the last ended.
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

Tween StartSampleSpin(Transform& sample);
