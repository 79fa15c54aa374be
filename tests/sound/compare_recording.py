#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Recordings of the window's sound (raw 16-bit stereo at 44,100 Hz, as parec writes them)
against the renderer's WAV of the same graph: each must hold it whole, its normalised
cross-correlation at the best lag above 0.9 (the lag is the time from the recording's start to
the sound's, device latency included). Each --lasting PATH MIN MAX names a recording whose sound
must last from MIN to MAX seconds, first to last sound (a play silenced early, quick steps'
tones that replace one another)."""
import argparse
import sys
import wave

import numpy as np

RATE = 44100
LOUD = 500  # a 50 ms window's RMS above which it holds sound, far above any noise


def read_wav(path):
    with wave.open(path, "rb") as file:
        if (file.getnchannels(), file.getsampwidth(), file.getframerate()) != (2, 2, RATE):
            sys.exit(f"{path}: not 16-bit stereo at {RATE} Hz")
        return np.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, 2)


def read_raw(path):
    data = np.fromfile(path, "<i2")
    return data[: len(data) // 2 * 2].reshape(-1, 2)


def best_match(reference, recording):
    """The normalised cross-correlation at the best lag, and that lag in frames."""
    ref = reference.astype(np.float64)
    rec = recording.astype(np.float64)
    lags = len(rec) - len(ref) + 1
    if lags < 1:
        return 0.0, 0
    size = 1 << int(np.ceil(np.log2(len(rec) + len(ref))))
    numerator = np.zeros(lags)
    for channel in range(2):
        spectrum = np.fft.rfft(rec[:, channel], size) * np.conj(np.fft.rfft(ref[:, channel], size))
        numerator += np.fft.irfft(spectrum, size)[:lags]
    energy = np.concatenate(([0.0], np.cumsum((rec**2).sum(axis=1))))
    window_energy = energy[len(ref):len(ref) + lags] - energy[:lags]
    ncc = numerator / (np.sqrt(window_energy * (ref**2).sum()) + 1e-9)
    lag = int(np.argmax(ncc))
    return float(ncc[lag]), lag


def sounding_seconds(recording):
    """From the first to the last 50 ms window that holds sound."""
    step = RATE // 20
    windows = len(recording) // step
    rms = [np.sqrt(np.mean(recording[i * step:(i + 1) * step].astype(np.float64)**2))
           for i in range(windows)]
    loud = [i for i, value in enumerate(rms) if value > LOUD]
    return (loud[-1] - loud[0] + 1) / 20 if loud else 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("wav")
    parser.add_argument("recordings", nargs="+")
    parser.add_argument("--lasting", nargs=3, action="append", default=[],
                        metavar=("PATH", "MIN", "MAX"))
    args = parser.parse_args()
    reference = read_wav(args.wav)
    failed = False
    for path in args.recordings:
        ncc, lag = best_match(reference, read_raw(path))
        print(f"{path}: cross-correlation {ncc:.3f} at {lag / RATE * 1000:.0f} ms")
        failed |= ncc <= 0.9
    for path, shortest, longest in args.lasting:
        seconds = sounding_seconds(read_raw(path))
        print(f"{path}: sound for {seconds:.2f} s, expected {shortest} to {longest} s")
        failed |= not float(shortest) <= seconds <= float(longest)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
