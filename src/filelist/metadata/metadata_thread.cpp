/*
 * Passes the stop flag to the body by reference, so a later Stop() is seen there, and paces
 * publications by a steady clock.
 */
#include "filelist/metadata/metadata_thread.h"

namespace {

constexpr uint kWorkerStackSize = 4u << 20;

}  // namespace

TMetadataThread::TMetadataThread(TBody body) : body_(std::move(body)) { setStackSize(kWorkerStackSize); }

void TMetadataThread::run() { body_(stop_); }

bool TPublishPacer::Due(size_t item_index, bool every_item) {
  if (!every_item && item_index % 2 == 0) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_ <= kPublishInterval) return false;
  // The interval restarts only when a publication is granted.
  last_ = now;
  return true;
}
