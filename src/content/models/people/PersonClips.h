#pragma once

#include <vector>

#include "engine/animation/Clip.h"

/// What people do. Each clip is made on first use. Those that do not loop end standing, unless said otherwise.
namespace sl::clips {

// Getting about; all loop.
const Clip& Idle();
const Clip& Walk();
const Clip& Run();
const Clip& Terrified();
/// An overlay.
const Clip& Blink();

// Passing the time.
std::vector<const Clip*> Fidgets();
const Clip& LookAround();
const Clip& Wave();
/// Breathes out at each kPuff event.
const Clip& Smoke();
inline constexpr char kPuff[] = "Puff";
const Clip& PlayMachine();

// Shopping.
enum class Reach { Low, Middle, High };
/// Takes a unit and drops it into the bag. A `repeat` starts from where the first one ends.
const Clip& Take(Reach height, bool repeat);
const Clip& Search();
const Clip& LayOut();
/// Ends where HoldOut, a loop, begins.
const Clip& TakeOutWallet();
const Clip& HoldOut();
const Clip& GrabChange();

// Behind the counter.
/// A loop: one unit every 0.4 s.
const Clip& Scan();
const Clip& TakePayment();

// Reactions.
const Clip& Thank();
const Clip& Refuse();
const Clip& Balk();
const Clip& Cheer();
const Clip& Groan();
const Clip& Sulk();

}  // namespace sl::clips
