#pragma once
// The easing curves the animated screens share, as plain functions of progress 0..1:
// "ease out" is the cubic Bézier (0, 0, 0.58, 1), "ease out cubic" the Bézier
// (0.215, 0.61, 0.355, 1), "ease in out" (0.42, 0, 0.58, 1), "ease in out cubic"
// (0.645, 0.045, 0.355, 1). Progress outside 0..1 is clamped first.
namespace oz::motion {

[[nodiscard]] double easeOut(double t);
[[nodiscard]] double easeOutCubic(double t);
[[nodiscard]] double easeInOut(double t);
[[nodiscard]] double easeInOutCubic(double t);
// Progress of the interval [begin, end] within an overall progress t, clamped to 0..1.
[[nodiscard]] double interval(double t, double begin, double end);

} // namespace oz::motion
