#pragma once

#include <string>
#include <string_view>

namespace kestan2 {

enum class Language { en, ja };

// "en" or "ja": the stored setting, and the folder of the lettered pictures.
inline std::string languageCode(Language language) {
    return language == Language::ja ? "ja" : "en";
}

// Every language but Japanese is served in English.
constexpr Language languageFromCode(std::string_view code) {
    return code == "ja" ? Language::ja : Language::en;
}

// One text in both languages.
struct Localised {
    std::string en;
    std::string ja;

    std::string in(Language language) const { return language == Language::ja ? ja : en; }
};

}  // namespace kestan2
