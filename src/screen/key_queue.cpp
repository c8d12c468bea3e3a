#include "screen/key_queue.h"

namespace noctavel {

bool KeyQueue::push(const KeyEvent& event) {
  if (isEsc(event)) {
    keys_.clear();
  } else if (keys_.size() >= capacity_) {
    return false;
  }
  keys_.push_back(event);
  return true;
}

std::optional<KeyEvent> KeyQueue::takeFirst() {
  if (keys_.empty()) return std::nullopt;
  KeyEvent event = std::move(keys_.front());
  keys_.pop_front();
  return event;
}

std::optional<KeyEvent> KeyQueue::takeFirst(const std::function<bool(const KeyEvent&)>& wanted) {
  for (auto it = keys_.begin(); it != keys_.end(); ++it) {
    if (wanted(*it)) {
      KeyEvent event = std::move(*it);
      keys_.erase(it);
      return event;
    }
  }
  return std::nullopt;
}

bool KeyQueue::escNext() const { return !keys_.empty() && isEsc(keys_.front()); }

}  // namespace noctavel
