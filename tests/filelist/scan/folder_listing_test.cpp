/*
 * Checks how a folder is listed, which names count as files or folders to walk, and how entries
 * and subfolders are reached from a listing. A listing starts at a path with Open, and OpenFolder
 * leads from it to the next level, which gives a chain of listings. Names are sorted and carry a
 * kind, and ReadEntry turns a listed name into full file data. Links are the main concern: one to
 * a file counts as a file, one to a folder is not walked. The trees are real, and FolderTree fills
 * each file with its own relative path, which is where the expected sizes come from.
 */
#include "filelist/scan/folder_listing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "filelist/folder_tree.h"

namespace {

std::vector<std::string> NamesOf(const TFolderListing& listing) {
  std::vector<std::string> names;
  for (const TListedName& item : listing.Names()) names.push_back(item.Name);
  return names;
}

// Throws for a name that is not listed, so the test fails with that name in its message instead of
// going on with a wrong item.
const TListedName& Listed(const TFolderListing& listing, const std::string& name) {
  for (const TListedName& item : listing.Names()) {
    if (item.Name == name) return item;
  }
  throw std::runtime_error("not listed: " + name);
}

TFileEntryKind KindOfName(const TFolderListing& listing, const std::string& name) {
  return Listed(listing, name).Kind;
}

// The iterator's own descriptor is part of the count. Callers compare two counts, so it cancels
// out. Needs the proc file system of Linux.
size_t OpenDescriptorCount() {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

}  // namespace

TEST(FolderListing, NamesComeSortedByTheirBytesWithoutDotEntries) {
  // Upper case before lower, bytes above 0x7F (UTF-8 or not) after ASCII.
  FolderTree tree{"b", "B", "a", "_", "\xC3\xA9", "\xFF" "x", ".hidden", "a.txt", "a b/"};
  auto listing = TFolderListing::Open(tree.Root());
  ASSERT_TRUE(listing);
  // In bytes, "." is 0x2E, "B" 0x42, "_" 0x5F and "a" 0x61. "a b" comes before "a.txt" because a
  // blank is 0x20. Only the entries "." and ".." are dropped; the hidden name stays.
  EXPECT_EQ(NamesOf(*listing), (std::vector<std::string>{".hidden", "B", "_", "a", "a b", "a.txt", "b",
                                                          "\xC3\xA9", "\xFF" "x"}));
}

TEST(FolderListing, OnlyFilesLinksToFilesAndRealFoldersAreWalked) {
  FolderTree tree{"file", "folder/", "folder/inner"};
  tree.Link("file", "to_file");
  tree.Link("folder", "to_folder");
  // Leads back to the folder's parent. As kind Other it is not walked, which keeps a walk from
  // going round in circles.
  tree.Link("..", "loop");
  tree.Link("missing", "dangling");
  tree.Link("/dev/null", "to_device");
  // Chains of links are followed to their end: this one ends at a device and is Other, the one
  // below ends at a regular file and is File.
  tree.Link("to_device", "link_to_link_to_device");
  tree.Link("to_file", "link_to_link_to_file");
  tree.Fifo("fifo");
  tree.Socket("socket");
  auto listing = TFolderListing::Open(tree.Root());
  ASSERT_TRUE(listing);
  const std::pair<std::string, TFileEntryKind> expected[] = {
      {"file", TFileEntryKind::File},        {"to_file", TFileEntryKind::File},
      {"link_to_link_to_file", TFileEntryKind::File},
      {"folder", TFileEntryKind::Folder},    {"to_folder", TFileEntryKind::Other},
      {"loop", TFileEntryKind::Other},       {"dangling", TFileEntryKind::Other},
      {"to_device", TFileEntryKind::Other},  {"link_to_link_to_device", TFileEntryKind::Other},
      {"fifo", TFileEntryKind::Other},       {"socket", TFileEntryKind::Other},
  };
  for (const auto& [name, kind] : expected) EXPECT_EQ(KindOfName(*listing, name), kind) << name;
}

TEST(FolderListing, ASubfolderIsNeverOpenedThroughALinkButANamedLinkIsFollowed) {
  FolderTree tree{"real/", "real/inner"};
  tree.Link("real", "linked");
  auto root = TFolderListing::Open(tree.Root());
  ASSERT_TRUE(root);
  auto real = root->OpenFolder("real");
  ASSERT_TRUE(real);
  EXPECT_EQ(NamesOf(*real), std::vector<std::string>{"inner"});
  EXPECT_FALSE(root->OpenFolder("linked"));
  EXPECT_FALSE(root->OpenFolder("missing"));
  // The same link that OpenFolder refused is accepted here, since the rule against links holds for
  // subfolders of a listing and not for the path a caller names.
  auto named = TFolderListing::Open(tree.Path("linked"));
  ASSERT_TRUE(named);
  EXPECT_EQ(NamesOf(*named), std::vector<std::string>{"inner"});
}

// Far down, a folder holds no handle and looks everything up by path, with the same results.
TEST(FolderListing, DeepFoldersLetGoOfTheirHandlesAndStillAnswer) {
  // Three levels past the limit, so the chain holds listings on both sides of it.
  constexpr int kLevels = TFolderListing::kMaxOpenDepth + 3;
  FolderTree tree{};
  std::string deepest;
  for (int level = 0; level < kLevels; ++level) {
    deepest += "d/";
    tree.Add({deepest});
  }
  tree.Add({deepest + "file", deepest + "sub/", deepest + "sub/inner"});
  // A relative target is resolved from the link's own folder, hence "file" without the path in
  // front.
  tree.Link("file", deepest + "to_file");
  tree.Link("sub", deepest + "to_sub");

  const size_t open_before = OpenDescriptorCount();
  // Keeps all listings alive until the count below. Listings that were already destroyed would
  // have closed their handles and prove nothing about the limit.
  std::vector<std::unique_ptr<TFolderListing>> chain;
  chain.push_back(TFolderListing::Open(tree.Root()));
  for (int level = 0; level < kLevels; ++level) {
    ASSERT_TRUE(chain.back()) << level;
    chain.push_back(chain.back()->OpenFolder("d"));
  }
  ASSERT_TRUE(chain.back());
  // kMaxOpenDepth + 4 listings are alive here, the root and one for each level, yet they may hold
  // no more than kMaxOpenDepth descriptors together.
  EXPECT_LE(OpenDescriptorCount() - open_before, size_t{TFolderListing::kMaxOpenDepth});

  const TFolderListing& listing = *chain.back();
  EXPECT_EQ(NamesOf(listing), (std::vector<std::string>{"file", "sub", "to_file", "to_sub"}));
  EXPECT_EQ(KindOfName(listing, "file"), TFileEntryKind::File);
  EXPECT_EQ(KindOfName(listing, "to_file"), TFileEntryKind::File);
  EXPECT_EQ(KindOfName(listing, "sub"), TFileEntryKind::Folder);
  EXPECT_EQ(KindOfName(listing, "to_sub"), TFileEntryKind::Other);
  TFileEntry entry;
  ASSERT_TRUE(listing.ReadEntry(Listed(listing, "to_file"), entry));
  EXPECT_EQ(entry.Name, "to_file");
  // The size of the target, whose content is its relative path. The link itself would have size 4,
  // the length of "file".
  EXPECT_EQ(entry.Size, static_cast<int64_t>((deepest + "file").size()));
  const auto sub = listing.OpenFolder("sub");
  ASSERT_TRUE(sub);
  EXPECT_EQ(NamesOf(*sub), std::vector<std::string>{"inner"});
  EXPECT_FALSE(listing.OpenFolder("to_sub"));
}

TEST(FolderListing, NoFolderThereGivesNothing) {
  FolderTree tree{"file"};
  EXPECT_FALSE(TFolderListing::Open(tree.Path("file")));
  EXPECT_FALSE(TFolderListing::Open(tree.Path("missing")));
  EXPECT_FALSE(TFolderListing::Open(""));
}

TEST(FolderListing, AnEntryReadsWithItsTargetsData) {
  FolderTree tree{"data.txt"};
  tree.Link("data.txt", "link");
  auto listing = TFolderListing::Open(tree.Root());
  TFileEntry entry;
  ASSERT_TRUE(listing->ReadEntry(Listed(*listing, "link"), entry));
  EXPECT_EQ(entry.Name, "link");
  EXPECT_EQ(entry.Size, 8);
  // Removed after the folder was listed.
  EXPECT_FALSE(listing->ReadEntry(TListedName{"gone", DT_REG}, entry));
}

// The listing reads the write permission from the mode where it can: for every mode, and
// through a link, it must say what the kernel says.
TEST(FolderListing, AnEntryIsReadOnlyExactlyWhenTheKernelRefusesToWriteIt) {
  FolderTree tree{"target"};
  const mode_t modes[] = {0644, 0444, 0200, 0000, 0604};
  std::vector<std::string> names = {"link"};
  for (const mode_t mode : modes) {
    // to_string writes the mode in decimal, so 0644 becomes "mode420". The names only need to
    // differ.
    const std::string name = "mode" + std::to_string(mode);
    WriteBytes(tree.Path(name), "x");
    ASSERT_EQ(chmod(tree.Path(name).c_str(), mode), 0);
    names.push_back(name);
  }
  ASSERT_EQ(chmod(tree.Path("target").c_str(), 0444), 0);
  std::filesystem::create_symlink(tree.Path("target"), tree.Path("link"));
  auto listing = TFolderListing::Open(tree.Root());
  ASSERT_TRUE(listing);
  for (const std::string& name : names) {
    TFileEntry entry;
    ASSERT_TRUE(listing->ReadEntry(Listed(*listing, name), entry)) << name;
    // The expected value is asked of the kernel for the effective user and not derived from the
    // mode, so the test also holds for root. faccessat follows the link, so "link" is judged by
    // its target's mode 0444.
    EXPECT_EQ(entry.ReadOnly, faccessat(AT_FDCWD, tree.Path(name).c_str(), W_OK, AT_EACCESS) != 0) << name;
  }
}
