#pragma once
// The trace of a run: one JSON object a line, {"t": virtual ms, "event": name, ...fields}.
// Nothing is written unless a sink is set (the runner's --trace FILE).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vy::ui {

using TraceValue = std::variant<std::int64_t, double, bool, std::string>;
using TraceField = std::pair<std::string_view, TraceValue>;

class Trace {
public:
    void setSink(std::ostream* sink, std::function<std::int64_t()> clock) {
        sink_ = sink;
        clock_ = std::move(clock);
    }
    bool enabled() const { return sink_ != nullptr; }
    void event(std::string_view name, std::initializer_list<TraceField> fields = {});

private:
    std::ostream* sink_ = nullptr;
    std::function<std::int64_t()> clock_;
};

// JSON string literal with escapes, for the trace and the state dump.
std::string jsonQuote(std::string_view text);

}  // namespace vy::ui
