#pragma once
// What a record's Fields(visitor) may say of a field besides its key (see engine/Json.h).

namespace engine {

// Marks a field whose absence is a wrong value rather than a file from before the field existed:
// v("c", c, engine::kRequired). Reading counts a missing or null one as a fallback.
struct Required {};
inline constexpr Required kRequired{};

}  // namespace engine
