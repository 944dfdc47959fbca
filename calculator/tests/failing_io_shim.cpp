// Makes one save of the kept state fail, for the process tests: preloaded
// (LD_PRELOAD) into the calculator, it fails the first call of one kind that
// a save of a file in PENNARU_FAULT_DIR makes:
//
//   PENNARU_FAULT=write    write() to a file there, with ENOSPC (a full disk)
//   PENNARU_FAULT=fsync    fsync() of a file there (not of the folder), EIO
//   PENNARU_FAULT=rename   rename() onto a file there, EIO
//
// and lets every other call through. PENNARU_FAULT=full fails every write()
// to a file there with ENOSPC, not only the first, for as long as the file
// PENNARU_FAULT_FULL exists: a disk that is full until room is made, where
// no small file system can be mounted. A file's folder is found from its
// descriptor's link in /proc/self/fd (a file made with O_TMPFILE shows there
// as "FOLDER/#INODE (deleted)").
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool> failed{false};

// Whether this call is the one to fail: the fault asked for, none failed
// yet, and `path` in the fault's folder.
bool failNow(const char* kind, const char* path) {
  const char* fault = std::getenv("PENNARU_FAULT");
  const char* folder = std::getenv("PENNARU_FAULT_DIR");
  if (fault == nullptr || folder == nullptr) return false;
  const bool full = std::strcmp(fault, "full") == 0 && std::strcmp(kind, "write") == 0;
  if (!full && std::strcmp(fault, kind) != 0) return false;
  const std::size_t length = std::strlen(folder);
  if (std::strncmp(path, folder, length) != 0 || path[length] != '/') return false;
  if (full) {
    const char* marker = std::getenv("PENNARU_FAULT_FULL");
    return marker != nullptr && ::access(marker, F_OK) == 0;
  }
  bool expected = false;
  return failed.compare_exchange_strong(expected, true);
}

// The path of a regular file's descriptor, or "" for anything else.
void pathOf(int fd, char* path, std::size_t size) {
  path[0] = '\0';
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t got = ::readlink(link, path, size - 1);
  path[got > 0 ? got : 0] = '\0';
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd > 2) {
    char path[4096];
    pathOf(fd, path, sizeof path);
    if (failNow("write", path)) {
      errno = ENOSPC;
      return -1;
    }
  }
  return real(fd, buffer, count);
}

int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  char path[4096];
  pathOf(fd, path, sizeof path);
  if (failNow("fsync", path)) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = next<int (*)(const char*, const char*)>("rename");
  if (failNow("rename", to)) {
    errno = EIO;
    return -1;
  }
  return real(from, to);
}

}  // extern "C"
