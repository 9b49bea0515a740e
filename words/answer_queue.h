#pragma once
// The questions a quiz still has to ask, the first one on show. Each entry is a copy of
// one of the quiz's word records and remembers which (its source), so progress counts
// records with no entry left: two records with the same text are two words, and a
// word answered wrong stays uncounted while a copy of it is queued. Where the copies of
// a wrong answer go is the quiz's own rule; the queue only inserts them.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Tools {

template <class Record>
class AnswerQueue {
 public:
  using Ptr = std::shared_ptr<Record>;
  struct Entry {
    Ptr word;
    int source = -1;  // index of the quiz word it stands for; -1 for a word from outside
  };

  // One entry per record given (the quiz passes copies), in order; a null is skipped but
  // still counts as a word.
  void Reset(const std::vector<Ptr>& records) {
    entries_.clear();
    wordCount_ = static_cast<int>(records.size());
    for (int i = 0; i < wordCount_; ++i)
      if (records[i]) entries_.push_back({records[i], i});
  }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }
  // The word on show, or null when the queue is empty.
  Ptr Front() const { return entries_.empty() ? nullptr : entries_.front().word; }
  // The source of the entry holding `word`, or -1 when it is not queued.
  int SourceOf(const Ptr& word) const {
    const auto at = Find(word);
    return at != entries_.end() ? at->source : -1;
  }

  // Takes the entry holding `word` out of the queue; nothing when it is not queued.
  std::optional<Entry> Remove(const Ptr& word) {
    const auto at = Find(word);
    if (at == entries_.end()) return std::nullopt;
    Entry removed = *at;
    entries_.erase(at);
    return removed;
  }
  // A new copy of `of`'s word, standing for the same record, at `at` (at most the end).
  void InsertCopy(int at, const Entry& of) {
    const int position = std::clamp(at, 0, static_cast<int>(entries_.size()));
    entries_.insert(entries_.begin() + position, Entry{of.word->Clone(), of.source});
  }

  // How many records have an entry queued.
  int RecordsLeft() const {
    std::set<int> left;
    for (const auto& entry : entries_) left.insert(entry.source);
    return static_cast<int>(left.size());
  }
  // Words of the quiz answered for good.
  int CurrentNum() const { return wordCount_ - RecordsLeft(); }

 private:
  typename std::vector<Entry>::const_iterator Find(const Ptr& word) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.word == word; });
  }
  std::vector<Entry> entries_;
  int wordCount_ = 0;
};

}  // namespace Tools
