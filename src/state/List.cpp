#include "state/List.h"

namespace vy {

const Value& List::item(int position) const {
    static const Value none{std::string()};
    return has(position) ? items_[static_cast<std::size_t>(position - 1)] : none;
}

void List::replaceItem(int position, Value value) {
    if (position < 1) return;
    if (has(position)) {
        items_[static_cast<std::size_t>(position - 1)] = std::move(value);
        return;
    }
    // Past the end: the game inserts after item position - 1, which for a position one past the end
    // is an append; a farther position has nowhere to go and is appended as well.
    items_.push_back(std::move(value));
}

}  // namespace vy
