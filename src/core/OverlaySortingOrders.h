#pragma once
// Sorting orders of the canvases that the engine object keeps above every scene, lowest first.

namespace Zelmo::Core {

inline constexpr int kSceneCoverSortingOrder = 10000;                        // the scene loader's fading cover
inline constexpr int kLogOverlaySortingOrder = kSceneCoverSortingOrder + 1;  // diagnostics, readable over the cover

}  // namespace Zelmo::Core
