#pragma once
// A disk that fills up: while one of these lives, no write of this process takes a file past
// `bytes` (the write fails with EFBIG, as a full disk fails with ENOSPC).

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace vc::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write's failure is the signal's only effect
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

}  // namespace vc::test
