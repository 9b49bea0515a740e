#pragma once
// Ranking with ties for a finished four-seat game: seats with the same value share a
// rank, and the next seat takes its position (values 50, 30, 30, 12 give 1, 2, 2, 4).
// Which value is better is the game's rule (more coins, fewer cards left). Seats of
// equal value keep seat order.
#include <algorithm>
#include <numeric>
#include <vector>

namespace ScenesScripts::Public {

struct TableRankedSeat {
  int seatIndex = 0;
  int rank = 0;
  bool operator==(const TableRankedSeat&) const = default;
};

struct TableRanking {
  // `values` in seat order; the result in rank order.
  static std::vector<TableRankedSeat> Rank(const std::vector<int>& values, bool higherIsBetter) {
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return higherIsBetter ? values[a] > values[b] : values[a] < values[b];
    });
    std::vector<TableRankedSeat> ranked;
    ranked.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
      const bool tie = k > 0 && values[order[k]] == values[order[k - 1]];
      ranked.push_back({order[k], tie ? ranked.back().rank : static_cast<int>(k) + 1});
    }
    return ranked;
  }
};

}  // namespace ScenesScripts::Public
