/*
 * Checks the functions that take file paths apart, put them together and query folders, with "/"
 * as the delimiter. Most of them work on the text alone, so their tables use paths that need not
 * exist; the folder test creates a real temporary tree and removes it at the end. A recurring case
 * is a dot in a folder name, which must not be taken for the start of a file extension.
 */
#include "text/strings/file_paths.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

// ExtractFilePath keeps the closing "/", ExtractFileExt keeps the dot, and
// ExtractFileNameWithoutExt keeps the folder.
TEST(FilePaths, RunTimeLibraryRoutines) {
  struct Case {
    std::string path, name, folder, ext, without_ext;
  } cases[] = {
      {"/home/u/a.txt", "a.txt", "/home/u/", ".txt", "/home/u/a"},
      {"/home/u/.config/app/README", "README", "/home/u/.config/app/", "", "/home/u/.config/app/README"},
      {"a.tar.gz", "a.tar.gz", "", ".gz", "a.tar"},
      {"dir/", "", "dir/", "", "dir/"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(ExtractFileNameWithoutExt(c.path), c.without_ext) << c.path;
    EXPECT_EQ(ExtractFileDrive(c.path), "") << c.path;
  }
  // One delimiter is removed, not the whole run.
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/b//"), "/a/b/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
}

// Tab, line breaks, \x15 and \x1a still count as text; U+0000 and the escape character do not.
TEST(FilePaths, IsBinaryText) {
  EXPECT_FALSE(IsBinaryText("\t\n\v\f\r\x15\x1a text é"));
  EXPECT_FALSE(IsBinaryText(""));
  // The explicit length is needed, as a plain literal would end at the U+0000.
  EXPECT_TRUE(IsBinaryText(std::string("ab\0c", 4)));
  EXPECT_TRUE(IsBinaryText("a\x1b[0m"));
}

TEST(FilePaths, ExtensionTests) {
  EXPECT_TRUE(MatchesFileExt("README", ""));
  EXPECT_TRUE(MatchesFileExt("a.TXT", "txt"));
  EXPECT_TRUE(MatchesFileExt("a.txt", ".Txt"));
  EXPECT_FALSE(MatchesFileExt("a.txt", "tx"));
  EXPECT_FALSE(MatchesFileExt("/x.d/README", "d"));
  // FileNameWithoutExt drops the folder as well, unlike ExtractFileNameWithoutExt. A leading dot
  // starts an extension, so ".profile" has an empty name.
  struct Case {
    std::string path, without_ext, ext_no_dot;
  } cases[] = {
      {"/a/b.txt", "b", "txt"},     {"name.", "name", ""},    {".profile", "", "profile"},
      {"/a.d/file", "file", ""},    {"plain", "plain", ""},   {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNameWithoutExt(c.path), c.without_ext) << c.path;
    EXPECT_EQ(ExtractExtNoDot(c.path), c.ext_no_dot) << c.path;
  }
}

// Index 0 is the piece before the first "/", empty for an absolute path, and the last piece is
// never returned. Negative indexes count back from the last folder but do not reach piece 0:
// "a/b/f" gives "a" at 0 and nothing at -2. INT_MIN is worth a row because negating it overflows.
TEST(FilePaths, PathComponent) {
  struct Case {
    std::string path;
    int32_t index;
    std::string expected;
  } cases[] = {
      {"/a/b/f.txt", 0, ""},  {"/a/b/f.txt", 1, "a"},  {"/a/b/f.txt", 2, "b"},  {"/a/b/f.txt", 3, ""},
      {"/a/b/f.txt", -1, "b"}, {"/a/b/f.txt", -2, "a"}, {"/a/b/f.txt", -3, ""},
      {"/f.txt", 1, ""},      {"/f.txt", -1, ""},
      {"a/b/f", 0, "a"},      {"a/b/f", -2, ""},       {"/a/b/", -1, "a"},     // a trailing "/" is dropped first
      {"f", 0, ""},           {"/a/b/f", INT_MIN, ""}, {"/a/b/f", INT_MAX, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PathComponent(c.path, c.index), c.expected) << c.path << " " << c.index;
}

// The leading "/" is not counted: "/a/b/f.txt" has three delimiters and gives 2. Backslashes are
// ordinary characters.
TEST(FilePaths, CountPathDelimiters) {
  EXPECT_EQ(CountPathDelimiters("/a/b/f.txt"), 2);
  EXPECT_EQ(CountPathDelimiters("/f.txt"), 0);
  EXPECT_EQ(CountPathDelimiters("f.txt"), 0);
  EXPECT_EQ(CountPathDelimiters("a\\b\\c"), 0);
}

TEST(FilePaths, SplittingAndInsertingBeforeTheExtension) {
  struct Case {
    std::string path;
    bool ok;
    std::string folder, name, ext;
  } cases[] = {
      {"/out/report.txt", true, "/out", "report", "txt"},
      {"report.txt", false, "", "report", "txt"},
      {"/home/u/.config/app/README", false, "", "", ""},  // the dotted folder lends no extension
      {"/a.b/c.d", true, "/a.b", "c", "d"},
      {"", false, "", "", ""},
  };
  for (const Case& c : cases) {
    // The outputs start as "x" so that a failed split has to overwrite them as well. "report.txt"
    // returns false for want of a folder, yet still delivers its name and extension.
    std::string folder = "x", name = "x", ext = "x";
    EXPECT_EQ(SplitPathAtLast(c.path, folder, name, ext), c.ok) << c.path;
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(ext, c.ext) << c.path;
  }
  std::string name, ext;
  EXPECT_TRUE(SplitFileNameExt("/a/b.c.txt", name, ext));
  EXPECT_EQ(name, "/a/b.c");
  EXPECT_EQ(ext, "txt");
  // On failure the whole path becomes the name, so name and suffix can still be joined.
  EXPECT_FALSE(SplitFileNameExt("/a.d/b", name, ext));
  EXPECT_EQ(name, "/a.d/b");
  EXPECT_EQ(ext, "");
  EXPECT_EQ(InsertBeforeExt("/out/part.txt", "_2"), "/out/part_2.txt");
  EXPECT_EQ(InsertBeforeExt("/home/u/.config/app/README", "_2"), "/home/u/.config/app/README_2");
  EXPECT_NE(InsertBeforeExt("/o/README", "_1"), InsertBeforeExt("/o/README", "_2"));
}

TEST(FilePaths, FolderExists) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that overlap from sharing a folder.
  const fs::path root = fs::temp_directory_path() / ("file_paths_test_" + std::to_string(getpid()));
  fs::create_directories(root / "sub");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // checks.
  std::ofstream(root / "file.txt") << "x";
  EXPECT_TRUE(FolderExists((root / "sub").string()));
  EXPECT_TRUE(FolderExists((root / "sub").string() + "/"));
  EXPECT_TRUE(FolderExists("/"));
  EXPECT_FALSE(FolderExists((root / "file.txt").string()));
  EXPECT_FALSE(FolderExists((root / "missing").string()));
  // Expanded as a pattern, "s*" would match "sub".
  EXPECT_FALSE(FolderExists((root / "s*").string()));  // no patterns
  EXPECT_FALSE(FolderExists(""));
  // A C call would stop reading at the U+0000 and find the existing "sub".
  EXPECT_FALSE(FolderExists((root / "sub").string() + std::string("\0x", 2)));
  fs::remove_all(root);
}

// The folder is put in front of relative paths alone, then empty and "." pieces and a closing "/"
// are dropped. The result never becomes empty: "./" with no folder gives ".".
TEST(AbsolutePath, JoinedToTheFolderAndTidied) {
  struct Case {
    std::string path, folder, expected;
  } cases[] = {
      {"a.txt", "/w", "/w/a.txt"},
      {"sub/a.txt", "/w/", "/w/sub/a.txt"},
      {"/abs//b/./c/", "/w", "/abs/b/c"},
      {"./docs/./", "/w", "/w/docs"},
      {"../x", "/w/y", "/w/y/../x"},  // ".." kept: after a link it leads elsewhere
      {"", "/w", "/w"},
      {".", "/w", "/w"},
      {"/", "/w", "/"},
      {"//", "", "/"},
      {"a/b/", "", "a/b"},  // no working folder: stays relative
      {"./", "", "."},
      {"\xFF/\xFE", "/w", "/w/\xFF/\xFE"},  // bytes as they are
  };
  for (const Case& c : cases) EXPECT_EQ(AbsolutePath(c.path, c.folder), c.expected) << c.path << " in " << c.folder;
}

TEST(AbsolutePath, TheWorkingFolderIsTheProcesses) {
  EXPECT_EQ(WorkingFolder(), std::filesystem::current_path().string());
}
