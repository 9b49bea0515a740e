#pragma once
// The snake speed setting as its readers see it: 1 slow, 3 fast, anything else medium.
namespace ToolsPrefs {

enum class WordSnakeSpeed { Slow = 1, Medium = 2, Fast = 3 };

WordSnakeSpeed GetWordSnakeSpeed();

}  // namespace ToolsPrefs
