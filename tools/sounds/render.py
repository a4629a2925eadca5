"""Synthesises, trims, levels and encodes the scores, and prints what each MP3 measures once decoded again."""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

from score import read_scores, to_midi

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "2"]
PEAK_CEILING_DB = -3
ONSET_DB = -40  # below the peak
LOUDNESS_WINDOW = RATE // 5
FADE_SHARE = 0.4
EAR_WEIGHTING = ["highpass", "60", "treble", "+4", "1500"]
SOFTENING = ["highpass", "45", "treble", "-4", "7000"]
REVERB = ["-o", "synth.reverb.room-size=0.65", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.8"]


def run(*command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def to_samples(data):
    return np.frombuffer(data, np.float32).reshape(-1, 2).copy()


def sox(samples, effects):
    return to_samples(run("sox", "-V1", *RAW, "-", *RAW, "-", *effects, data=samples.tobytes()))


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def peak(samples):
    return decibels(np.abs(samples).max())


def loudness(samples, loops):
    power = np.square(sox(samples / 2, EAR_WEIGHTING) * 2, dtype=float).mean(axis=1)
    if loops:
        return decibels(np.sqrt(power.mean()))
    energy = np.cumsum(np.pad(power, LOUDNESS_WINDOW))
    return decibels(np.sqrt((energy[LOUDNESS_WINDOW:] - energy[:-LOUDNESS_WINDOW]).max() / LOUDNESS_WINDOW))


def synthesise(score, folder):
    midi, raw = folder / "score.mid", folder / "score.raw"
    to_midi(score).save(midi)
    run("fluidsynth", "-niq", "-C0", "-g0.5", f"-r{RATE}", *REVERB, "-Traw", "-Ofloat", "-F", raw, SOUND_FONT, midi)
    return sox(to_samples(raw.read_bytes()), SOFTENING + score.filter)


def fold(samples, length):
    """Mixes whatever rings past the end into the start, as a player going round again would sound."""
    return np.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def trim(samples, length):
    level = np.abs(samples).max(axis=1)
    onset = np.argmax(level > level.max() * 10 ** (ONSET_DB / 20))
    samples = samples[onset:onset + length]
    fade = round(length * FADE_SHARE)
    samples[-fade:] *= np.cos(np.linspace(0, np.pi / 2, fade))[:, None] ** 2
    return samples


def encode(samples, folder, target):
    # Written to a file, lame records its padding in the header; decoders then drop it, and a loop has no gap.
    wave = folder / "master.wav"
    run("sox", "-V1", "-D", *RAW, "-", "-b", "24", wave, data=samples.tobytes())
    run("lame", "--quiet", "-V3", "--noreplaygain", wave, target)


def decode(source, folder):
    wave = folder / "decoded.wav"
    run("lame", "--quiet", "--decode", source, wave)
    return to_samples(run("sox", "-V1", wave, *RAW, "-"))


def render(score, folder):
    samples = (fold if score.loops else trim)(synthesise(score, folder), round(score.seconds * RATE))
    gain = min(score.loudness - loudness(samples, score.loops), PEAK_CEILING_DB - peak(samples))
    target = ASSETS / "sounds" / f"{score.name}.mp3"
    encode(samples * np.float32(10 ** (gain / 20)), folder, target)
    result = decode(target, folder)
    print(f"{target.name:22}{len(result) / RATE:8.3f} s   peak {peak(result):5.1f} dB"
          f"   loudness {loudness(result, score.loops):5.1f} dB")


def main(names):
    scores = {score.name: score for path in sorted(ASSETS.glob("scores/*.ini")) for score in read_scores(path)}
    if unknown := set(names) - set(scores):
        sys.exit(f"no score for: {', '.join(sorted(unknown))}")
    with tempfile.TemporaryDirectory() as folder:
        for name in names or scores:
            render(scores[name], Path(folder))


if __name__ == "__main__":
    main(sys.argv[1:])
