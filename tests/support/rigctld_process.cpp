/*
 * Runs rigctld as a child process on a loopback port picked at construction, and reads back what
 * it received. start() spawns it with standard error appended to a trace file, then probes the
 * port until a connection succeeds; commands() and waitForCommand() find the received commands by
 * rereading that file. pid_ is 0 while no child is held, and frozen_ marks a stopped child, which
 * stop() has to wake before it can end it.
 */
#include "support/rigctld_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace vc::test {
namespace {

sockaddr_in localAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = localAddress(port);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// Starts the program; its standard error is appended to `errorFile` when one is named.
pid_t spawn(std::vector<std::string> arguments, const std::string& errorFile = {}) {
  // The pointers lead into `arguments`, this function's own copy, which outlives the spawn call;
  // argv has to end in a null pointer.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!errorFile.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : pid;
}

}  // namespace

// Binding to port 0 lets the system pick a free port, getsockname() reads it back, and closing the
// socket leaves it for rigctld to take.
int freeLocalPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = localAddress(0);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

RigctldProcess::RigctldProcess()
    : port_(freeLocalPort()),
      traceFile_((std::filesystem::temp_directory_path() / ("vc-rigctld-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(port_) + ".trace"))
                     .string()) {
  // The trace is opened for appending, so a leftover file of the same name would mix old commands
  // in.
  std::filesystem::remove(traceFile_);
}

RigctldProcess::~RigctldProcess() {
  stop();
  std::filesystem::remove(traceFile_);
}

bool RigctldProcess::start() {
  pid_ = spawn({"rigctld", "-m", "1", "-T", "127.0.0.1", "-t", std::to_string(port_), "-vvvvv"}, traceFile_);
  if (pid_ == 0) return false;
  // 100 tries 50 ms apart give about five seconds. pid_ stays set when they run out, so stop()
  // still ends the child.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (accepts(port_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void RigctldProcess::stop() {
  if (pid_ == 0) return;
  // A stopped process acts on SIGTERM only once it is continued, so without this waitpid() would
  // block.
  thaw();
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
  pid_ = 0;
}

void RigctldProcess::freeze() {
  if (pid_ == 0 || frozen_) return;
  ::kill(pid_, SIGSTOP);
  // The signal stops the process a moment later, and on a busy machine it may answer a command
  // or two before; a radio that hangs answers nothing from the moment the test says so.
  int status = 0;
  ::waitpid(pid_, &status, WUNTRACED);
  frozen_ = true;
}

void RigctldProcess::thaw() {
  if (!frozen_) return;
  ::kill(pid_, SIGCONT);
  frozen_ = false;
}

std::string RigctldProcess::trace() const {
  std::ifstream file(traceFile_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> RigctldProcess::commands() const {
  std::vector<std::string> lines;
  std::istringstream text(trace());
  for (std::string line; std::getline(text, line);)
    if (line.rfind("rigctl(d): ", 0) == 0) lines.push_back(line);
  return lines;
}

// The whole line has to match, and one traced earlier, even before a restart, counts at once. The
// trace is read before the time is checked, so a limit of 0 still looks once.
bool RigctldProcess::waitForCommand(const std::string& line, int limitMs) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  for (;;) {
    const std::vector<std::string> lines = commands();
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool RigctldProcess::rigctl(const std::string& arguments) const {
  std::vector<std::string> argv{"rigctl", "-m", "2", "-r", address()};
  std::istringstream words(arguments);
  // Splits at whitespace, with no quoting: "F 14025000" adds two arguments.
  for (std::string word; words >> word;) argv.push_back(word);
  const pid_t pid = spawn(argv);
  if (pid == 0) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vc::test
