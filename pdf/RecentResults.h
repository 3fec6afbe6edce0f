// The last few results of a function of one text (or of a key made of a text and numbers), for
// texts that come again and again while a document is written (the colours and fonts of every
// run of text and every shape): a lookup compares the key with each one remembered and works
// the result out only for a key not among them, which then takes the place of the oldest.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

template <typename Result, typename Key = std::string, std::size_t N = 4>
class RecentResults {
 public:
  // The result for key (anything a Key compares equal to and is made from), from make() when
  // the key is not remembered. The reference holds until the next lookup.
  template <typename Probe, typename Make>
  const Result& get(const Probe& key, Make&& make) {
    for (Entry& e : entries_)
      if (e.used && e.key == key) return e.result;
    Entry& e = entries_[next_];
    e.used = false;
    e.result = make();
    e.key = Key(key);
    e.used = true;
    next_ = (next_ + 1) % N;
    return e.result;
  }

 private:
  struct Entry {
    bool used = false;
    Key key{};
    Result result{};
  };
  std::array<Entry, N> entries_{};
  std::size_t next_ = 0;
};

}  // namespace qv
