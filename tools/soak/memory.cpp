/*
 * Scans Linux's /proc/self/status for the VmHWM line; stol skips the blanks and stops before the
 * unit.
 */
#include "tools/soak/memory.h"

#include <fstream>
#include <string>

namespace playtree::tools {

long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace playtree::tools
