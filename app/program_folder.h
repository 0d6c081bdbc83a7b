#pragma once
#include <filesystem>

namespace playtree::app {

// The folder the running program's file is in; empty where the system does not tell.
std::filesystem::path programFolder();

}  // namespace playtree::app
