// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "folder_contents.h"
#include "platform/files/replacement_file.h"
#include "png_reading.h"
#include "read_only_folder.h"
#include "run_process.h"
#include "scratch_directory.h"
#include "write_targets.h"

namespace grafolin {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kGraph = {"2", "1", "-3", "3"};

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The renderer's output to a named file: a picture replaces the file there only once it is
// whole, so no failure, however far the writing got, costs the old file or leaves anything
// beside it. The pictures go to a folder of their own, apart from the renderer's captured
// output.
class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(folder_); }

  // Through the shell, which can set a limit for the renderer first.
  ProcessRun Render(const std::string& output, const std::string& shellPrefix = "") const {
    std::vector<std::string> arguments = {"-c", shellPrefix + "exec \"$0\" \"$@\"",
                                          GRAFOLIN_RENDER_PATH, "-o", output};
    arguments.insert(arguments.end(), kGraph.begin(), kGraph.end());
    return RunProcess("/bin/sh", arguments, dir_.Path());
  }

  ScratchDirectory dir_;
  const fs::path folder_ = dir_.Path() / "pictures";
};

TEST_F(OutputFileTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  enum class Obstacle { kFullDisk, kDirectory, kReadOnlyFolder };
  const struct {
    const char* name;
    Obstacle obstacle;
    const char* reason;
  } cases[] = {
      // A limit of 1024 bytes a file (ulimit -f 2, in 512-byte blocks), which the 2.4 kB
      // picture runs into midway, as into a full disk or a quota.
      {"a full disk", Obstacle::kFullDisk, "File too large"},
      {"a directory in the file's place", Obstacle::kDirectory, "Is a directory"},
      // Last, as it is skipped where root can make no read-only mount.
      {"a read-only folder", Obstacle::kReadOnlyFolder, "Read-only file system"},
  };
  const std::string target = (folder_ / "graph.png").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(target);
    if (c.obstacle == Obstacle::kDirectory) {
      fs::create_directory(target);
      WriteFile(fs::path(target) / "inside.txt", "kept");
    } else {
      WriteFile(target, "the picture saved before");
    }
    const auto before = FolderContents(folder_);

    ProcessRun run;
    if (c.obstacle == Obstacle::kReadOnlyFolder) {
      const ReadOnlyFolder readOnly(folder_);
      if (!readOnly.Failure().empty()) GTEST_SKIP() << readOnly.Failure();
      run = Render(target);
    } else {
      run = Render(target, c.obstacle == Obstacle::kFullDisk ? "ulimit -f 2 && " : "");
    }
    EXPECT_EQ(run.exitCode, 1);
    const std::string reason =
        geteuid() != 0 && c.obstacle == Obstacle::kReadOnlyFolder ? "Permission denied" : c.reason;
    EXPECT_EQ(run.errors, "grafolin-render: cannot write " + target + ": " + reason + "\n");
    EXPECT_EQ(FolderContents(folder_), before);
  }
}

// As an editor saves: the link stays as it was, and the file it leads to, through a relative
// link into another folder, gets the new picture.
TEST_F(OutputFileTest, AWriteThroughASymbolicLinkReplacesItsTarget) {
  fs::create_directory(folder_ / "kept");
  WriteFile(folder_ / "kept" / "graph.png", "the picture saved before");
  fs::create_symlink("kept/graph.png", folder_ / "link.png");

  const ProcessRun run = Render((folder_ / "link.png").string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(fs::is_symlink(folder_ / "link.png"));
  EXPECT_EQ(fs::read_symlink(folder_ / "link.png"), "kept/graph.png");
  EXPECT_TRUE(ReadPng(ReadFile(folder_ / "kept" / "graph.png")));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "kept"), fs::directory_iterator()), 1);
}

// A new file gets the mode any new file gets under the umask; a file replaced keeps its own,
// but for setuid and setgid, which a picture must not pass on.
TEST_F(OutputFileTest, TheFileHasTheModeANewOrTheReplacedFileWouldHave) {
  const struct {
    const char* name;
    bool replaces;
    fs::perms mode;
    fs::perms written;
  } cases[] = {
      {"new, under umask 027", false, fs::perms(0640), fs::perms(0640)},
      {"replacing a file of mode 0604", true, fs::perms(0604), fs::perms(0604)},
      {"replacing a setuid and setgid file", true, fs::perms(06755), fs::perms(0755)},
  };
  const mode_t umaskBefore = umask(027);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = folder_ / "graph.png";
    fs::remove(target);
    if (c.replaces) {
      WriteFile(target, "the picture saved before");
      fs::permissions(target, c.mode);
    }
    const ProcessRun run = Render(target.string());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(fs::status(target).permissions(), c.written);
  }
  umask(umaskBefore);
}

