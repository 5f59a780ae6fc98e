#pragma once
// Texts for the vector paths: one character put at every offset of a stretch of another, long
// enough to cross the 16- and 32-byte blocks the kernels take.
#include <string>
#include <vector>

// Backgrounds of one-, two- and three-byte characters.
inline const std::vector<std::string>& BlockEdgeBackgrounds() {
  static const std::vector<std::string> backgrounds = {"a", "\xC3\xA9", "\xE2\x82\xAC"};
  return backgrounds;
}

inline std::string CharacterAtOffset(const std::string& background, size_t offset, const std::string& special) {
  std::string text;
  for (size_t i = 0; i < offset; ++i) text += background;
  text += special;
  for (size_t i = 0; i < 20; ++i) text += background;
  return text;
}

constexpr size_t kLastBlockEdgeOffset = 40;

inline std::vector<std::string> CharacterAtEveryOffset(const std::vector<std::string>& specials) {
  std::vector<std::string> texts;
  for (const std::string& background : BlockEdgeBackgrounds())
    for (const std::string& special : specials)
      for (size_t offset = 0; offset <= kLastBlockEdgeOffset; ++offset)
        texts.push_back(CharacterAtOffset(background, offset, special));
  return texts;
}
