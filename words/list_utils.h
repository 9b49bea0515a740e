#pragma once
// Generic list operations shared by every game that builds a deck or a word queue,
// and the one random generator behind all random choices of the word content. Tests
// fix its seed (ListUtils::random.seed(n)) to make every draw repeatable.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace Tools {

struct ListUtils {
  using Generator = std::mt19937;

  // The engine's process-wide source (engine::Random), seeded by --seed.
  static Generator& random;

  // Uniform integer, both bounds inclusive (minInclusive when the range is empty).
  static int Range(int minInclusive, int maxInclusive);
  // A non-negative sort key for random orderings.
  static std::uint32_t SortKey() { return static_cast<std::uint32_t>(random()); }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    auto n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = Range(0, n - 1);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // Exactly numberToExtract items of `list` (the same objects): distinct positions in
  // random order while the list is long enough, else the whole list as often as it
  // fits, topped up with a random selection. Empty when `list` is empty.
  template <class T>
  static std::vector<T> ExtractData(const std::vector<T>& list, int numberToExtract) {
    std::vector<T> result;
    const int count = static_cast<int>(list.size());
    if (count == 0 || numberToExtract <= 0) return result;
    result.reserve(numberToExtract);
    if (count < numberToExtract) {
      for (int pass = 0; pass < numberToExtract / count; ++pass)
        result.insert(result.end(), list.begin(), list.end());
    }
    const int remaining = count >= numberToExtract ? numberToExtract : numberToExtract % count;
    for (const auto& item : RandomOrder(list, remaining)) result.push_back(item);
    return result;
  }

  // n passes, each appending a clone of every item in list order.
  template <class T>
  static std::vector<T> Expand(const std::vector<T>& list, int n) {
    std::vector<T> result;
    if (n <= 0) return result;
    result.reserve(list.size() * static_cast<std::size_t>(n));
    for (int pass = 0; pass < n; ++pass)
      for (const auto& item : list) result.push_back(CloneItem(item));
    return result;
  }

  template <class T>
  static std::optional<std::vector<T>> DeepCopy(const std::optional<std::vector<T>>& originalList) {
    if (!originalList) return std::nullopt;
    std::vector<T> result;
    result.reserve(originalList->size());
    for (const auto& item : *originalList) result.push_back(CloneItem(item));
    return result;
  }
  template <class T>
  static std::vector<T> DeepCopy(const std::vector<T>& originalList) {
    return *DeepCopy(std::optional<std::vector<T>>(originalList));
  }

  template <class T>
  static std::optional<std::vector<T>> ShallowCopy(const std::optional<std::vector<T>>& originalList) {
    return originalList;
  }
  template <class T>
  static std::vector<T> ShallowCopy(const std::vector<T>& originalList) {
    return originalList;
  }

 private:
  // The first `take` items of `list` ordered by random keys (ties keep list order).
  template <class T>
  static std::vector<T> RandomOrder(const std::vector<T>& list, int take) {
    std::vector<std::pair<std::uint32_t, std::size_t>> keyed;
    keyed.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(SortKey(), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> result;
    result.reserve(take);
    for (int i = 0; i < take && i < static_cast<int>(keyed.size()); ++i)
      result.push_back(list[keyed[i].second]);
    return result;
  }

  // Items are records held by pointer (cloned through ->Clone()) or values with Clone().
  template <class T>
  static T CloneItem(const T& item) {
    if constexpr (requires { item->Clone(); })
      return item->Clone();
    else
      return item.Clone();
  }
};

}  // namespace Tools
