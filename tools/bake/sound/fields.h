#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestan2::bake::sound {

using Json = nlohmann::json;

// Reads the fields of one object of a recipe, and refuses those that nobody asked for: a misspelt field
// would otherwise change a sound without a word.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {}

    // Null when the field is absent.
    const Json* find(const char* name) {
        known_.emplace_back(name);
        const auto found = object_.find(name);
        return found == object_.end() ? nullptr : &*found;
    }

    // Leaves `value` alone when the field is absent.
    template <typename Value>
    Fields& operator()(const char* name, Value& value) {
        if (const Json* field = find(name)) field->get_to(value);
        return *this;
    }

    void done() const {
        for (const auto& field : object_.items()) {
            if (std::ranges::find(known_, field.key()) == known_.end()) {
                throw std::runtime_error("unknown field \"" + field.key() + "\"");
            }
        }
    }

private:
    const Json& object_;
    std::vector<std::string> known_{"about"};
};

}  // namespace kestan2::bake::sound
