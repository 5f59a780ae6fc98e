#pragma once
// What the metadata workers ask of a file, one interface per kind, so that tests can put
// fakes in their place. An analyser reads regular files only and never raises: a file that
// is missing, unreadable, truncated or corrupt gives a record with zero or empty fields.
// Each worker makes its own analyser and calls it from its own thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filelist/rows/file_metadata.h"
#include "text/text_types.h"

class TTextStatsAnalyser {
 public:
  virtual ~TTextStatsAnalyser() = default;
  virtual TTextStatsRecord Analyse(const std::string& path) = 0;
};

class TImageAnalyser {
 public:
  virtual ~TImageAnalyser() = default;
  virtual TImageRecord Analyse(const std::string& path) = 0;
};

class TAudioAnalyser {
 public:
  virtual ~TAudioAnalyser() = default;
  // With tags the seven texts are read too; the worker always asks for them.
  virtual TAudioRecord Analyse(const std::string& path, bool read_tags) = 0;
};

class TVideoAnalyser {
 public:
  virtual ~TVideoAnalyser() = default;
  virtual TVideoRecord Analyse(const std::string& path) = 0;
};

class TCat57Analyser {
 public:
  virtual ~TCat57Analyser() = default;
  virtual TCat57Record Analyse(const std::string& path) = 0;
};

// Groups files of equal contents: the records come in the order of the paths.
class TPairAnalyser {
 public:
  virtual ~TPairAnalyser() = default;
  virtual std::vector<TPairRecord> Analyse(const TStringArray& paths) = 0;
};

// Property ids a file-property column can ask for.
constexpr int32_t kPropertyMimeType = 5003;
constexpr int32_t kPropertyOwner = 2001;
constexpr int32_t kPropertyGroup = 2002;
constexpr int32_t kPropertyPermissions = 7001;
constexpr int32_t kPropertyInode = 7002;
constexpr int32_t kPropertyLinkCount = 7003;
constexpr int32_t kPropertyStatusChanged = 7004;
constexpr int32_t kPropertyLinkTarget = 7005;

class TFilePropertyReader {
 public:
  virtual ~TFilePropertyReader() = default;
  // One property's text; empty when it cannot be read.
  virtual std::string GetFileProperty(const std::string& path, int32_t property_id) = 0;
};

class TFolderInfoAnalyser {
 public:
  virtual ~TFolderInfoAnalyser() = default;
  virtual TFolderInfoRecord Analyse(const std::string& path) = 0;
};

// Makes a fresh analyser of every kind; the workers call it once per run.
class TMetadataAnalyserFactory {
 public:
  virtual ~TMetadataAnalyserFactory() = default;
  virtual std::unique_ptr<TTextStatsAnalyser> TextStats() const = 0;
  virtual std::unique_ptr<TImageAnalyser> Image() const = 0;
  virtual std::unique_ptr<TAudioAnalyser> Audio() const = 0;
  virtual std::unique_ptr<TVideoAnalyser> Video() const = 0;
  virtual std::unique_ptr<TCat57Analyser> Cat57() const = 0;
  virtual std::unique_ptr<TPairAnalyser> Pair() const = 0;
  virtual std::unique_ptr<TFilePropertyReader> FileProperties() const = 0;
  virtual std::unique_ptr<TFolderInfoAnalyser> FolderInfo() const = 0;
};
