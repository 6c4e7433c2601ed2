/*
 * Checks the geometry behind partly filled pictures: linear fills, radial fills and plain quads.
 * Meshes are built over one fixed rectangle and judged by covered area, by whether the vertices
 * stay in the expected region, and by texture coordinates that must match their positions. The
 * last cases go through sprite renderers, where a material's float sets the fill, and measure what
 * the recording backend received. Areas are summed per triangle, so overlapping triangles would
 * show up as too much area.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/WorldDraw.h"

namespace {

using draw_test::CoveredArea;
using engine::FillOrigin;
using engine::Mesh;
using engine::RadialFill;
using engine::Rect;
using engine::UVRect;
using engine::Vec2;

// A 200 x 100 rectangle at (10, 20) drawn as is (the identity maps local to screen).
const Rect kRect{10, 20, 200, 100};
// With no transform, vertex positions can be compared directly with kRect.
const engine::Affine2 kIdentity{};

// Every vertex's texture coordinate must be where its position lies on the picture.
void ExpectUVFollowsPosition(const Mesh& m, UVRect uv = UVRect::Full()) {
  for (const auto& v : m.vertices) {
    // The position as a fraction of the rectangle: (110, 70) becomes (0.5, 0.5). A cut that
    // squeezed the picture, instead of hiding part of it, would fail here.
    Vec2 n{(v.position.x - kRect.x) / kRect.w, (v.position.y - kRect.y) / kRect.h};
    Vec2 expected = uv.At(n);
    EXPECT_NEAR(v.uv.x, expected.x, 1e-4f) << "at " << v.position.x << "," << v.position.y;
    EXPECT_NEAR(v.uv.y, expected.y, 1e-4f) << "at " << v.position.x << "," << v.position.y;
  }
}

TEST(LinearFill, CutsGeometryAndTextureAlike) {
  struct Case {
    FillOrigin origin;
    float amount;
    // The part of kRect that should remain. Right with 0.25 keeps 200 * 0.25 = 50 units, from x
    // 160 to 210. Amounts over 1, such as 7, count as full.
    Rect kept;
  } cases[] = {
      {FillOrigin::Left, 0.5f, {10, 20, 100, 100}},
      {FillOrigin::Right, 0.25f, {160, 20, 50, 100}},
      {FillOrigin::Bottom, 0.5f, {10, 20, 200, 50}},
      {FillOrigin::Top, 0.1f, {10, 110, 200, 10}},
      {FillOrigin::Left, 1.0f, kRect},
      {FillOrigin::Left, 7.0f, kRect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.origin) << " " << c.amount);
    Mesh m;
    m.AddLinearFill(kRect, kIdentity, UVRect::Full(), engine::Color::White(), c.origin, c.amount);
    // Area and containment are needed together: the right area could lie in the wrong place, and
    // vertices inside the region could cover too little of it.
    EXPECT_NEAR(CoveredArea(m.vertices, m.indices), c.kept.w * c.kept.h, 1e-2f);
    for (const auto& v : m.vertices) EXPECT_TRUE(c.kept.Contains(v.position));
    ExpectUVFollowsPosition(m);
  }
}

TEST(LinearFill, NothingIsDrawnAtZero) {
  // Negative amounts count as zero, and the mesh then stays empty instead of holding triangles
  // without area.
  for (float amount : {0.0f, -0.5f}) {
    Mesh m;
    m.AddLinearFill(kRect, kIdentity, UVRect::Full(), engine::Color::White(), FillOrigin::Left, amount);
    EXPECT_TRUE(m.Empty());
  }
}

TEST(RadialFill, CoversTheArcOfTheRectangle) {
  struct Case {
    RadialFill fill;
    // Angles are true angles, not stretched to the rectangle's shape. 90 degrees from 45 to 135
    // cuts a triangle from the centre to the top edge, 100 wide and 50 high: 2500 of 20000, or
    // 0.125. Sweeps over 360 degrees count as a full turn.
    float fraction;  // of the rectangle's area
  } cases[] = {
      {{360, 90, true}, 1.0f},  {{180, 90, true}, 0.5f}, {{180, 0, false}, 0.5f},   {{90, 90, true}, 0.25f},
      {{270, 0, false}, 0.75f}, {{720, 90, true}, 1.0f}, {{90, 45, false}, 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fill.degrees << " from " << c.fill.startAngle);
    Mesh m;
    m.AddRadialFill(kRect, kIdentity, UVRect::Full(), engine::Color::White(), c.fill);
    EXPECT_NEAR(CoveredArea(m.vertices, m.indices), kRect.w * kRect.h * c.fraction, 1e-1f);
    for (const auto& v : m.vertices) EXPECT_TRUE(kRect.Contains(v.position));
    ExpectUVFollowsPosition(m);
  }
}

TEST(RadialFill, HalfArcClockwiseFromTheTopIsTheRightHalf) {
  Mesh m;
  m.AddRadialFill(kRect, kIdentity, UVRect::Full(), engine::Color::White(), {180, 90, true});
  // Angle 90 points up and the sweep runs clockwise, so no vertex may lie left of the centre at x
  // 110. The small allowance is for rounding.
  for (const auto& v : m.vertices) EXPECT_GE(v.position.x, kRect.Center().x - 1e-3f);
  Mesh none;
  none.AddRadialFill(kRect, kIdentity, UVRect::Full(), engine::Color::White(), {0, 90, true});
  EXPECT_TRUE(none.Empty());
}

TEST(Quad, FlippedUVMirrorsThePicture) {
  Mesh m;
  m.AddQuad(kRect, kIdentity, UVRect::Full().FlippedX(), engine::Color::White());
  ExpectUVFollowsPosition(m, UVRect::Full().FlippedX());
  // Texture v grows downwards, so the bottom edge has v 1; flipping in x turns its u from 0 into
  // 1.
  EXPECT_EQ(m.vertices[0].uv, (Vec2{1, 1})) << "bottom-left shows the picture's bottom-right";
}

// The gauge materials through a sprite renderer: a 2 x 1 unit sprite is 144 x 72 screen pixels.
class GaugeMaterialTest : public draw_test::DrawTest {};

TEST_F(GaugeMaterialTest, FillAndArcFollowTheirFloats) {
  // The bitmap is 100 x 100 pixels, but the design size sets the drawn size. At 100 design pixels
  // per unit and 72 screen pixels per unit, 200 x 100 becomes 144 x 72.
  auto sprite = std::make_shared<engine::Sprite>("bar", draw_test::SolidSprite(engine::Color::White())->SharedBitmap(),
                                                 Vec2{200, 100});
  engine::SpriteRenderer* r = AddSprite("Gauge", sprite);
  const float full = 144.0f * 72.0f;
  struct Case {
    engine::MaterialKind kind;
    std::string_view key;
    float value;
    float fraction;
  } cases[] = {
      {engine::MaterialKind::None, "", 0, 1},
      {engine::MaterialKind::Fill, engine::Material::kFill, 0.5f, 0.5f},
      {engine::MaterialKind::Fill, engine::Material::kFill, 0, 0},
      {engine::MaterialKind::Arc2, engine::Material::kArc, 90, 0.25f},
      {engine::MaterialKind::Arc2, engine::Material::kArc, 360, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " " << c.value);
    engine::Material designer(c.kind);
    // The renderer gets a copy, so setting the float below must not show up in the material it was
    // copied from.
    r->material = std::make_shared<engine::Material>(designer);  // a gauge's own copy
    if (!c.key.empty()) r->material->SetFloat(c.key, c.value);
    engine::DrawFrame(world, backend);
    // Summing over all draws also covers a fill of 0, where there may be no draw call at all.
    float area = 0;
    for (auto& d : backend.draws) area += CoveredArea(d.vertices, d.indices);
    EXPECT_NEAR(area, full * c.fraction, 1.0f);
    EXPECT_FALSE(designer.HasFloat(c.key.empty() ? "x" : c.key)) << "the designer's material is untouched";
  }
}

TEST_F(GaugeMaterialTest, FillStartsAtTheLeftOfTheScreen) {
  engine::SpriteRenderer* r = AddSprite("Gauge", draw_test::SolidSprite(engine::Color::White()));
  r->material = std::make_shared<engine::Material>(engine::MaterialKind::Fill);
  r->material->SetFloat(engine::Material::kFill, 0.25f);
  engine::DrawFrame(world, backend);
  ASSERT_EQ(backend.draws.size(), 1u);
  // The sprite spans x 604..676 on screen; a quarter fill reaches 622.
  for (const auto& v : backend.draws[0].vertices) {
    EXPECT_GE(v.position.x, 604 - 1e-3f);
    EXPECT_LE(v.position.x, 622 + 1e-3f);
    // The texture must stop at the same quarter as the geometry, so the picture is cut off and not
    // shrunk into the filled part.
    EXPECT_LE(v.uv.x, 0.25f + 1e-5f);
  }
}

}  // namespace
