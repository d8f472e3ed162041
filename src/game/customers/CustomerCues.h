#pragma once

/// The events that a customer's clips must carry for the rules to go on.
namespace sl::cue {

/// In every reach, in this order.
inline constexpr char kCollect[] = "Collect";
inline constexpr char kPutInBag[] = "PutInBag";
/// The hand closes on the change.
inline constexpr char kGrabCash[] = "GrabCash";
/// A machine shows the outcome of a play.
inline constexpr char kDone[] = "Done";

}  // namespace sl::cue
