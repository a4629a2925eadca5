"""Reads the notation that assets/scores/README.md describes and turns it into MIDI."""

import configparser
import re
from dataclasses import dataclass, field
from fractions import Fraction

import mido

# General MIDI programs and drum keys.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "guitar": 24,
    "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slowstrings": 49, "clarinet": 71,
    "flute": 73, "ocarina": 79, "kalimba": 108, "woodblock": 115, "taiko": 116, "drums": 0,
}
DRUMS = {"clap": 39, "tambourine": 54, "cabasa": 69, "claves": 75, "sleighbell": 83}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}
SETTINGS = {"tempo", "seconds", "loop", "bar", "loudness", "reverb", "filter"}
DRUM_CHANNEL = 9
VOLUME_CONTROL = 7
PAN_CONTROL = 10
REVERB_CONTROL = 91
TICKS_PER_BEAT = 960
TAIL_SECONDS = 6


@dataclass
class Note:
    key: int
    velocity: int
    start: Fraction
    end: Fraction


@dataclass
class Voice:
    instrument: str
    pan: int = 0
    volume: int = 100
    notes: list = field(default_factory=list)


@dataclass
class Score:
    name: str
    tempo: float
    seconds: float
    loops: bool
    loudness: float
    reverb: int
    filter: list
    voices: list


def parse_key(name):
    if name in DRUMS:
        return DRUMS[name]
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + SEMITONES[match[2]]


def parse_voice(instrument, text, bar):
    if instrument not in INSTRUMENTS:
        raise ValueError(f"'{instrument}' is neither a setting nor an instrument")
    voice = Voice(instrument)
    now, length, ring, velocity, pedal, bars = Fraction(0), Fraction(1), 0, 80, False, 0
    for token in re.sub(r"\(([^()]*)\)x(\d+)", lambda m: f" {m[1]} " * int(m[2]), text).split():
        if token == "|":
            bars += 1
            if now != bars * bar:
                raise ValueError(f"bar {bars} of {instrument} ends at beat {now}, not {bars * bar}")
        elif token == "pedal":
            pedal = True
        elif token.startswith("pan"):
            voice.pan = int(token[3:])
        elif token.startswith("mix"):
            voice.volume = int(token[3:])
        elif token.startswith("ring"):
            ring = Fraction(token[4:])
        elif token.startswith("v"):
            velocity = int(token[1:])
        else:
            chord, _, written = token.partition(":")
            length = Fraction(written or length)
            end = (bars + 1) * bar if pedal else now + max(length, ring)
            if chord != "r":
                voice.notes += [Note(parse_key(name), velocity, now, end) for name in chord.split("+")]
            now += length
    release_before_restrike(voice.notes)
    return voice


def release_before_restrike(notes):
    """MIDI releases by key, so the end of a ringing note would also cut its successor short."""
    ringing = {}
    for note in notes:
        if earlier := ringing.get(note.key):
            earlier.end = min(earlier.end, note.start)
        ringing[note.key] = note


def parse_score(section):
    tempo, loops = float(section["tempo"]), "loop" in section
    voices = [parse_voice(key.partition(".")[0], text, int(section.get("bar", 4)))
              for key, text in section.items() if key not in SETTINGS and not key.startswith("_")]
    seconds = float(section["loop"]) * 60 / tempo if loops else float(section["seconds"])
    return Score(section.name, tempo, seconds, loops, float(section["loudness"]), int(section["reverb"]),
                 section.get("filter", "").split(), voices)


def read_scores(path):
    parser = configparser.ConfigParser(delimiters="=", inline_comment_prefixes=";",
                                       interpolation=configparser.ExtendedInterpolation())
    parser.read(path, encoding="utf-8")
    for name in parser.sections():
        try:
            yield parse_score(parser[name])
        except (KeyError, ValueError, configparser.Error) as error:
            raise SystemExit(f"{path.name} [{name}]: {error!r}")


def to_track(score, voice, channel):
    track = mido.MidiTrack([
        mido.Message("program_change", channel=channel, program=INSTRUMENTS[voice.instrument]),
        mido.Message("control_change", channel=channel, control=VOLUME_CONTROL, value=voice.volume),
        mido.Message("control_change", channel=channel, control=PAN_CONTROL, value=64 + voice.pan),
        mido.Message("control_change", channel=channel, control=REVERB_CONTROL, value=score.reverb),
    ])
    # Velocity 0 releases a key, and sorts before a strike at the same moment.
    events = [(note.start, note.velocity, note.key) for note in voice.notes]
    events += [(note.end, 0, note.key) for note in voice.notes]
    previous = 0
    for beat, velocity, key in sorted(events):
        tick = round(beat * TICKS_PER_BEAT)
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=tick - previous))
        previous = tick
    return track


def to_midi(score):
    """The piece, followed by enough time for its reverb to die away."""
    midi = mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT)
    beats = (score.seconds + TAIL_SECONDS) * score.tempo / 60
    midi.tracks.append(mido.MidiTrack([
        mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(score.tempo)),
        mido.MetaMessage("end_of_track", time=round(beats * TICKS_PER_BEAT)),
    ]))
    for channel, voice in enumerate(score.voices):
        midi.tracks.append(to_track(score, voice, DRUM_CHANNEL if voice.instrument == "drums" else channel))
    return midi
