#pragma once
// The engine's clock. Gameplay reads time only from here: a frame's dt comes in from the loop
// (fixed headless, measured and clamped in a window), so tests step it exactly.
namespace engine {

struct Time {
  float deltaTime = 0;          // seconds of the current frame, scaled by timeScale
  float unscaledDeltaTime = 0;  // seconds of the current frame
  float timeScale = 1;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // seconds since start
  long frameCount = 0;      // frames begun since start

  void Advance(float dt) {
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;
    ++frameCount;
  }
};

}  // namespace engine
