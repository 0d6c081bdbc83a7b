"""Pictures made smaller for the download without losing a pixel: the asset generator writes PNGs
quickly, unfiltered; here each row gets the PNG filter that suits it and the strongest deflate,
which makes them about 40% smaller. Results are kept in a cache by content, since a pack's
pictures seldom change between builds."""
import hashlib
import os
import struct
import zlib
from multiprocessing import Pool

import numpy as np

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BYTES_PER_PIXEL = {0: 1, 2: 3, 4: 2, 6: 4}  # 8-bit grey, RGB, grey+alpha, RGBA


def _chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def _filtered(rows, bpp):
    """Each row under the filter with the smallest sum of signed bytes, the usual heuristic."""
    x = rows.astype(np.int16)
    left = np.zeros_like(x)
    left[:, bpp:] = x[:, :-bpp]
    up = np.zeros_like(x)
    up[1:] = x[:-1]
    corner = np.zeros_like(x)
    corner[1:, bpp:] = x[:-1, :-bpp]
    p = left + up - corner
    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
    paeth = np.where((pa <= pb) & (pa <= pc), left, np.where(pb <= pc, up, corner))
    candidates = [(f % 256).astype(np.uint8) for f in (x, x - left, x - up, x - ((left + up) >> 1), x - paeth)]
    scores = np.stack([np.abs(c.view(np.int8).astype(np.int32)).sum(1) for c in candidates])
    best = scores.argmin(0)
    out = np.empty((rows.shape[0], rows.shape[1] + 1), np.uint8)
    out[:, 0] = best
    for kind, candidate in enumerate(candidates):
        out[best == kind, 1:] = candidate[best == kind]
    return out.tobytes()


def smaller_png(data):
    """The same picture, smaller; the data itself when it is no 8-bit, non-interlaced PNG or when
    the new one would not be smaller."""
    if not data.startswith(SIGNATURE):
        return data
    chunks = list(_chunks(data))
    header = chunks[0][1] if chunks and chunks[0][0] == b"IHDR" else None
    if header is None or len(header) != 13:
        return data
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or interlace != 0 or colour not in BYTES_PER_PIXEL:
        return data
    bpp = BYTES_PER_PIXEL[colour]
    try:
        raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    except zlib.error:
        return data
    if len(raw) != height * (width * bpp + 1):
        return data
    rows = np.frombuffer(raw, np.uint8).reshape(height, width * bpp + 1)
    if (rows[:, 0] != 0).any():
        return data  # already filtered: left as it is
    pixels = zlib.compress(_filtered(rows[:, 1:], bpp), 9)
    out = [SIGNATURE]
    for kind, body in chunks:
        if kind == b"IDAT":
            if pixels is not None:
                out.append(_chunk(b"IDAT", pixels))
                pixels = None
        else:
            out.append(_chunk(kind, body))
    result = b"".join(out)
    return result if len(result) < len(data) else data


def _cached(job):
    source, cache = job
    with open(source, "rb") as f:
        data = f.read()
    kept = os.path.join(cache, hashlib.sha256(data).hexdigest() + ".png")
    if os.path.exists(kept):
        return kept
    os.makedirs(cache, exist_ok=True)
    temporary = kept + f".{os.getpid()}"
    with open(temporary, "wb") as out:
        out.write(smaller_png(data))
    os.replace(temporary, kept)
    return kept


def smaller_pngs(sources, cache, jobs):
    """{source: the file holding its smaller picture}."""
    with Pool(max(1, jobs)) as pool:
        return dict(zip(sources, pool.map(_cached, [(s, cache) for s in sources], chunksize=4)))
