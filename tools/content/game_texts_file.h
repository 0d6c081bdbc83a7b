// The game's own texts as the pack carries them, for what cannot read the C++ table (the web page,
// the tool that cuts its fonts): `{"languages": [{"code": "en", "rightToLeft": false,
// "digits": "0123456789", "texts": {"<key>": "<text, {n} and all>", ...}}, ...]}`.
#pragma once

#include <string>

namespace playtree::content {

std::string gameTextsText();

}  // namespace playtree::content
