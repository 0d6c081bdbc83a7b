/*
 * Starts an Xvfb server as a child process when shared() is first called and points this process
 * at it. The constructor forks, then waits for the display number the server writes to a pipe, and
 * only then sets the environment, so shared() has to be called before SDL starts its video. A
 * failed step leaves its reason in the problem text, and the destructor ends and reaps a child
 * that was started.
 */
#include "tests/app/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace playtree::testing {
namespace {

constexpr int kStartTimeoutMs = 15000;

// The display number the server writes, newline-terminated; empty when none came in time.
std::string readDisplayNumber(int fd) {
  std::string text;
  pollfd p{fd, POLLIN, 0};
  while (text.find('\n') == std::string::npos && poll(&p, 1, kStartTimeoutMs) > 0) {
    char buffer[16];
    ssize_t n = read(fd, buffer, sizeof buffer);
    // End of file before a newline means that the server quit, so there is no need to wait for the
    // timeout.
    if (n <= 0) return {};
    text.append(buffer, static_cast<std::size_t>(n));
  }
  auto end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(0, end);
}

}  // namespace

const VirtualDisplay& VirtualDisplay::shared() {
  static VirtualDisplay display;
  return display;
}

VirtualDisplay::VirtualDisplay() {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    problem_ = "no pipe for Xvfb";
    return;
  }
  std::string fd = std::to_string(pipeFds[1]);
  const char* argv[] = {
      "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2048x2048x24", "-nolisten", "tcp", "-noreset", nullptr};
  pid_t pid = fork();
  if (pid == 0) {
    // The server ends with this process, even one that crashed or was killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Clears close-on-exec on the write end alone, so that the server inherits it through execvp.
    fcntl(pipeFds[1], F_SETFD, 0);
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvp("Xvfb", const_cast<char* const*>(argv));
    _exit(127);
  }
  // While this copy stayed open, the reader would never see end of file from a dead server.
  close(pipeFds[1]);
  if (pid < 0) {
    close(pipeFds[0]);
    problem_ = "Xvfb cannot be started";
    return;
  }
  // Stored before the wait, so that the destructor also ends a server that never reported a
  // display.
  pid_ = pid;
  std::string number = readDisplayNumber(pipeFds[0]);
  close(pipeFds[0]);
  if (number.empty()) {
    problem_ = "Xvfb opened no display (is the xvfb package installed?)";
    return;
  }
  name_ = ":" + number;
  setenv("DISPLAY", name_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace playtree::testing
