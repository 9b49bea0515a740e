#pragma once
// Gems of a finished four-seat game by rank: 16-25 for rank 1 (a win), 6-15 for rank 2,
// 1-5 for rank 3, none below. Every seat draws its own number.
namespace ScenesScripts::Public {

struct TableGems {
  static int GemsForRank(int rank);
  static bool IsSuccessRank(int rank) { return rank == 1; }
};

}  // namespace ScenesScripts::Public
