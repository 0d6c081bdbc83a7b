/* FreeType's options for the web edition (freetype.cmake names this file): its
 * defaults, less what the bundled faces never need. They are static TrueType and CFF faces, so no
 * variations; the game reads them from plain files, so no gzip or LZW streams; they carry no SVG
 * glyphs and no BDF properties; each has a Unicode cmap, so no charmap is ever made up from glyph
 * names through the Adobe Glyph List. */
#include <freetype/config/ftoption.h>

#undef FT_CONFIG_OPTION_USE_ZLIB
#undef FT_CONFIG_OPTION_USE_LZW
#undef FT_CONFIG_OPTION_SVG
#undef TT_CONFIG_OPTION_GX_VAR_SUPPORT
#undef TT_CONFIG_OPTION_BDF
#undef FT_CONFIG_OPTION_ADOBE_GLYPH_LIST
