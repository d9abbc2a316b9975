#pragma once
// The container and its project and scene contexts.
#include "platform/di/container.h"
#include "platform/di/context.h"
