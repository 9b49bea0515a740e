/*
 * Checks held and pressed key state, text entry into a focused field, and the mapping of key
 * names. Synthetic SDL events are injected before a frame and their effect is read after it. Field
 * takes focus when clicked, then receives typed text and editing keys until a tap elsewhere or its
 * deactivation ends the focus.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/event_system.h"
#include "engine/input/text_input.h"
#include "tests/engine/input/input_fixture.h"

namespace engine::test {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event starts zeroed and the copy leaves the last byte alone, so the text stays
  // null-terminated; longer input is cut.
  std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
  return e;
}

// A minimal field: focuses itself when clicked, collects text, handles Backspace.
class Field : public Target, public ITextInputReceiver {
 public:
  std::string text;
  bool focused = false;
  // Replaces Target's handler, so clicking a field adds no "click" entry to the log.
  void OnPointerClick(PointerEventData&) override { EventSystem::SetFocus(this); }
  void OnTextInput(std::string_view utf8) override { text += utf8; }
  void OnEditKey(KeyCode key) override {
    // The empty case must return here, because size() - 1 would wrap around.
    if (key != KeyCode::Backspace || text.empty()) return;
    size_t i = text.size() - 1;  // drop one UTF-8 code point
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    // For "你好", six bytes, i starts at 5 and steps back over continuation bytes to 3, so erasing
    // from there leaves "你".
    text.erase(i);
  }
  void OnFocusChanged(bool f) override { focused = f; }
};

TEST_F(InputTest, KeysAreHeldAcrossFramesAndPressedForOneFrame) {
  MainLoop::InjectEvent(Key(SDL_KEYDOWN, SDLK_LEFT));
  MainLoop::InjectEvent(Key(SDL_KEYDOWN, SDLK_w));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  MainLoop::InjectEvent(Key(SDL_KEYDOWN, SDLK_LEFT, true));  // auto-repeat is not a new press
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
  MainLoop::InjectEvent(Key(SDL_KEYUP, SDLK_LEFT));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
  // W had no key-up event, so releasing the arrow leaves it held.
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
}

TEST_F(InputTest, FocusedFieldReceivesChineseTextAndLosesFocusOnATapElsewhere) {
  GameObject* canvas = MakeCanvas("Canvas");
  Field* field = MakeTarget<Field>("nickname", canvas, {100, 100, 400, 80});
  MakeTarget("elsewhere", canvas, {600, 100, 100, 100});
  Frame();
  MainLoop::InjectEvent(Text("ignored"));  // nothing has focus yet
  Frame();
  Tap({150, 120});
  ASSERT_TRUE(field->focused);
  EXPECT_EQ(EventSystem::focused(), field);
  MainLoop::InjectEvent(Text("你好"));
  MainLoop::InjectEvent(Text("A"));
  MainLoop::InjectEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
  MainLoop::InjectEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));  // held Backspace repeats
  Frame();
  // The first Backspace removes "A" and the repeated one "好": auto-repeat counts for editing
  // although GetKeyDown ignores it.
  EXPECT_EQ(field->text, "你");
  Tap({650, 150});
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(EventSystem::focused(), nullptr);
  // A field that goes away takes its focus with it.
  Tap({150, 120});
  ASSERT_TRUE(field->focused);
  // Deactivated without a tap elsewhere, so the focus must be dropped because of the field's own
  // state.
  field->gameObject()->SetActive(false);
  Frame();
  EXPECT_EQ(EventSystem::focused(), nullptr);
}

TEST(KeyNamesTest, ScriptNamesMapToKeys) {
  EXPECT_EQ(KeyCodeFromName("Enter"), KeyCode::Return);
  EXPECT_EQ(KeyCodeFromName("esc"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("Backspace"), KeyCode::Backspace);
  EXPECT_EQ(KeyCodeFromName("up"), KeyCode::UpArrow);
  EXPECT_EQ(KeyCodeFromName("d"), KeyCode::D);
  // An unknown name gives None instead of failing, so callers can test for it.
  EXPECT_EQ(KeyCodeFromName("F13"), KeyCode::None);
}

}  // namespace
}  // namespace engine::test
