/*
 * Binds each metadata analyser interface to the implementation that reads real files. Callers see
 * the factory only through its abstract base, and each method hands out a newly made object that
 * the caller owns, so workers that ask separately never share one analyser.
 */
#include "filelist/metadata/file_analyser_factory.h"

#include "filelist/metadata/document_analyser.h"
#include "filelist/metadata/file_property_reader.h"
#include "filelist/metadata/folder_info_analyser.h"
#include "filelist/metadata/image_analyser.h"
#include "filelist/metadata/media_info_analyser.h"
#include "filelist/metadata/pair_analyser.h"
#include "filelist/metadata/text_stats_analyser.h"

namespace {

// Without fields and with const methods only, one instance can serve several threads at once.
class TFileAnalyserFactory : public TMetadataAnalyserFactory {
 public:
  std::unique_ptr<TTextStatsAnalyser> TextStats() const override { return std::make_unique<TFileTextStatsAnalyser>(); }
  std::unique_ptr<TImageAnalyser> Image() const override { return std::make_unique<TQtImageAnalyser>(); }
  std::unique_ptr<TAudioAnalyser> Audio() const override { return std::make_unique<TMediaInfoAudioAnalyser>(); }
  std::unique_ptr<TVideoAnalyser> Video() const override { return std::make_unique<TMediaInfoVideoAnalyser>(); }
  std::unique_ptr<TCat57Analyser> Cat57() const override { return std::make_unique<TDocumentAnalyser>(); }
  std::unique_ptr<TPairAnalyser> Pair() const override { return std::make_unique<TContentPairAnalyser>(); }
  std::unique_ptr<TFilePropertyReader> FileProperties() const override {
    return std::make_unique<TPosixFilePropertyReader>();
  }
  std::unique_ptr<TFolderInfoAnalyser> FolderInfo() const override {
    return std::make_unique<TStorageFolderInfoAnalyser>();
  }
};

}  // namespace

// The pointer to const still allows every call, and shared ownership keeps the factory alive until
// its last holder lets go.
std::shared_ptr<const TMetadataAnalyserFactory> MakeFileAnalyserFactory() {
  return std::make_shared<TFileAnalyserFactory>();
}
