#pragma once
// The base of the Kuv layer's screens; it adds nothing of its own, so screens can be found by it.
#include "engine/Component.h"

namespace Kuv {

class KuvScreenBase : public engine::Component {};

}  // namespace Kuv
