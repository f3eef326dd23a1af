// The six punching-pyramid picture files, read from the folder "BMP" beside the program.
#pragma once

#include <array>
#include <string_view>

namespace zarkelon {

inline constexpr std::string_view kPictureFolder = "BMP";

// In the order the pictures are read at start-up: for each position group the floor-slab
// picture (drawn at the left) and then the foundation-mat picture (drawn at the right).
inline constexpr std::array<std::string_view, 6> kPictureFileNames = {
    "floor,middle256.bmp", "mat,middle256.bmp",   "floor,edge256.bmp",
    "mat,edge256.bmp",     "floor,corner256.bmp", "mat,corner256.bmp",
};

}  // namespace zarkelon
