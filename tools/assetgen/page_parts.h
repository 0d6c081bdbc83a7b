// The parts of a colouring page as a child sees them: each area the page's lines and ink enclose is
// one part, and each part holds a fingertip's square.
#pragma once

#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/label_map.h"
#include "tools/assetgen/segment.h"

namespace assetgen {

struct PageParts {
  // Part per pixel, largest first, ink pixels given to the part beside them (so no seam shows
  // under the ink's soft edge); -1 where the page shows nothing.
  LabelMap parts;
  // The same, but slivers too thin to be parts left as no part, so the lines go round them.
  LabelMap lines;
  int count = 0;
  std::vector<bool> ink;      // pixels drawn solid in the outline's colour
  std::vector<Rgba> colours;  // mean colour of each part in the picture (white for a hole)
};

// The picture's cover with every crack narrower than 2 * radius + 1 pixels closed (a grey
// closing of its alpha), so thin gaps between the art's shapes are drawn as part, not as lines.
Image closeCracks(const Image& shape, int radius);

// Inks the regions marked in `inkedRegion`, then splits every part into the pieces the ink leaves
// apart. A piece without a square of `minSquare` pixels joins the piece it shares most border
// with (the line between them goes), or, with no such neighbour, is inked too; a sliver no deeper
// than the lines' half width is left to the lines, which cover it.
PageParts pageParts(const Segmentation& seg,
                    const Image& picture,
                    const Image& shape,  // the picture's cover, cracks closed (see closeCracks)
                    const std::vector<bool>& inkedRegion,
                    int minSquare,
                    double lineHalfWidth);

}  // namespace assetgen
