/*
 * Gives the physics tests a fixture, object builders and an event log. The fixture resets the main
 * loop around each test and sets gravity again, since tests change it. Wall makes a collider
 * without a rigidbody, so it stays put, while Ball gets a body that falls. Steps drives the solver
 * directly, and a Recorder keeps the callbacks in the order they arrive.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_events.h"
#include "engine/physics/rigidbody2d.h"

namespace physics_test {

using namespace engine;

// Every test starts from an empty scene graph and world.
class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override {
    MainLoop::Reset();
    Physics2D::SetGravity({0, -9.81f});
  }
  void TearDown() override { MainLoop::Reset(); }

  static GameObject* Wall(const std::string& name, Vec2 center, Vec2 size) {
    GameObject* o = GameObject::Create(name);
    o->tag = "Wall";
    o->transform()->SetPosition(center);
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
  }
  static GameObject* Ball(const std::string& name, Vec2 center, float radius) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(center);
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return o;
  }
  // Bypasses the frame loop and its clock, so 50 steps are one simulated second whatever the time
  // scale. Work done at the end of a frame, such as pending destroys, still needs
  // MainLoop::RunFrame.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Physics2D::Simulate(0.02f);
  }
};

// Records what a collider's object is told, by the other side's name.
class Recorder : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
 public:
  std::vector<std::string> log;
  void OnTriggerEnter2D(Collider2D& other) override { log.push_back("enter " + other.gameObject()->name); }
  void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit " + other.gameObject()->name); }
  // Here collider is the other object's collider; the receiver's own is otherCollider.
  void OnCollisionEnter2D(const Collision2D& c) override {
    log.push_back("hit " + c.collider->gameObject()->name);
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    log.push_back("part " + c.collider->gameObject()->name);
  }
};

}  // namespace physics_test
