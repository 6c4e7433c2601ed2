/*
 * Asks RectTransform for the owning object's rectangle on each call, caching nothing.
 */
#include "engine/Graphic.h"

#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace engine {

Rect Graphic::GetRect() const { return RectTransform::RectOf(Object()); }

}  // namespace engine
