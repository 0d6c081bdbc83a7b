#pragma once
// A virtual X display (Xvfb) of this process's own, so that window tests and benchmarks open
// real windows on any machine, with or without a desktop, and never on the developer's screen.
#include <string>

namespace playtree::testing {

class VirtualDisplay {
 public:
  // Started on first use, on a display number the server picks itself, and ended at exit. Sets
  // DISPLAY (and SDL's video driver to X11) for this process and the programs it starts.
  static const VirtualDisplay& shared();
  bool ready() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }  // why it could not start
  const std::string& name() const { return name_; }        // such as ":3"
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  VirtualDisplay();
  int pid_ = -1;
  std::string name_, problem_;
};

}  // namespace playtree::testing
