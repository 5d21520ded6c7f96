"""Signal building blocks. A signal is a float array; a stereo one has a row per sample."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def gain(level):
    return 10 ** (level / 20)


def peak(signal):
    return np.abs(signal).max()


def unit(signal):
    return signal / peak(signal)


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds):
    """A struck envelope that has died away at the end."""
    t = clock(seconds)
    return np.minimum(t / 0.0006, 1) * np.exp(-5 * t / seconds) * (1 - (t / seconds) ** 4)


def fade_out(signal, seconds):
    ramp = np.clip(np.arange(len(signal))[::-1] / samples(seconds), 0, 1)
    return (signal.T * ramp).T


def noise(seconds, seed=0):
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def wobble(seconds, rate, seed=0):
    """A random line between -1 and 1 that turns `rate` times a second."""
    return contour(seconds, *np.random.RandomState(seed).uniform(-1, 1, int(seconds * rate) + 2))


def phase(frequency):
    return 2 * np.pi * np.cumsum(frequency) / RATE


def saturate(signal, drive):
    return np.tanh(drive * unit(signal))


def layer(*layers):
    """Mixes (start in seconds, peak, signal) layers."""
    mixed = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, height, signal in layers:
        mixed[samples(start):][:len(signal)] += height * unit(signal)
    return mixed


def fft_size(length):
    return 1 << int(length).bit_length()


def filtered(signal, response):
    """Applies a filter given as a function of the complex frequency, 1j times hertz."""
    size = fft_size(len(signal) + RATE // 4)
    spectrum = np.fft.rfft(signal.T, size) * response(1j * np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum)[..., :len(signal)].T


def resonator(s, frequency, q):
    """A two-pole low-pass response."""
    return 1 / (1 + s / (frequency * q) + (s / frequency) ** 2)


def low_pass(signal, frequency):
    return filtered(signal, lambda s: resonator(s, frequency, 0.707))


def high_pass(signal, frequency):
    return filtered(signal, lambda s: (s / frequency) ** 2 * resonator(s, frequency, 0.707))


def band_pass(signal, low, high):
    return low_pass(high_pass(signal, low), high)


def shaped_noise(seconds, response, seed=0):
    """Noise with a moving spectrum: response(hertz, sample index) gives its amplitude."""
    size, hop = 512, 128
    length = samples(seconds)
    source = np.random.RandomState(seed).standard_normal(length + 2 * size)
    shaped = np.zeros_like(source)
    window, hertz = np.hanning(size), np.fft.rfftfreq(size, 1 / RATE)
    for start in range(0, length + size, hop):
        amplitude = response(hertz, np.clip(start - size // 2, 0, length - 1))
        spectrum = np.fft.rfft(source[start:start + size] * window) * amplitude
        shaped[start:start + size] += np.fft.irfft(spectrum) * window
    return shaped[size:size + length]


def reverberation(signal, seconds, seed=0):
    """The reflections alone of a mono signal in a room that rings for `seconds`."""
    t = clock(seconds)
    room = band_pass(noise(seconds, seed), 250, 5000) * np.exp(-6.9 * t / seconds) * (t > 0.012)
    room /= np.sqrt(np.sum(room ** 2))
    length = len(signal) + len(room)
    size = fft_size(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:length]


def with_room(signal, amount, seconds):
    wet = amount * reverberation(signal, seconds)
    wet[:len(signal)] += signal
    return wet


def block_powers(signal, seconds):
    """K-weighted power of overlapping blocks. Mono counts twice: it plays on both speakers."""
    def k_weighting(s):
        shelf = (1 + s / 1682 * gain(2) / 0.707 + gain(4) * (s / 1682) ** 2) * resonator(s, 1682, 0.707)
        return shelf * (s / 38) ** 2 * resonator(s, 38, 0.5)

    power = filtered(signal, k_weighting) ** 2
    power = 2 * power if power.ndim == 1 else power.sum(axis=1)
    size = samples(seconds)
    energy = np.cumsum(np.pad(power, (1, max(0, size - len(power)))))
    return (energy[size:] - energy[:-size])[::size // 8] / size


def lufs(power):
    return 10 * np.log10(np.maximum(power, 1e-12)) - 0.691


def loudness(signal):
    """Integrated loudness in LUFS, with the rests gated out."""
    powers = block_powers(signal, 0.4)
    powers = powers[lufs(powers) > -70]
    return lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(signal):
    """Loudness of the loudest 200 ms, which is how a short effect is heard."""
    return lufs(block_powers(signal, 0.2).max())


def limit(signal, ceiling):
    """A look-ahead limiter. It treats the signal as a ring, so a loop stays seamless."""
    height = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    allowed = ceiling / np.maximum(height, ceiling)
    steps = [1 << n for n in range(8)]
    for step in steps:
        allowed = np.minimum(allowed, np.roll(allowed, -step))
    for step in steps:
        allowed = (allowed + np.roll(allowed, step)) / 2
    return (signal.T * allowed).T


def master(signal, measure, target, ceiling):
    """Brings the signal to a loudness, by the given measure, under a peak ceiling."""
    for _ in range(6):
        shortfall = target - measure(signal)
        signal = limit(signal * gain(shortfall), ceiling)
        if abs(shortfall) < 0.2:
            break
    return signal
