#pragma once

// Runs the built program as a child process, the way a user would, and gives back its exit
// status and console bytes; plus the small file helpers the command-line tests share.

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace cnut::testing {

enum class Console { Captured, BrokenPipe, Full };

struct Launch {
  std::vector<std::string> args;
  // What the program sees as argv[0]; the binary's own path when unset.
  std::optional<std::string> argv0;
  // Starts the program with an empty argument list (argc 0).
  bool noArguments = false;
  std::string program = CNUT2NUT_BINARY;
  std::string workDir;
  // A sanitizer's report gets its own exit status, so it cannot pass for the program's
  // refusal of an input, whose status is also 1.
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "ASAN_OPTIONS=exitcode=86",
                                          "UBSAN_OPTIONS=exitcode=86"};
  // A program still running then is killed, so a hang fails the test instead of the suite.
  std::chrono::seconds deadline{10};
  mode_t umask = 022;
  rlim_t fileSizeLimit = RLIM_INFINITY;
  // Runs as "nobody" when the tests run as root, so permission bits are enforced.
  bool unprivileged = false;
  Console console = Console::Captured;
  // Signals the program starts with ignored, as under nohup; the others take their default
  // action, whatever this process does with them.
  std::vector<int> ignoredSignals;
  // Called about every millisecond while the program runs, until it returns true.
  std::function<bool(pid_t)> whileRunning;
};

struct Finished {
  bool timedOut = false;
  bool exited = false;
  int status = -1;
  int signal = 0;
  long maxResidentKiB = 0;
  std::string out;
  std::string err;
};

constexpr uid_t kNobody = 65534;

inline Finished run(const Launch& launch) {
  std::vector<std::string> argvText;
  if (!launch.noArguments) {
    argvText.push_back(launch.argv0.value_or(launch.program));
    argvText.insert(argvText.end(), launch.args.begin(), launch.args.end());
  }
  std::vector<char*> argv;
  for (auto& arg : argvText) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText = launch.environment;
  std::vector<char*> envp;
  for (auto& entry : envText) envp.push_back(entry.data());
  envp.push_back(nullptr);

  Finished result;
  int outPipe[2] = {-1, -1};
  int errPipe[2] = {-1, -1};
  // pipe and then close-on-exec, not pipe2, which macOS lacks: the tests fork only from the
  // thread that makes the pipes, so no child can inherit the ends in between.
  auto makePipe = [](int ends[2]) {
    return ::pipe(ends) == 0 && ::fcntl(ends[0], F_SETFD, FD_CLOEXEC) == 0 &&
           ::fcntl(ends[1], F_SETFD, FD_CLOEXEC) == 0;
  };
  if (!makePipe(outPipe) || !makePipe(errPipe)) {
    ADD_FAILURE() << "pipe failed";
    return result;
  }
  int stdoutFd = outPipe[1];
  int fullFd = -1;
  if (launch.console == Console::BrokenPipe) {
    // Closed before the fork, so even the first write of the child finds no reader.
    ::close(outPipe[0]);
    outPipe[0] = -1;
  } else if (launch.console == Console::Full) {
    fullFd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    stdoutFd = fullFd;
  }
  const int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const bool dropPrivileges = launch.unprivileged && ::geteuid() == 0;

  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    ::dup2(nullFd, 0);
    ::dup2(stdoutFd, 1);
    ::dup2(errPipe[1], 2);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGHUP, SIGINT, SIGTERM}) {
      ::sigaction(signal, &standard, nullptr);
    }
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    for (const int signal : launch.ignoredSignals) ::sigaction(signal, &ignored, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!launch.workDir.empty() && ::chdir(launch.workDir.c_str()) != 0) ::_exit(126);
    ::umask(launch.umask);
    const struct rlimit limit = {launch.fileSizeLimit, launch.fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    if (dropPrivileges &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(126);
    }
    ::execve(launch.program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (nullFd >= 0) ::close(nullFd);
  if (fullFd >= 0) ::close(fullFd);
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return result;
  }

  const auto deadline = std::chrono::steady_clock::now() + launch.deadline;
  std::string* sinks[2] = {&result.out, &result.err};
  int fds[2] = {outPipe[0], errPipe[0]};
  bool watching = static_cast<bool>(launch.whileRunning);
  while (fds[0] >= 0 || fds[1] >= 0) {
    if (watching) watching = !launch.whileRunning(pid);
    pollfd polled[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      ::kill(pid, SIGKILL);
      break;
    }
    const int ready = ::poll(polled, 2, watching ? 1 : static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) break;
    for (int k = 0; k < 2; ++k) {
      if (fds[k] < 0 || polled[k].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(fds[k], buffer, sizeof buffer);
      if (got > 0) {
        sinks[k]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[k]);
        fds[k] = -1;
      }
    }
  }
  for (int fd : fds) {
    if (fd >= 0) ::close(fd);
  }
  int status = 0;
  struct rusage usage {};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.exited = true;
    result.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  result.maxResidentKiB = usage.ru_maxrss;
  return result;
}

// Exit status and console bytes at once, so a failure shows the whole picture.
inline ::testing::AssertionResult ranWith(const Finished& r, int status, std::string_view out) {
  if (!r.timedOut && r.exited && r.status == status && r.out == out && r.err.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "timed out: " << r.timedOut << ", exited: " << r.exited << ", status: " << r.status
         << " (want " << status << "), signal: " << r.signal << "\nstdout: \"" << r.out
         << "\" (want \"" << out << "\")\nstderr: \"" << r.err << "\"";
}

// The bytes a text of LF line ends is stored as.
inline std::string withCrLf(std::string_view text) {
  std::string stored;
  stored.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') stored += '\r';
    stored += c;
  }
  return stored;
}

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh directory, removed with everything in it at the end of the scope.
class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "cnut2nut-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace cnut::testing
