"""The music and sounds made smaller for the download: 16-bit PCM clips become IMA ADPCM, a quarter
of the size, which the mixer plays as it plays the spoken names (already stored that way). Results
are kept in a cache by content."""
import hashlib
import os
import struct
import subprocess
from multiprocessing import Pool


def _pcm16(path):
    with open(path, "rb") as f:
        head = f.read(36)
    if len(head) < 36 or head[:4] != b"RIFF" or head[8:16] != b"WAVEfmt ":
        return False
    format_tag, _, _, _, _, bits = struct.unpack("<HHIIHH", head[20:36])
    return format_tag == 1 and bits == 16


def _convert(job):
    source, target = job
    if not os.path.exists(target):
        partial = target + ".part.wav"
        subprocess.run(["sox", source, "-e", "ima-adpcm", partial], check=True)
        os.replace(partial, target)
    return source, target


def smaller_wavs(clips, cache_dir, jobs):
    """{clip: its ADPCM copy} for the 16-bit PCM clips among `clips`."""
    os.makedirs(cache_dir, exist_ok=True)
    work = []
    for clip in clips:
        if not _pcm16(clip):
            continue
        with open(clip, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()[:20]
        work.append((clip, os.path.join(cache_dir, digest + ".wav")))
    with Pool(max(1, jobs)) as pool:
        return dict(pool.map(_convert, work))
