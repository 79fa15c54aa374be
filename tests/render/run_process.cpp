// SPDX-License-Identifier: MIT
#include "run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

// Starts a program with posix_spawn, its standard output and error going to files, and returns its
// exit code with the contents of both. The files are read only after the child has ended. As they
// are not pipes, a child that writes a lot cannot block while this process waits for it.
extern char** environ;

namespace grafolin {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

namespace {

// Without "=" the whole string is the name, so "LANG" and "LANG=C" compare equal and a bare name
// finds the variable it removes.
std::string_view Name(std::string_view variable) {
  return variable.substr(0, variable.find('='));
}

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const bool changed = std::any_of(changes.begin(), changes.end(), [&](const std::string& c) {
      return Name(c) == Name(*variable);
    });
    // A variable that gets a new value is dropped here too, so that it does not appear twice.
    if (!changed) environment.emplace_back(*variable);
  }
  for (const std::string& change : changes)
    if (change.find('=') != std::string::npos) environment.push_back(change);
  return environment;
}

}  // namespace

ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch,
                      const std::vector<std::string>& environmentChanges) {
  const std::string outputPath = (scratch / "process.out").string();
  const std::string errorsPath = (scratch / "process.err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // O_TRUNC drops what an earlier run left in the same scratch directory.
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);

  // argv and envp hold bare pointers, so the strings behind them must stay unchanged until
  // posix_spawn returns.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment = ChangedEnvironment(environmentChanges);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  pid_t pid;
  const int failure =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("cannot start " + program);
  int status = 0;
  // A signal caught here can interrupt the wait, which is then taken up again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return {exitCode, ReadFile(outputPath), ReadFile(errorsPath)};
}

}  // namespace grafolin
