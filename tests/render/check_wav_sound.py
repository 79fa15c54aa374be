#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Listens to grafolin-render's WAV as a pupil would: the time it lasts, the pitch following the
curve, the pan following x, the rough sound below zero and the clicks at the whole numbers.

Usage: check_wav_sound.py GRAFOLIN_RENDER (Debian's python3, whose numpy is python3-numpy)"""

import os
import subprocess
import sys
import tempfile
import unittest

import numpy as np

RATE = 44100
RENDER = sys.argv.pop(1) if len(sys.argv) > 1 else "build/grafolin-render"


def render(folder, *arguments):
    path = os.path.join(folder, "sound.wav")
    subprocess.run([RENDER, "-o", path, *arguments], check=True)
    return path


def read_wav(path):
    """The samples as left and right channels, after sox has read the header as players do."""
    header = {
        option: subprocess.run(["sox", "--i", option, path], check=True, capture_output=True,
                               text=True).stdout.strip()
        for option in ("-r", "-c", "-b", "-s")
    }
    assert header["-r"] == "44100" and header["-c"] == "2" and header["-b"] == "16", header
    with open(path, "rb") as wav:
        data = np.frombuffer(wav.read()[44:], dtype="<i2").astype(float)
    assert len(data) == 2 * int(header["-s"])
    return data[0::2], data[1::2]


def spectrum(signal):
    window = np.hanning(len(signal))
    return np.abs(np.fft.rfft(signal * window, 16 * len(signal)))


def bin_hz(signal):
    return RATE / (16 * len(signal))


def windows(signal, seconds):
    size = int(RATE * seconds)
    return [signal[i:i + size] for i in range(0, len(signal) - size + 1, size)]


def dominant_hz(signal):
    """The strongest frequency under the clicks' band, where every tone's fundamental lies."""
    power = spectrum(signal)
    step = bin_hz(signal)
    low, high = int(150 / step), int(1000 / step)
    return (low + int(np.argmax(power[low:high]))) * step


def harmonics_share(signal):
    """The share of the tone's energy (under 4 kHz) that lies above its fundamental."""
    power = spectrum(signal) ** 2
    step = bin_hz(signal)
    fundamental = dominant_hz(signal)
    below = int(4000 / step)
    above = int(1.5 * fundamental / step)
    return power[above:below].sum() / power[:below].sum()


def click_times(signal):
    """Where the energy above 4.5 kHz, which no tone reaches, stands out, in seconds."""
    spectrum_all = np.fft.rfft(signal)
    spectrum_all[:int(4500 * len(signal) / RATE)] = 0
    high = np.fft.irfft(spectrum_all, len(signal))
    block = RATE // 1000
    energy = np.array([np.sum(high[i:i + block] ** 2) for i in range(0, len(high) - block, block)])
    loud = energy > 0.1 * energy.max()
    starts = [i for i in range(len(loud)) if loud[i] and (i == 0 or not loud[i - 1])]
    return [i * block / RATE for i in starts], np.sqrt(energy.max() / block)


class WavSoundTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def sound(self, *arguments):
        return read_wav(render(self.folder.name, *arguments))

    def test_a_rising_line_rises_in_pitch_pans_and_turns_rough_below_zero(self):
        left, right = self.sound("1", "1", "-3", "3")
        self.assertEqual(len(left), 3 * RATE)
        mono = left + right
        pitches = [dominant_hz(w) for w in windows(mono, 0.05)]
        self.assertAlmostEqual(pitches[0], 222, delta=10)
        self.assertAlmostEqual(pitches[-1], 870, delta=20)
        for before, after in zip(pitches, pitches[1:]):
            self.assertGreaterEqual(after, before - 2, pitches)

        quarter = len(left) // 4
        first, last = slice(0, quarter // 2), slice(-quarter // 2, None)
        rms = lambda s: np.sqrt(np.mean(s ** 2))
        self.assertGreater(rms(left[first]), 3 * rms(right[first]))
        self.assertGreater(rms(right[last]), 3 * rms(left[last]))

        # y < 0 over the first half: odd harmonics, which the upper half has none of.
        below = [harmonics_share(w) for w in windows(mono[:quarter * 2 - RATE // 10], 0.05)]
        above = [harmonics_share(w) for w in windows(mono[quarter * 2 + RATE // 10:], 0.05)]
        self.assertGreater(min(below), 0.05)
        self.assertLess(max(above), 0.005)

    def test_seven_clicks_at_the_whole_numbers_softer_than_the_tone(self):
        left, right = self.sound("1", "1", "-3", "3")
        mono = left + right
        times, click_level = click_times(mono)
        expected = [k * 0.5 for k in range(7)]
        self.assertEqual(len(times), 7, times)
        for heard, at in zip(times, expected):
            self.assertAlmostEqual(heard, at, delta=0.008)
        self.assertLess(click_level, 0.5 * np.sqrt(2 * np.mean(mono ** 2)))

    def test_a_parabola_falls_then_rises_symmetric_in_time(self):
        left, right = self.sound("2", "1", "-3", "3")
        pitches = np.array([dominant_hz(w) for w in windows(left + right, 0.05)])
        middle = len(pitches) // 2
        self.assertTrue(np.all(np.diff(pitches[:middle]) <= 2), pitches)
        self.assertTrue(np.all(np.diff(pitches[middle:]) >= -2), pitches)
        self.assertAlmostEqual(pitches[0], 870, delta=20)
        self.assertAlmostEqual(min(pitches), 441, delta=10)
        self.assertLess(np.max(np.abs(pitches - pitches[::-1])), 25)

    def test_half_and_double_speed_and_the_silence_between_graphs(self):
        for speed, seconds in (("0.5", 6), ("2", 1.5)):
            left, _ = self.sound("--speed", speed, "2", "1", "-3", "3")
            self.assertEqual(len(left), seconds * RATE)
        left, right = self.sound("2", "1", "-3", "3", "3", "1", "-2", "2")
        self.assertEqual(len(left), int(6.5 * RATE))
        gap = slice(3 * RATE, int(3.5 * RATE))
        self.assertFalse(left[gap].any() or right[gap].any())


if __name__ == "__main__":
    unittest.main()
