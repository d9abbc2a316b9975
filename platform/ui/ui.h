#pragma once
// The UI toolkit: game screens are built in code from these elements on engine game objects,
// and game code uses them as it would a retained-mode GUI. Nothing here draws: the renderer
// walks CollectGraphics() and reads each element's plain state (colours, texts and runs, fill,
// sprite path, world rects, clip rects, alphas).
//
// Conventions
//  - Positions and sizes are RectTransform units: canvas reference units inside a canvas,
//    screen pixels (y up, origin bottom-left) for world rects and pointer positions.
//  - Settings that only describe are public fields (padding, raycastTarget, fontSize...);
//    values whose change does something (clamps, events, updates) have accessors
//    (SetText, SetValue, SetIsOn, SetFillAmount, SetInteractable...).
//  - Events are ui::Event<Args...>, safe to change or to tear down their owner while invoked.
//  - Each frame the root canvases re-fit to the screen in LateUpdate, and re-run layout when a
//    rect, a setting or a text it depends on changed, or the tree changed shape; raycasts and
//    drawing (CollectGraphics) bring it up to date first.
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/describe.h"
#include "platform/ui/event.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
