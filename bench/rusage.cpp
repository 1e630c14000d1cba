// Runs a command and prints what the kernel accounted to it alone: peak resident set size in
// KiB, minor and major page faults, user and system CPU time in microseconds. Small and
// linked statically, because a child's peak RSS includes that of the process it was forked
// from until it executes the command (a Python parent would add its own 14 MiB).
//
//   rusage [-o OUTPUT] COMMAND [ARG...]     (-o: the command's standard output to OUTPUT)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int first = 1;
  const char* output = nullptr;
  if (argc > 2 && std::strcmp(argv[1], "-o") == 0) {
    output = argv[2];
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: rusage [-o OUTPUT] COMMAND [ARG...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    if (output != nullptr) {
      const int fd = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, 1) < 0) _exit(127);
      close(fd);
    }
    execvp(argv[first], argv + first);
    std::perror(argv[first]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) {
    std::perror("wait4");
    return 2;
  }
  auto micros = [](const timeval& t) { return t.tv_sec * 1000000LL + t.tv_usec; };
  std::fprintf(stderr, "rusage %ld %ld %ld %lld %lld\n", usage.ru_maxrss, usage.ru_minflt,
               usage.ru_majflt, micros(usage.ru_utime), micros(usage.ru_stime));
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
