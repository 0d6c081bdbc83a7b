/*
 * Picks the profile folder: an explicit --profile wins and is created along with its parents;
 * otherwise the caller's function decides, and a null one yields an empty choice.
 */
#include "session/profile_folder.h"

namespace playtree::app {

ProfileChoice chooseProfileFolder(const Options& options, DefaultProfileFolder defaultFolder) {
  ProfileChoice choice;
  if (!options.profile.empty()) {
    std::filesystem::path folder(options.profile);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec))
      choice.error = "the profile folder \"" + options.profile +
                     "\" cannot be made: " + (ec ? ec.message() : std::string("it is not a folder"));
    else choice.folder = folder;
    // A --profile that failed returns its error here and does not fall back on the default.
    return choice;
  }
  return defaultFolder ? defaultFolder() : choice;
}

}  // namespace playtree::app
