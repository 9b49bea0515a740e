#pragma once
// The two pages of the word browser.
namespace ScenesScripts::WordScanScene::Data {

enum class WordScanPageType { WordScanPanel = 0, WordDetailPanel = 1 };

}  // namespace ScenesScripts::WordScanScene::Data
