#pragma once
// Short random file contents behind every kind of signature, rich in the bytes that decide
// between text and binary content, for comparing a route with the whole-text one.
#include <iterator>
#include <random>
#include <string>

inline std::string MixedFileBytes(std::mt19937& random) {
  using namespace std::string_literals;
  static const std::string signatures[] = {"",         "\xEF\xBB\xBF",     "\xFF\xFE",     "\xFE\xFF",
                                           "\xFF\xFE\0\0"s, "\0\0\xFE\xFF"s, "+/v8-",        "\x0E\xFE\xFF",
                                           "\x84\x31\x95\x33"};
  static const std::string pieces[] = {"a",      "b",    " ",    "\r",   "\n",   "\t",       "\x0B",
                                       "\x0C",   "\x15", "\x1A", "\x01", "\x1B", "\x80",     "\xC3\xA9",
                                       "\xFF",   "\0"s,  "\0"s,  "+AAA-", "+AOk-", "\xE2\x80\xA8"};
  std::string bytes = signatures[random() % std::size(signatures)];
  for (size_t n = random() % 16; n > 0; --n) bytes += pieces[random() % std::size(pieces)];
  return bytes;
}
