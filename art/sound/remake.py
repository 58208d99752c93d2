#!/usr/bin/env python3
"""Remakes res/Sound from the scores and from foley.py: all of it, or the files named as arguments.

Needs these Debian packages: python3 abcmidi fluidsynth fluid-soundfont-gm sox ffmpeg
README.md beside it tells how loud each sound is heard in play.
"""

import math
import random
import re
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

sys.dont_write_bytecode = True
import foley
from foley import RATE

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "res" / "Sound"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CEILING = -2.5  # dB; the encoders overshoot a little
LOOP_MARGIN = 2304  # samples: two MP3 frames


def run(*command, feed=b""):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed: {done.stderr.decode()}")
    return done


def ffmpeg(samples, channels, *options):
    source = ("-f", "f32le", "-ar", RATE, "-ac", channels, "-i", "-")
    return run("ffmpeg", "-y", *source, *options, feed=array("f", samples).tobytes())


def sox(samples, channels, effects):
    raw = ("-t", "f32", "-r", RATE, "-c", channels, "-")
    gain = 0.25 / max(map(abs, samples))
    feed = array("f", (gain * sample for sample in samples)).tobytes()
    return array("f", run("sox", "-R", *raw, *raw, *effects.split(), feed=feed).stdout)


def perform(score, number, reverb):
    """One tune of an ABC file, in stereo, with three seconds for the last note to die away."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        remarks = run("abc2midi", HERE / score, number, "-o", midi).stdout.decode()
        if re.search("Error|Warning", remarks):
            sys.exit(f"{score}: {remarks}")
        run("fluidsynth", "-ni", "-R0", "-C0", "-r", RATE, "-Traw", "-Ofloat", "-F", raw, SOUND_FONT, midi)
        return sox(array("f", raw.read_bytes()), 2, f"pad 0 3 highpass 45 reverb {reverb} 60 80 90 12 -4")


def trim(samples, channels):
    """Cuts the silence off both ends and fades the cut."""
    peak = max(map(abs, samples))
    first = next(i for i, sample in enumerate(samples) if abs(sample) > peak / 200)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > peak / 500)
    kept = samples[first - first % channels : last - last % channels]
    fade = len(kept) / 20
    return [sample * min(1, (len(kept) - i) / fade) for i, sample in enumerate(kept)]


def end_by(samples, channels, seconds, fade=0.8):
    """Fades out whatever still rings at `seconds`, over the last `fade` of them."""
    if seconds is None:
        return samples
    length = channels * round(seconds * RATE)
    start = length - channels * round(fade * RATE)
    kept = samples[:length]
    return [
        sample * (1 if i < start else 0.5 + 0.5 * math.cos(math.pi * (i - start) / (length - start)))
        for i, sample in enumerate(kept)
    ]


def wrap(samples, seconds):
    """Folds what rings on after a loop's last bar onto its first."""
    length = 2 * round(seconds * RATE)
    assert length < len(samples) < length + 2 * 10 * RATE, "the score is not that long"
    loop = samples[:length]
    for i, sample in enumerate(samples[length:]):
        loop[i] += sample
    return loop


@dataclass
class Sound:
    render: Callable
    loudness: float  # LUFS: the average of a tune, the loudest 0.4 s of an effect
    channels: int = 1
    loops: bool = False
    starts: tuple = (0,)  # s: the game plays some sounds more than once, overlapping, and they are heard as one


def tune(score, loudness, seconds=None):
    return Sound(lambda: end_by(trim(perform(score, 1, 55), 2), 2, seconds), loudness, 2)


def loop(score, loudness, seconds, reverb):
    soften_peaks = "compand 0.002,0.2 3:-70,-70,-24,-24,0,-14 0 -90 0.01"
    return Sound(lambda: wrap(sox(perform(score, 1, reverb), 2, soften_peaks), seconds), loudness, 2, True)


def perform_cue(number, effects, one_side=False):
    """A cue in mono. The two sides of a cymbal are a little apart in pitch, and added they sweep like a
    flanger, so such a cue is heard from one side."""
    stereo = perform("cues.abc", number, 25)
    mono = stereo[::2] if one_side else [left + right for left, right in zip(stereo[::2], stereo[1::2])]
    return trim(sox(mono, 1, effects), 1)


