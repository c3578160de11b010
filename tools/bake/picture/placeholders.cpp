#include "bake/picture/placeholders.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "bake/picture/xml.h"

namespace kestan2::bake {
namespace {

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Values& values) : rest_(text), values_(values) {}

    double result() {
        const double value = sum();
        if (!rest_.empty()) throw std::runtime_error(fmt::format("unexpected \"{}\"", rest_));
        return value;
    }

private:
    bool take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (!take('(')) return operand();
        const double value = sum();
        if (!take(')')) throw std::runtime_error("a bracket is not closed");
        return value;
    }

    double operand() {
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        std::size_t length = 0;
        while (length < rest_.size() && inWord(rest_[length])) ++length;
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);

        const auto named = values_.find(word);
        const std::string_view digits = named == values_.end() ? word : named->second;
        double value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        if (error == std::errc() && end == digits.end()) return value;
        throw std::runtime_error(fmt::format("\"{}\" has no value that can be used here", word));
    }

    std::string_view rest_;
    const Values& values_;
};

std::string evaluate(std::string_view placeholder, Values& values) {
    if (const std::size_t bar = placeholder.find('|'); bar != std::string_view::npos) {
        values.emplace(placeholder.substr(0, bar), placeholder.substr(bar + 1));
        placeholder = placeholder.substr(0, bar);
    }
    if (const auto named = values.find(placeholder); named != values.end()) {
        return xml::escaped(named->second);
    }
    try {
        return fmt::format("{:g}", Arithmetic(placeholder, values).result());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("in {{{{{}}}}}: {}", placeholder, error.what()));
    }
}

}  // namespace

std::string fillPlaceholders(std::string_view text, Values values) {
    std::string filled;
    for (std::size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string_view::npos) throw std::runtime_error("a placeholder is not closed");
        filled += text.substr(0, open);
        filled += evaluate(text.substr(open + 2, close - open - 2), values);
        text.remove_prefix(close + 2);
    }
    return filled += text;
}

}  // namespace kestan2::bake
