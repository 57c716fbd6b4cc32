/*
 * Multiplies the resident page count, the second number in statm, by the page size.
 */
#include "soak/resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace cc {

long residentMb() {
  long totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace cc
