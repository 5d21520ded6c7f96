"""A formant synthesiser for grunts, shouts and yelps."""

from dataclasses import dataclass

import numpy as np

import dsp

# A man's first three formants in hertz, then how much voice and breath the sound has.
PHONES = {
    "ah": (760, 1200, 2550, 1, 0),
    "a": (690, 1680, 2450, 1, 0),
    "eh": (540, 1850, 2500, 1, 0),
    "ee": (290, 2250, 3000, 0.8, 0),
    "uh": (620, 1150, 2450, 1, 0),
    "aw": (560, 860, 2450, 1, 0),
    "oh": (450, 820, 2400, 1, 0),
    "oo": (320, 760, 2300, 0.8, 0),
    "er": (470, 1300, 1650, 0.9, 0),
    "y": (260, 2150, 3050, 0.55, 0),
    "w": (290, 620, 2200, 0.5, 0),
    "n": (250, 1500, 2600, 0.35, 0),
    "m": (240, 950, 2200, 0.35, 0),
    "h": (620, 1400, 2500, 0, 0.35),
    "f": (1100, 2600, 4200, 0, 0.12),
    "-": (400, 1200, 2400, 0, 0),
}
UPPER_FORMANTS = (3400, 4400, 5400)
BANDWIDTHS = (110, 130, 190, 260, 340, 450)
GLIDE_SECONDS = 0.045
TOP_HARMONIC = 8000


def smooth(values, seconds):
    window = np.hanning(dsp.samples(seconds) | 1)
    return np.convolve(np.pad(values, len(window) // 2, "edge"), window / window.sum(), "valid")


@dataclass(frozen=True)
class Voice:
    pitch: float  # hertz
    tract: float  # formant scale: a small throat is above 1
    breath: float = 0.06
    growl: float = 0.0  # depth of the octave-down rattle
    nasal: float = 0.0
    vibrato: float = 0.0  # semitones
    tilt: float = 0.8  # fall of the harmonics: a strained voice is lower

    def tract_response(self, hertz, formants):
        response = 1 + self.nasal * np.exp(-((hertz - 2600) / 600) ** 2)
        for formant, bandwidth in zip((*formants, *UPPER_FORMANTS), BANDWIDTHS):
            # Wider resonances keep the sparse harmonics of a high voice from whistling.
            width = bandwidth + self.pitch / 5
            response = response * np.abs(dsp.resonator(1j * hertz, formant * self.tract, formant / width))
        return response

    def say(self, script, *melody):
        """Speaks "phone:milliseconds" steps along a melody of evenly spaced semitone offsets."""
        steps = [step.split(":") for step in script.split()]
        rows = np.repeat([PHONES[phone] for phone, _ in steps],
                         [dsp.samples(int(length) / 1000) for _, length in steps], axis=0)
        seconds = len(rows) / dsp.RATE
        formants = np.array([smooth(track, 2 * GLIDE_SECONDS) for track in rows.T[:3]])
        voicing, breath = (smooth(track, GLIDE_SECONDS / 2) for track in rows.T[3:])

        t = dsp.clock(seconds)
        semitones = smooth(dsp.contour(seconds, *melody), GLIDE_SECONDS)
        semitones += self.vibrato * np.sin(2 * np.pi * 7 * t) * np.minimum(t / 0.3, 1)
        semitones += (0.2 + self.growl) * dsp.wobble(seconds, 140, seed=1)
        pitch = self.pitch * 2 ** (semitones / 12)
        phase = dsp.phase(pitch)

        tone, power = np.zeros((2, len(t)))
        for n in range(1, int(TOP_HARMONIC / pitch.min())):
            height = self.tract_response(n * pitch, formants) / n ** self.tilt * (n * pitch < TOP_HARMONIC)
            tone += height * np.sin(n * phase + 0.12 * n * n)  # spread phases keep the peaks low
            power += height ** 2
        tone *= (1 + self.growl * np.sin(phase / 2)) * (1 + 0.12 * dsp.wobble(seconds, 70,
                                                                              seed=2)) / np.sqrt(power)

        def breath_response(hertz, index):
            response = self.tract_response(hertz, formants[:, index]) * hertz / (hertz + 1200)
            return response / np.linalg.norm(response)

        air = dsp.shaped_noise(seconds, breath_response)
        air *= (breath + self.breath * voicing * (1 + np.sin(phase))) / air.std()
        return dsp.fade_out((tone * voicing + air) * dsp.contour(seconds, 1, 1, 0.85, 0.55), 0.05)