def cue(number, loudness, effects, one_side=False):
    return Sound(lambda: perform_cue(number, effects, one_side), loudness)


def drum_roll():
    """Five seconds, swelling. No two strokes are alike: even ones would buzz like a motor."""
    strokes = [perform_cue(10, f"speed {speed} fade h 0 0.4 0.3") for speed in (0.98, 1, 1.02)]
    force = foley.curve((0, 1), (0.3, 0.45), (4.4, 1), (5, 0.2))
    starts = [0] + [i / 22 + random.uniform(-0.006, 0.006) for i in range(1, 110)]
    return foley.mix(*((start, force(start) * random.uniform(0.7, 1), random.choice(strokes)) for start in starts))


def noise(model, loudness, starts=(0,)):
    render = lambda: trim(sox(model(), 1, "pad 0 0.5 highpass 60 reverb 20 70 30 0 0 -8"), 1)
    return Sound(render, loudness, starts=starts)


# How loud each kind of sound is heard in play, in LUFS: the music, the buttons and screens' cues, the things
# in the rooms and games, and the fanfares of success. The README says which sound is of which kind.
MUSIC, CUES, THINGS, FANFARES = -28.5, -26.5, -23.5, -19


def heard(kind, factor=1):
    """The file's loudness that the game, playing it at this factor of full volume, makes the kind's."""
    return round(kind - 20 * math.log10(factor), 1)


SOUNDS = {
    # Over before the rooms' music can start: taps count 5.4 s after it starts, and the rooms start 5 s after one.
    "bgm_title.mp3": tune("title.abc", heard(MUSIC), seconds=10.2),
    "stageclear.mp3": tune("home.abc", heard(MUSIC)),
    "bgm_game.mp3": loop("classroom.abc", heard(MUSIC, 0.25), seconds=28 * 4 * 60 / 80, reverb=60),
    "bgm_game1.mp3": loop("paddle.abc", heard(MUSIC, 0.3), seconds=24 * 4 * 60 / 144, reverb=30),
    "bgm_game2.mp3": loop("trampoline.abc", heard(MUSIC, 0.3), seconds=32 * 2 * 60 / 126, reverb=35),
    "yes.mp3": cue(1, heard(CUES, 0.5), "fade h 0 0.45 0.3"),
    "no.mp3": cue(2, heard(CUES, 0.8), "fade h 0 0.45 0.3"),
    "blink1.mp3": cue(3, heard(CUES, 0.2), "fade h 0 0.6 0.4"),
    "decision3.mp3": cue(4, heard(CUES, 0.7), "lowpass 5000 fade h 0 0.6 0.3"),
    "itemGet.mp3": cue(5, heard(FANFARES), "fade h 0 1.6 0.9"),
    "itemGet2.mp3": cue(6, heard(THINGS), "fade h 0 0.6 0.45"),
    "correct.mp3": cue(7, heard(FANFARES), "fade h 0 1.4 0.8"),
    "greate.mp3": cue(8, heard(FANFARES), "fade h 0 1.8 0.9"),
    "drum-roll1.mp3": Sound(drum_roll, heard(FANFARES, 0.7)),
    "roll-finish1.mp3": cue(9, heard(FANFARES), "fade h 0 2.2 1.6", one_side=True),
    "clap.m4a": noise(foley.applause, heard(FANFARES)),
    "vanity_btn.mp3": noise(foley.pad_button, heard(CUES)),
    "switching.mp3": noise(foley.turn, heard(CUES, 0.5)),
    # Heard at 0.7 on the memo pad, and at full volume, with the things, on the teacher's desk.
    "paper-take2.mp3": noise(foley.page, heard(CUES, 0.7)),
    "paper-round1.mp3": noise(foley.crumple, heard(CUES)),
    "cutting_a_paper.mp3": noise(foley.cut, heard(THINGS)),
    # As loud as its runners' rattle lets it be without clipping.
    "drawer-open1.m4a": noise(foley.drawer, heard(THINGS, 0.3)),
    "door_close_light.m4a": noise(foley.shut, heard(THINGS)),
    "locker.mp3": noise(foley.locker, heard(THINGS, 0.4)),
    "door_open.mp3": noise(foley.door, heard(THINGS)),
    # A fanfare when the phone shows a reward, and at 0.5 a thing when the keyhole's door opens.
    "door_open_light.mp3": noise(foley.unlock, heard(FANFARES)),
    "door_open_old.mp3": noise(foley.old_door, heard(THINGS)),
    "screw.m4a": noise(foley.screw, heard(THINGS, 0.5)),
    # The lever plays it twice, 0.2 s apart, and the pair is the thing heard.
    "dial.m4a": noise(foley.ratchet, heard(THINGS), starts=(0, 0.2)),
    "stone-rolls1.mp3": noise(foley.tumble, heard(THINGS)),
    # At 0.7 the bursts of stars, and at full volume the car's crash that opens the trampoline game.
    "collision.mp3": noise(foley.bump, heard(THINGS, 0.7)),
    "jump.mp3": noise(foley.boing, heard(THINGS)),
    "gong-played1.mp3": noise(lambda: foley.ring_bell(1), heard(THINGS, 0.8)),
    "gong-played2.mp3": noise(lambda: foley.ring_bell(3), heard(THINGS, 0.7)),
    "fishing_finish.mp3": noise(foley.splash, heard(THINGS)),
    "cat7.mp3": noise(foley.miaow, heard(THINGS)),
    "car.mp3": noise(foley.car, heard(THINGS, 0.7)),
}


