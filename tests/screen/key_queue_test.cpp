#include "screen/key_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace noctavel {
namespace {

// Pushes each character of typed ('E' stands for Esc) into a queue of the
// given capacity and returns what the program then takes, in order.
std::string delivered(std::size_t capacity, const std::string& typed) {
  KeyQueue queue(capacity);
  for (char c : typed) queue.push({c == 'E' ? std::string("\x1b") : std::string(1, c)});
  std::string keys;
  while (auto event = queue.takeFirst()) keys += event->key == "\x1b" ? "E" : event->key;
  return keys;
}

TEST(KeyQueue, KeepsKeysInOrderUpToItsCapacityAndEscClearsWhatCameBefore) {
  const struct {
    std::size_t capacity;
    const char* typed;
    const char* delivered;
  } kCases[] = {
      {4, "ab", "ab"},
      {4, "abcd", "abcd"},
      {4, "abcdef", "abcd"},    // a full queue drops the new keys
      {4, "abcdefE", "E"},      // Esc goes in however full, alone
      {4, "abEcd", "Ecd"},      // keys after Esc queue behind it
      {4, "abEcdefg", "Ecde"},  // ... up to the capacity
      {4, "EaE", "E"},
      {4, "E", "E"},
      {0, "aE", "E"},
  };
  for (const auto& c : kCases) EXPECT_EQ(delivered(c.capacity, c.typed), c.delivered) << c.typed;
}

TEST(KeyQueue, AFloodThenEscLeavesEscNext) {
  KeyQueue queue;
  for (int i = 0; i < 560; ++i) queue.push({std::string(1, static_cast<char>('a' + i % 26))});
  EXPECT_EQ(queue.size(), KeyQueue::kCapacity);
  EXPECT_FALSE(queue.escNext());
  EXPECT_TRUE(queue.push({"\x1b"}));
  EXPECT_TRUE(queue.escNext());
  EXPECT_EQ(queue.size(), 1u);
}

TEST(KeyQueue, ATrapPollTakesTheFirstWantedKeyAndLeavesTheRestInOrder) {
  KeyQueue queue;
  for (const char* key : {"a", "\0;", "b", "\0;"}) queue.push({std::string(key, key[0] ? 1 : 2)});
  const auto wanted = [](const KeyEvent& event) { return event.key.size() == 2; };
  ASSERT_TRUE(queue.takeFirst(wanted));
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.takeFirst()->key, "a");
  EXPECT_EQ(queue.takeFirst()->key, "b");
  EXPECT_FALSE(queue.takeFirst([](const KeyEvent&) { return false; }));
  EXPECT_EQ(queue.size(), 1u);
}

}  // namespace
}  // namespace noctavel
