// The points of the frame loop at which later layers run their own systems.
#pragma once

namespace engine {

// One frame, in order:
//   input events -> AfterInput systems (the interface routes pointer presses here)
//   fixed steps, each: pending starts, FixedUpdate, trigger contacts, fixed-step waits,
//     AfterFixedStep systems
//   pending starts, Update, AfterUpdate systems
//   calls handed off from other threads (HandOff.h), due routines and task waits, the resume
//     queue
//   LateUpdate, AfterLateUpdate systems
//   Render systems (cameras draw here, ordered by their order value)
//   EndOfFrame systems, end-of-frame waits, the resume queue
//   deferred destruction, scene loads and activations
enum class FramePhase {
    AfterInput,
    AfterFixedStep,
    AfterUpdate,
    AfterLateUpdate,
    Render,
    EndOfFrame
};

}  // namespace engine
