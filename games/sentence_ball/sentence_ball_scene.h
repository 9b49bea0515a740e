#pragma once
// The sentence ball scene "SentenceBallScene" and its two pool templates.
namespace engine {
class GameObject;
}

namespace ScenesScripts::SentenceBallScene {

void RegisterSentenceBallScene();
// One ball ("WordBallPrefab"): body, collider, disc, ring and label, script wired.
engine::GameObject* CreateWordBallPrefab();
// One word card ("SentencePrefab") with its item script wired.
engine::GameObject* CreateSentencePrefab();

}  // namespace ScenesScripts::SentenceBallScene
