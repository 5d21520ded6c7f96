"""Reads and writes sound files."""

import ctypes
import subprocess
import tempfile
import wave

import numpy as np

from dsp import RATE

MP3_FRAME = 1152


class SoundInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")]


def decode(path):
    """Decodes with libsndfile, as the game does."""
    read_mode = 0x10
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    info = SoundInfo()
    handle = ctypes.c_void_p(library.sf_open(bytes(path), read_mode, ctypes.byref(info)))
    if not handle:
        raise OSError(f"cannot decode {path}")
    signal = np.zeros((info.frames, info.channels))
    count = library.sf_readf_double(handle, ctypes.c_void_p(signal.ctypes.data), ctypes.c_int64(info.frames))
    library.sf_close(handle)
    return signal[:count].squeeze()


def write_wav(path, signal):
    with wave.open(str(path), "wb") as file:
        file.setparams((signal.ndim, 2, RATE, len(signal), "NONE", ""))
        file.writeframes(np.round(signal * 32767).astype("<i2").tobytes())


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def write_mp3(path, signal, loops):
    """Writes a stereo MP3 that decodes to exactly the signal's length.

    An encoder takes a file's surroundings for silence and smears that step into its ends, which
    ticks at a loop point. So a loop is encoded with a frame of its other end on each side, and
    the header's delay and padding are raised to make decoders drop the two again.
    """
    margin = MP3_FRAME if loops else 0
    padded = np.pad(signal, ((margin, margin), (0, 0)), "wrap")
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        write_wav(source.name, padded)
        subprocess.run(["lame", "--quiet", "-V", "3", "--noreplaygain", source.name, path], check=True)
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    trims, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    data[trims] = (int.from_bytes(data[trims], "big") + (margin << 12) + margin).to_bytes(3, "big")
    data[checksum] = crc16(data[:checksum.start]).to_bytes(2, "big")
    path.write_bytes(data)
