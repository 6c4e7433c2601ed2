#pragma once
// The stand's left-handed layout: every station and heads-up item changes sides, so the hand that
// works the stand reaches the stations from its own side. The customers and their counter places
// stay as they are.
#include "engine/SceneObject.h"

namespace scenes {

// Mirrors, left for right around the middle of the screen, the world position of each object
// given and of every child of the stand, and the anchors, pivot and offset of every child of the
// heads-up canvas. Done while the scene is built, before its controllers read any position.
void MirrorGameLayout(engine::SceneObject& stand, engine::SceneObject& hudCanvas,
                      std::initializer_list<engine::SceneObject*> worldObjects);

}  // namespace scenes
