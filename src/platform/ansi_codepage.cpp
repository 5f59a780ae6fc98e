/*
 * Decides which Windows code page stands for the system's ANSI code page and converts texts
 * between it and UTF-8. AnsiCodePage asks three sources in turn: the stored setting, the
 * environment variable, then the locale name. The result is not cached, so each conversion repeats
 * the decision and follows a changed setting at once.
 */
#include "platform/ansi_codepage.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdlib>

#include "platform/single_byte_codepages.h"

namespace {

constexpr int kWesternEuropean = 1252;

// Holds 0 for "no choice made" or an offered code page; SetAnsiCodePage is the only writer and
// lets nothing else in. It is atomic so that one thread may set it while others convert.
std::atomic<int> g_chosen_code_page{0};

bool IsOfferedCodePage(int code_page) { return code_page >= 1250 && code_page <= 1253; }

constexpr std::array<std::string_view, 10> kCentralEuropean = {"cs", "hu", "pl", "sk", "sl",
                                                               "hr", "ro", "bs", "sq", "tk"};
constexpr std::array<std::string_view, 12> kCyrillic = {"ru", "uk", "be", "bg", "mk", "sr",
                                                        "kk", "ky", "tt", "mn", "ba", "tg"};

template <size_t N>
bool Contains(const std::array<std::string_view, N>& languages, std::string_view language) {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// "sr_RS.UTF-8@latin" -> language "sr", modifier "latin".
std::string_view LanguageOf(std::string_view locale_name) {
  // Without a separator the whole name is the language, so "C" stays "C" and ends up at 1252.
  return locale_name.substr(0, locale_name.find_first_of("_.@-"));
}

std::string_view ModifierOf(std::string_view locale_name) {
  const size_t at = locale_name.find('@');
  return at == std::string_view::npos ? std::string_view() : locale_name.substr(at + 1);
}

bool IsLatinScript(std::string_view locale_name) {
  return ModifierOf(locale_name) == "latin" || locale_name.find("-Latn") != std::string_view::npos;
}

// 0 when the variable is unset or names no offered code page.
int CodePageFromEnvironment() {
  const char* value = std::getenv("TEXTCONV_ANSI_CODEPAGE");
  if (value == nullptr) return 0;
  const std::string_view text(value);
  int code_page = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code_page);
  // The whole value must be a number: "1251x" stops before the end and an empty value is a parse
  // error, and both count as unset.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return IsOfferedCodePage(code_page) ? code_page : 0;
}

std::string_view LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the next name is tried.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

TSingleByteCodePage TableOf(int code_page) {
  switch (code_page) {
    case 1250: return TSingleByteCodePage::Windows1250;
    case 1251: return TSingleByteCodePage::Windows1251;
    case 1253: return TSingleByteCodePage::Windows1253;
    default: return TSingleByteCodePage::Windows1252;
  }
}

}  // namespace

int AnsiCodePageForLocale(std::string_view locale_name) {
  const std::string_view language = LanguageOf(locale_name);
  if (language == "el") return 1253;
  // Must come before the list lookups, because "sr" is in the Cyrillic list: "sr_RS@latin" gives
  // 1250, plain "sr_RS" gives 1251. For "bs" the default is 1250, and only the modifier "cyrillic"
  // leads to 1251.
  if ((language == "sr" || language == "bs") && IsLatinScript(locale_name)) return 1250;
  if (language == "bs" && ModifierOf(locale_name) == "cyrillic") return 1251;
  if (Contains(kCentralEuropean, language)) return 1250;
  if (Contains(kCyrillic, language)) return 1251;
  return kWesternEuropean;
}

void SetAnsiCodePage(int code_page) {
  if (code_page == 0 || IsOfferedCodePage(code_page)) g_chosen_code_page.store(code_page);
}

int AnsiCodePage() {
  // Loads the value once, so the test and the returned value agree even if another thread changes
  // the setting in between.
  if (const int chosen = g_chosen_code_page.load(); chosen != 0) return chosen;
  if (const int from_environment = CodePageFromEnvironment(); from_environment != 0) return from_environment;
  return AnsiCodePageForLocale(LocaleFromEnvironment());
}

TSingleByteCodePage AnsiSingleByteCodePage() { return TableOf(AnsiCodePage()); }

std::string WinCPToUTF8(std::string_view bytes) { return SingleByteToUtf8(AnsiSingleByteCodePage(), bytes); }

std::string UTF8ToWinCP(std::string_view text) { return Utf8ToSingleByte(AnsiSingleByteCodePage(), text); }
