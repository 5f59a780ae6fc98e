#pragma once
// Whole texts are large strings written once from start to end. These helpers write them in
// place without zeroing the bytes first, and put a new large buffer on transparent huge
// pages, so that a fresh buffer costs a few page faults rather than one every 4 KiB.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

// Advises the kernel to back the whole 2 MiB pages inside [data, data + size) with huge
// pages. Does nothing for buffers too small to hold one; failures are ignored (advice only).
void AdviseHugePages(void* data, size_t size);

// Grows `out` by up to `count` characters that fill(Char* end) writes behind its old contents;
// fill gives how many it wrote (at most `count`), and `out` ends at the last of them. When
// fill throws, `out` keeps its old contents and the exception goes on to the caller.
template <class Char, class Fill>
void AppendFilled(std::basic_string<Char>& out, size_t count, Fill fill) {
  const size_t old_size = out.size();
  const bool new_buffer = old_size + count > out.capacity();
  std::exception_ptr failure;
  // The operation of resize_and_overwrite must not throw.
  out.resize_and_overwrite(old_size + count, [&](Char* data, size_t) noexcept {
    if (new_buffer) AdviseHugePages(data + old_size, count * sizeof(Char));
    try {
      return old_size + fill(data + old_size);
    } catch (...) {
      failure = std::current_exception();
      return old_size;
    }
  });
  if (failure) std::rethrow_exception(failure);
}

// Replaces the contents of `out` by what fill writes, as AppendFilled does; the buffer of
// `out` is reused when it is large enough.
template <class Char, class Fill>
void FillString(std::basic_string<Char>& out, size_t count, Fill fill) {
  out.clear();
  AppendFilled(out, count, fill);
}

// Makes room for `capacity` characters before a string is built by appending; new room is
// advised onto huge pages like a filled buffer.
template <class Char>
void ReserveFresh(std::basic_string<Char>& out, size_t capacity) {
  if (capacity <= out.capacity()) return;
  out.reserve(capacity);
  AdviseHugePages(out.data() + out.size(), (out.capacity() - out.size()) * sizeof(Char));
}

// out += bytes, filled as AppendFilled does; bytes must not lie in `out`.
inline void AppendBytes(std::string& out, std::string_view bytes) {
  AppendFilled(out, bytes.size(), [&](char* data) { return bytes.copy(data, bytes.size()); });
}

// out := bytes, in the buffer of `out` when it is large enough; bytes must not lie in `out`.
inline void AssignBytes(std::string& out, std::string_view bytes) {
  out.clear();
  AppendBytes(out, bytes);
}