// As cp writes, or refuses as the kernel and cp would: each target's outcome and message, the
// old file untouched and nothing left beside it.
TEST_F(OutputFileTest, EachKindOfTargetIsWrittenAsCpWritesItOrRefused) {
  const struct {
    WriteTarget target;
    const char* name;
    const char* reason;  // nullptr where the picture is written
  } cases[] = {
      {WriteTarget::kOtherUsersLinkInStickyFolder, "another user's link in a sticky folder",
       "Permission denied"},
      {WriteTarget::kDanglingLink, "a dangling link", "not writing through dangling symlink"},
      {WriteTarget::kReadOnlyFile, "a read-only file", "Permission denied"},
      {WriteTarget::kFifoWithReader, "a FIFO with a reader", nullptr},
      {WriteTarget::kDirectory, "a folder", "Is a directory"},
      {WriteTarget::kFullFileSystem, "a full file system", "No space left on device"},
  };
  // The renderer's output, which an unprivileged user must be able to write too.
  for (const char* captured : {"process.out", "process.err"}) {
    WriteFile(dir_.Path() / captured, "");
    fs::permissions(dir_.Path() / captured, fs::perms(0666));
  }
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = folder_ / std::to_string(++number);
    fs::create_directory(folder);
    PreparedTarget target(c.target, folder, ".png");
    if (!target.Skipped().empty()) {
      std::cout << "skipped " << c.name << ": " << target.Skipped() << '\n';
      continue;
    }
    const auto before = FolderContents(folder);
    const std::string path = target.Path().string();
    const ProcessRun run = RunProcess(
        GRAFOLIN_RENDER_PATH, {"--format", "png", "-o", path, "2", "1", "-3", "3"}, dir_.Path());
    EXPECT_EQ(FolderContents(folder), before);
    if (c.reason) {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.errors, "grafolin-render: cannot write " + path + ": " + c.reason + "\n");
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.errors;
      EXPECT_TRUE(ReadPng(target.Received()));
    }
  }
}

// The names of the renderer's own descriptors are written into those, as the shell's >&N does:
// a pipe takes the picture, and a file opened for appending keeps what it held before it.
TEST_F(OutputFileTest, ItsOwnDescriptorsAreWrittenIntoAsTheyWereOpened) {
  const struct {
    const char* name;
    const char* output;
    const char* shell;  // where the descriptor goes
  } cases[] = {
      {"standard output into a pipe", "/dev/stdout", " | cat > sent.png"},
      {"standard output appended to a file", "/dev/stdout", " >> sent.png"},
      {"descriptor 3 appended to a file", "/dev/fd/3", " 3>> sent.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = c.shell[1] == '|' ? "" : "the log before\n";
    WriteFile(folder_ / "sent.png", before);
    const ProcessRun run = RunProcess(
        "/bin/sh",
        {"-c",
         std::string("cd \"$1\" && \"$0\" --format png -o ") + c.output + " 2 1 -3 3" + c.shell,
         GRAFOLIN_RENDER_PATH, folder_.string()},
        dir_.Path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string sent = ReadFile(folder_ / "sent.png");
    ASSERT_EQ(sent.substr(0, before.size()), before);
    EXPECT_TRUE(ReadPng(sent.substr(before.size())));
  }
}

// The renderer, ended by a signal while it writes a large picture, leaves the folder as it was:
// its new file has no name until it is whole.
TEST_F(OutputFileTest, ARendererEndedMidWriteLeavesNothing) {
  const fs::path big = folder_ / "big.ppm";
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string output = big.string();
    const char* argv[] = {GRAFOLIN_RENDER_PATH, "--scale", "3", "--size", "2000x2000", "-o",
                          output.c_str(),       "2",       "1", "-3",     "3",         nullptr};
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, GRAFOLIN_RENDER_PATH, nullptr, nullptr,
                          const_cast<char* const*>(argv), environ),
              0);
    // Mid-write: once it holds a file open in the folder.
    const fs::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
    const auto writing = [&] {
      std::error_code error;
      for (const auto& entry : fs::directory_iterator(descriptors, error)) {
        const fs::path file = fs::read_symlink(entry.path(), error);
        if (!error && file.string().rfind(folder_.string() + "/", 0) == 0) return true;
      }
      return false;
    };
    int status = 0;
    while (!writing() && waitpid(pid, &status, WNOHANG) == 0) {
    }
    kill(pid, signal);
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_TRUE(FolderContents(folder_).empty());
  }
}

// Where a file system has no unnamed files, the new file has a hidden name until it is whole:
// the signals that end a program without a word remove it first.
TEST(ReplacementFileTest, AHiddenNameGoesWithTheSignalThatEndsTheProgram) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    ScratchDirectory dir;
    const pid_t pid = fork();
    if (pid == 0) {
      auto made = ReplacementFile::MakeIn(dir.Path().string(), ReplacementFile::Naming::kHidden);
      if (made.index() != 0 || write(std::get<0>(made)->Descriptor(), "half", 4) != 4) _exit(2);
      raise(signal);
      _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_TRUE(FolderContents(dir.Path()).empty());
  }
}

// A device takes the picture as it is and stays a device: a file renamed over it would end it
// being one (for /dev/null, for everyone on the machine).
TEST_F(OutputFileTest, ADeviceIsWrittenIntoNotReplaced) {
  const fs::path null = folder_ / "null.png";
  if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "making a null device here needs root";
  if (!std::ofstream(null)) GTEST_SKIP() << "the temporary folder's file system allows no devices";
  const ProcessRun run = Render(null.string());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(fs::is_character_file(null));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Standard output onto a full device fails in each format: status 1 and the reason.
TEST_F(OutputFileTest, AFullStandardOutputIsAnError) {
  for (const char* format : {"png", "ppm", "svg"}) {
    SCOPED_TRACE(format);
    std::vector<std::string> arguments = {
        "-c", "exec \"$0\" \"$@\" > /dev/full", GRAFOLIN_RENDER_PATH, "--format", format, "-o",
        "-"};
    arguments.insert(arguments.end(), kGraph.begin(), kGraph.end());
    const ProcessRun run = RunProcess("/bin/sh", arguments, dir_.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors,
              "grafolin-render: cannot write to standard output: No space left on device\n");
  }
}

}  // namespace
}  // namespace grafolin
