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
    // One past the end appends. A farther position would have nowhere to go; the value still lands
    // at its own position, the positions before it holding 0 as fresh story flags do.
    while (count() < position - 1) items_.emplace_back(0);
    items_.push_back(std::move(value));
}

}  // namespace vy
