#pragma once
// A world with a camera and helpers to place solid-colour sprites, for the drawing tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Fixture.h"
#include "engine/RecordingBackend.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace draw_test {

// A sprite of one colour, `pixels` design pixels square (100 pixels = 1 world unit).
inline std::shared_ptr<engine::Sprite> SolidSprite(engine::Color c, int pixels = 100, std::string name = "solid") {
  auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < pixels * pixels; ++i) rgba.insert(rgba.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
  auto bitmap = std::make_shared<const engine::Bitmap>(pixels, pixels, std::move(rgba));
  float size = static_cast<float>(pixels);
  return std::make_shared<engine::Sprite>(std::move(name), bitmap, engine::Vec2{size, size});
}

// The area covered by a list of triangles (screen pixels squared).
inline float CoveredArea(const std::vector<engine::Vertex>& v, const std::vector<int>& indices) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    engine::Vec2 a = v[indices[i]].position, b = v[indices[i + 1]].position, c = v[indices[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// A 1280 x 720 world whose camera sees 10 units high around the origin (72 pixels per unit).
class DrawTest : public testing_support::WorldTest {
 protected:
  DrawTest() {
    camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->Object().SetPosition({0, 0, -10});
  }

  engine::SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                    engine::Vec3 position = {}, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = world.CreateObject(name, parent);
    o->SetPosition(position);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
  }

  engine::Camera* camera = nullptr;
  engine::RecordingBackend backend{{1280, 720}};
};

}  // namespace draw_test
