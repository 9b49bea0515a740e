/*
 * Resets the main loop on both sides of a test and keeps Error-level log messages in errors, so
 * tests can step frames by hand and check what was logged.
 */
#pragma once
// A clean engine per test: virtual frames, captured log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_loop.h"

namespace engine::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainLoop::Reset();
    sink_ = Log::AddSink([this](LogLevel level, std::string_view msg) {
      if (level == LogLevel::Error) errors.emplace_back(msg);
    });
  }
  void TearDown() override {
    MainLoop::Reset();
    // Removed while the fixture captured by the sink's lambda is still alive.
    Log::RemoveSink(sink_);
  }
  void Frame(float dt = 1.f / 60) { MainLoop::RunFrame(dt); }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  std::vector<std::string> errors;

 private:
  int sink_ = 0;
};

}  // namespace engine::test
