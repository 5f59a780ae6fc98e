/*
 * Set and Unset both record a variable's present state through Save before they change it, and the
 * destructor walks those records to restore the environment.
 */
#pragma once
// Environment variables set or removed for one test and put back as they were afterwards.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class TScopedEnvironment {
 public:
  TScopedEnvironment() = default;
  ~TScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  TScopedEnvironment(const TScopedEnvironment&) = delete;
  TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

  void Set(const std::string& name, const std::string& value) {
    Save(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Save(name);
    unsetenv(name.c_str());
  }

 private:
  void Save(const std::string& name) {
    // Only the first call for a name records it: after Set("X", "1") and Set("X", "2") the saved
    // value is still the one from before both.
    if (saved_.contains(name)) return;
    const char* value = std::getenv(name.c_str());
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }

  // nullopt marks a variable that did not exist, which the destructor removes instead of leaving
  // it set but empty.
  std::map<std::string, std::optional<std::string>> saved_;
};
