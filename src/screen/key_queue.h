#pragma once
// The window's keyboard buffer: the key presses the program has not taken
// yet. It holds a bounded number of keys, as a PC keyboard buffer does: when
// it is full a new key is dropped, so keys typed far ahead of a busy program
// (each refused answer in a dialog pauses for seconds) cannot keep it busy
// long after the typing stopped. Esc clears what is queued before it, so it
// is the next key delivered and abandons the activity through its trap.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

#include "screen/backend.h"

namespace noctavel {

class KeyQueue {
public:
  // Room for the longest answer the program asks for (a 30-character star
  // name) with its Enter, typed ahead while a chart is still drawing; a
  // flood beyond that is dropped.
  static constexpr std::size_t kCapacity = 32;

  explicit KeyQueue(std::size_t capacity = kCapacity) : capacity_(capacity) {}

  // Adds a key press. Esc drops every key queued before it and is always
  // kept; any other key is dropped when the queue is full. Returns whether
  // the key was kept.
  bool push(const KeyEvent& event);
  // The first key, taken out of the queue.
  std::optional<KeyEvent> takeFirst();
  // The first key for which wanted is true, taken out; the others keep
  // their order.
  std::optional<KeyEvent> takeFirst(const std::function<bool(const KeyEvent&)>& wanted);

  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  // True when the next key delivered is Esc.
  bool escNext() const;

  static bool isEsc(const KeyEvent& event) { return event.key == "\x1b"; }

private:
  std::size_t capacity_;
  std::deque<KeyEvent> keys_;
};

}  // namespace noctavel
