// Cost of one 50 Hz physics step with 100 circles in play.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using namespace engine;

GameObject* Wall(Vec2 center, Vec2 size) {
  GameObject* o = GameObject::Create("wall");
  o->transform()->SetPosition(center);
  o->AddComponent<BoxCollider2D>()->SetSize(size);
  return o;
}

// 100 balls of the ball game's size range dropped into its frame, kept moving: every
// 150 steps (3 s, before they settle and sleep) they are thrown up again, off the clock.
void BM_StepHundredFallingCircles(benchmark::State& state) {
  MainLoop::Reset();
  Wall({0, -6.5f}, {22, 1});
  Wall({-10.5f, 0}, {1, 14});
  Wall({10.5f, 0}, {1, 14});
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-9, 9), y(-5, 20), v(-4, 4), r(0.6f, 1.2f);
  std::vector<Rigidbody2D*> balls;
  for (int i = 0; i < 100; ++i) {
    GameObject* b = GameObject::Create("ball");
    b->transform()->SetPosition({x(rng), y(rng)});
    balls.push_back(b->AddComponent<Rigidbody2D>());
    auto* c = b->AddComponent<CircleCollider2D>();
    c->SetRadius(r(rng));
    c->SetBounciness(0.2f);
  }
  int step = 0;
  for (auto _ : state) {
    if (++step % 150 == 0) {
      state.PauseTiming();
      for (Rigidbody2D* rb : balls) {
        rb->transform()->SetPosition({x(rng), y(rng) + 10});
        rb->SetVelocity({v(rng), v(rng)});
      }
      state.ResumeTiming();
    }
    Physics2D::Simulate(0.02f);
  }
  MainLoop::Reset();
}
BENCHMARK(BM_StepHundredFallingCircles)->Unit(benchmark::kMicrosecond);

// The snake's pattern: 100 kinematic trigger circles moved by their transforms each
// step, among walls and foods, with trigger pairs found and compared every step.
void BM_StepHundredKinematicTriggers(benchmark::State& state) {
  MainLoop::Reset();
  Physics2D::SetGravity({0, 0});
  Wall({0, 20}, {70, 1});
  Wall({0, -20}, {70, 1});
  Wall({-34.5f, 0}, {1, 40});
  Wall({34.5f, 0}, {1, 40});
  for (int i = 0; i < 10; ++i) Wall({-30.f + i * 6, 5}, {3, 2});
  std::vector<Transform*> parts;
  for (int i = 0; i < 100; ++i) {
    GameObject* p = GameObject::Create("seg");
    p->transform()->SetPosition({-25 + i * 0.5f, 5});
    p->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* c = p->AddComponent<CircleCollider2D>();
    c->SetRadius(0.25f);
    c->SetIsTrigger(true);
    parts.push_back(p->transform());
  }
  float dx = 0.5f;
  for (auto _ : state) {
    if (parts.back()->position().x > 30 || parts.front()->position().x < -30) dx = -dx;
    for (Transform* t : parts) t->SetPosition(t->position() + Vec3(dx, 0, 0));
    Physics2D::Simulate(0.02f);
  }
  Physics2D::SetGravity({0, -9.81f});
  MainLoop::Reset();
}
BENCHMARK(BM_StepHundredKinematicTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
