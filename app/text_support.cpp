#include "app/text_support.h"

namespace playtree::app {

TextRasterizer makeTextRasterizer(Engine&) { return {}; }

}  // namespace playtree::app
