# Included into SDL's own build by web/build-libraries: SDL without the YUV formats and the
# run-length encoding of colour-keyed surfaces, which the game never asks for (its pictures are
# RGBA, its text blended), so neither the conversions nor the encoder are linked.
add_compile_definitions(SDL_HAVE_YUV=0 SDL_HAVE_RLE=0)
