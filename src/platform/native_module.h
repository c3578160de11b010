#pragma once

#include <filesystem>
#include <memory>

#include "engine/native_module.h"
#include "engine/phone.h"

namespace kestan2 {

// Its download copies the baked gun images out of `resources`, and its pool plays through `audio`, which must
// outlive it. Its messages are in the device's language.
std::unique_ptr<NativeModule> openNativeModule(Audio& audio, std::filesystem::path resources,
                                               const Device& device);

}  // namespace kestan2