def as_played(samples, sound):
    """The samples as the game plays them: once, or overlapping from each of the sound's starts."""
    offsets = [sound.channels * round(start * RATE) for start in sound.starts]
    heard = [0.0] * (max(offsets) + len(samples))
    for offset in offsets:
        for i, sample in enumerate(samples, offset):
            heard[i] += sample
    return heard


def level(samples, sound):
    """Brings the samples to the sound's loudness as played, or as near as the ceiling allows."""
    # A mono file plays through both speakers.
    heard = as_played(samples, sound)
    report = ffmpeg(heard, sound.channels, "-af", "apad=pad_dur=0.5,ebur128=dualmono=1", "-f", "null", "-")
    if sound.channels == 2:
        measured = float(re.findall(rb"I: *(-[\d.]+)", report.stderr)[-1])
    else:
        measured = max(map(float, re.findall(rb"M: *(-[\d.]+)", report.stderr)))
    gain = min(sound.loudness - measured, CEILING - 20 * math.log10(max(map(abs, samples))))
    return [sample * 10 ** (gain / 20) for sample in samples], measured + gain


def hide_margins(path):
    """Adds the loop's margins to the encoder delay and padding, which the header tells players to skip."""
    data = bytearray(path.read_bytes())
    tag = data.index(b"Xing") + 120
    both = int.from_bytes(data[tag + 21 : tag + 24], "big") + (LOOP_MARGIN << 12 | LOOP_MARGIN)
    data[tag + 21 : tag + 24] = both.to_bytes(3, "big")
    checksum = 0
    for byte in data[: tag + 34]:
        checksum ^= byte
        for _ in range(8):
            checksum = checksum >> 1 ^ 0xA001 * (checksum & 1)
    data[tag + 34 : tag + 36] = checksum.to_bytes(2, "big")
    path.write_bytes(data)


def remake(name):
    sound, path = SOUNDS[name], OUTPUT / name
    random.seed(name)
    samples, loudness = level(sound.render(), sound)
    seconds = len(samples) / sound.channels / RATE
    if sound.loops:
        # An encoder smears a file's edges, so the loop is given its own end before and start after.
        samples = samples[-2 * LOOP_MARGIN :] + samples + samples[: 2 * LOOP_MARGIN]
    if path.suffix == ".mp3":
        codec = ("-c:a", "libmp3lame", "-q:a", 3, "-id3v2_version", 0)
    else:
        # No noise substitution, which blurs a click and leaves its peak to the decoder's dice.
        codec = ("-c:a", "aac", "-b:a", "96k", "-aac_pns", 0)
    ffmpeg(samples, sound.channels, *codec, "-bitexact", path)
    if sound.loops:
        hide_margins(path)
    return f"{name:22} {seconds:6.2f} s {loudness:6.1f} LUFS"


if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(4) as pool:
        for line in pool.map(remake, sys.argv[1:] or SOUNDS):
            print(line)
