#pragma once
// A 1-based ordered list of values, with the game's own operations. Reading an item past the end
// gives an empty text instead of reading past the list.
#include <string>
#include <vector>

#include "state/Value.h"

namespace vy {

class List {
public:
    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool has(int position) const { return position >= 1 && position <= count(); }

    // Item at a 1-based position; an empty text when there is none.
    const Value& item(int position) const;
    std::string text(int position) const { return item(position).text(); }

    void append(Value value) { items_.push_back(std::move(value)); }
    void clear() { items_.clear(); }
    // Puts value at position, keeping the order of the others; a position one past the end appends,
    // a farther one first fills the positions between with the number 0. A position below 1 does
    // nothing.
    void replaceItem(int position, Value value);

    const std::vector<Value>& items() const { return items_; }

private:
    std::vector<Value> items_;
};

}  // namespace vy
