#pragma once
// The 32-bit MurmurHash2 over the bytes of a string, with the program's fixed seed.
#include <cstdint>
#include <string_view>

inline constexpr uint32_t MurmurHash2Seed = 0x9747B28Cu;

uint32_t MurmurHash2(std::string_view key);
