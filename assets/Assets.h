// The image files of this folder, byte for byte, as Embed.cmake builds them into the program.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace assets {

extern const std::span<const std::uint8_t> Icon;

// In the order of the questions.
extern const std::array<std::span<const std::uint8_t>, 10> Pictures;

}  // namespace assets
