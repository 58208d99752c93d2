"""The noises that the sound font lacks, each modelled on its cause. A sound is a list of samples."""

import math
import random

RATE = 44100
TAU = 2 * math.pi


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def curve(*points):
    """The function of time that joins these (time, value) points with straight lines."""

    def at(t):
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t < t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
        return points[-1][1]

    return at


def mix(*layers):
    """Adds up (start, peak level, sound) layers."""
    out = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in layers)
    for start, level, sound in layers:
        gain = level / max(map(abs, sound))
        for i, sample in enumerate(sound, round(start * RATE)):
            out[i] += gain * sample
    return out


def shaped(sound, envelope):
    return [sample * envelope(i / RATE) for i, sample in enumerate(sound)]


def band(sound, centre, q):
    """A band-pass filter. Its centre is a frequency or a function of time."""
    out, low, mid = [], 0.0, 0.0
    for i, sample in enumerate(sound):
        g = math.tan(math.pi * (centre(i / RATE) if callable(centre) else centre) / RATE)
        passed = (mid + g * (sample - low)) / (1 + g * (g + 1 / q))
        mid = 2 * passed - mid
        low += 2 * g * passed
        out.append(passed / q)
    return out


def body(sound, *resonances):
    """The sound as heard through (frequency, q, level) resonances."""
    return mix(*((0, level, band(sound, centre, q)) for centre, q, level in resonances))


def tone(seconds, pitch, harmonics=(1,)):
    out, phase = [], 0.0
    for t in times(seconds):
        phase += TAU * pitch(t) / RATE
        out.append(sum(level * math.sin(n * phase) for n, level in enumerate(harmonics, 1)))
    return out


def hiss(seconds, centre, q=1.0):
    return band(band([random.gauss(0, 1) for _ in times(seconds)], centre, q), centre, q)


def swell(seconds, peak=0.4):
    return curve((0, 0), (seconds * peak, 1), (seconds, 0))


def swish(seconds, start, end, q=1.0):
    return shaped(hiss(seconds, curve((0, start), (seconds, end)), q), swell(seconds))


def strike(*modes):
    """Something struck, ringing in (frequency, decay time, level) modes."""
    return [
        sum(level * math.exp(-t / decay) * math.sin(TAU * pitch * t) for pitch, decay, level in modes)
        for t in times(7 * max(decay for _, decay, _ in modes))
    ]


def burst(centre, decay):
    return shaped(hiss(7 * decay, centre, 0.7), lambda t: math.exp(-t / decay))


def wood(pitch, decay):
    ratios = (1, 1.58, 2.31, 3.4, 4.7, 6.6)
    ring = strike(*((pitch * ratio, decay / ratio**0.7, 1 / ratio**0.6) for ratio in ratios))
    return mix((0, 1, ring), (0, 0.5, burst(pitch * 4, decay / 3)))


def metal(pitch, decay, click=0.6, rise=0.0):
    """Struck steel. A soft blow clicks less, and its ring builds up over `rise` seconds."""
    ratios = (1, 1.47, 2.09, 2.56, 3.39, 4.18)
    ring = strike(*((pitch * ratio, decay / ratio**0.5, 1 / ratio) for ratio in ratios))
    if rise:
        ring = shaped(ring, lambda t: min(1, t / rise))
    return mix((0, 1, ring), (0, click, burst(3500, 0.003)))


def slips(seconds, rate, jitter):
    """Friction: a train of small jerks, `rate` of them a second."""
    out, due = [], 0.0
    for t in times(seconds):
        out.append(random.uniform(0.6, 1) if t >= due else 0.0)
        if t >= due:
            due += random.uniform(1 - jitter, 1 + jitter) / rate(t)
    return out


def creak(seconds, rate, size=1.0):
    resonances = ((430, 14, 0.8), (780, 18, 1), (1240, 20, 0.8), (1900, 22, 0.45), (2750, 20, 0.2))
    ring = body(slips(seconds, rate, 0.05), *((f / size, q, level) for f, q, level in resonances))
    return shaped(ring, curve((0, 0), (seconds * 0.15, 1), (seconds * 0.7, 0.8), (seconds, 0)))


def crackle(seconds, count, low, high):
    """Paper's creases giving way, one at a time."""
    return mix(*(
        (random.uniform(0, seconds), random.uniform(0.4, 1) ** 3,
         burst(random.uniform(low, high), random.uniform(0.001, 0.005)))
        for _ in range(count)
    ))


def latch(click=0.6):
    return mix((0, 0.6, metal(1500, 0.008, click)), (0.07, 1, metal(1050, 0.014, click)), (0.07, 0.7, wood(260, 0.02)))


def pad_button():
    return mix((0, 1, wood(880, 0.016)), (0.045, 0.25, wood(1320, 0.006)))


def turn():
    return swish(0.2, 500, 1500, 1.2)


def page():
    flick = shaped(crackle(0.26, 45, 1800, 6000), swell(0.3))
    return mix((0, 0.7, swish(0.3, 1500, 4200, 0.7)), (0, 0.8, flick), (0.24, 0.7, burst(1100, 0.014)))


def crumple():
    return mix(*(
        layer
        for start, level in ((0, 1), (0.27, 0.85), (0.52, 0.6))
        for layer in ((start, level, crackle(0.22, 70, 900, 6000)), (start, level / 4, swish(0.26, 2800, 1500)))
    ))


def cut():
    """A blade drawn once through card, as long as the box's cut: its point goes in, it catches and slips, and
    fibres tear under it, until it runs out at the far edge."""
    seconds = 0.95
    pressure = curve((0, 0.3), (0.03, 1), (0.35, 0.85), (0.7, 0.9), (0.88, 0.6), (seconds, 0))
    rate = curve((0, 230), (0.2, 380), (0.5, 320), (0.75, 360), (seconds, 290))
    catches = body(slips(seconds, rate, 0.8), (950, 3, 0.6), (2400, 3, 1), (4100, 4, 0.5))
    fibres = mix(*(
        (random.uniform(0.01, seconds - 0.01), random.uniform(0.2, 1) ** 2,
         burst(random.uniform(1800, 6500), random.uniform(0.0004, 0.002)))
        for _ in range(320)
    ))
    grit = hiss(seconds, 3800, 1.2)
    stroke = shaped(mix((0, 0.8, catches), (0, 1, fibres), (0, 0.25, grit)), pressure)
    return mix((0, 0.5, burst(2600, 0.004)), (0.005, 1, stroke))


def drawer():
    runners = body(slips(0.38, curve((0, 120), (0.2, 300), (0.38, 180)), 0.6), (240, 4, 1), (620, 4, 0.8), (1400, 3, 0.4))
    slide = mix((0, 1, shaped(runners, curve((0, 0.4), (0.2, 1), (0.38, 0.5)))), (0, 0.8, swish(0.38, 700, 1300)))
    return mix((0, 0.4, wood(300, 0.012)), (0.01, 0.9, slide), (0.38, 0.8, wood(190, 0.035)))


def shut():
    return mix((0, 1, wood(185, 0.04)), (0.028, 0.45, wood(410, 0.018)), (0.035, 0.2, metal(1700, 0.008)))


def locker():
    """The door is a steel sheet that meets its frame softly and rings on, so no click stands out of it."""
    sheet = ((196, 0.15, 1), (337, 0.13, 0.7), (611, 0.1, 0.4))
    panel = mix(*((0, level, metal(pitch, decay, 0.2, 0.004)) for pitch, decay, level in sheet))
    hinge = creak(0.35, curve((0, 520), (0.35, 760)), 0.6)
    return mix((0, 0.6, latch()), (0.08, 1, panel), (0.15, 0.35, panel), (0.22, 0.3, hinge))


def door():
    hinge = creak(0.45, curve((0, 90), (0.25, 210), (0.45, 170)))
    return mix((0, 1, latch()), (0.15, 0.4, hinge), (0.12, 0.15, swish(0.6, 300, 600)))


def unlock():
    """A key turns, the bolt slides back softly, and the light door swings open."""
    key = [(0.035 * i, 0.3, metal(2300 + 170 * i, 0.006)) for i in range(4)]
    swing = [(0.38, 0.6, creak(0.3, curve((0, 240), (0.3, 400)), 0.75)), (0.36, 0.2, swish(0.45, 300, 600))]
    return mix(*key, (0.22, 0.8, latch(0.2)), *swing)


def old_door():
    hinge = creak(1.7, curve((0, 22), (0.35, 70), (0.7, 190), (0.9, 140), (1.25, 260), (1.7, 45)), 1.15)
    return mix((0, 0.9, latch()), (0.12, 1, hinge), (1.8, 0.45, wood(140, 0.04)))


def screw():
    twists = [(0.16 * i, 0.6, creak(0.12, curve((0, 380 + 60 * i), (0.12, 620 + 60 * i)), 0.5)) for i in range(3)]
    return mix(*twists, *((0.16 * i, 0.8, metal(2100, 0.007)) for i in range(3)))


def ratchet():
    """Three teeth and the catch. The lever plays it twice, 0.2 s apart."""
    teeth = [(0.028 * i, 0.6, metal(1250 + 90 * i, 0.007, 0.3)) for i in range(3)]
    return mix(*teeth, (0.09, 1, metal(620, 0.02, 0.2, 0.002)), (0.09, 0.9, wood(210, 0.02)))


def tumble():
    bounces = ((0, 1), (0.23, 0.7), (0.39, 0.55), (0.5, 0.4), (0.58, 0.28), (0.635, 0.2), (0.675, 0.12))
    return mix(*((start, level, wood(random.uniform(290, 430), 0.024)) for start, level in bounces))


def bump():
    thud = shaped(tone(0.25, lambda t: 110 + 330 * math.exp(-t / 0.03), (1, 0.4)), lambda t: math.exp(-t / 0.04))
    return mix((0, 1, thud), (0, 0.8, burst(1400, 0.022)), (0, 0.5, wood(520, 0.03)))


def boing():
    def pitch(t):
        return (520 - 340 * math.exp(-t / 0.13)) * (1 + 0.09 * math.sin(TAU * 21 * t))

    return shaped(tone(0.45, pitch, (1, 0.45, 0.2, 0.08)), lambda t: min(t / 0.005, 1) * (1 - t / 0.45) ** 2)


def ring_bell(strokes):
    """The boxing ring's gong. Each mode has a twin a few hertz away, and the two beat."""
    modes = ((587, 0.55, 0.7), (1180, 0.45, 1), (1597, 0.36, 0.8), (2410, 0.25, 0.6), (3120, 0.18, 0.4), (4390, 0.1, 0.3))
    twins = [(pitch * 1.006, decay, level / 2) for pitch, decay, level in modes]
    clang = mix((0, 1, strike(*modes, *twins)), (0, 0.5, burst(2600, 0.006)))
    return mix(*((0.24 * i, 1, clang) for i in range(strokes)))


def splash():
    def bubble(pitch):
        return shaped(tone(0.09, lambda t: pitch * (1 + 9 * t)), lambda t: math.exp(-t / 0.014))

    spray = shaped(hiss(0.7, curve((0, 1100), (0.15, 2800), (0.7, 3800)), 0.6), lambda t: min(t / 0.03, 1) * math.exp(-t / 0.13))
    starts = [random.uniform(0.03, 0.75) for _ in range(30)]
    drops = [(start, 0.6 * (0.9 - start), bubble(random.uniform(550, 1900))) for start in starts]
    return mix((0, 0.8, bubble(260)), (0, 1, spray), *drops)


def miaow():
    """A throat behind a mouth that opens and closes: m-i-a-o-w."""
    melody = curve((0, 520), (0.1, 690), (0.25, 760), (0.5, 660), (0.75, 470))
    throat = tone(0.75, lambda t: melody(t) * (1 + 0.008 * math.sin(TAU * 23 * t)), [1 / n for n in range(1, 13)])
    jaw = curve((0, 550), (0.1, 850), (0.3, 1500), (0.5, 1200), (0.75, 600))
    tongue = curve((0, 3300), (0.12, 3400), (0.35, 2400), (0.75, 1300))
    voice = body(throat, (jaw, 3, 1), (tongue, 5, 0.55), (4200, 6, 0.1))
    return shaped(voice, curve((0, 0), (0.03, 0.3), (0.14, 1), (0.5, 0.85), (0.75, 0)))


def car():
    """Revs, hoots twice and is upon us after one second."""
    revs = curve((0, 48), (0.3, 95), (0.4, 80), (1, 150), (1.6, 85))
    engine = body(slips(1.6, revs, 0.12), (170, 3, 1), (420, 3, 0.8), (950, 2, 0.35))
    reeds = [(0, 1, tone(0.16, lambda t: pitch, (0.6, 1, 0.7, 0.5, 0.3, 0.15))) for pitch in (392, 494)]
    hoot = shaped(mix(*reeds), curve((0, 0), (0.01, 1), (0.14, 1), (0.16, 0)))
    return mix((0, 1, shaped(engine, curve((0, 0.3), (1, 1), (1.6, 0)))), (0.3, 0.45, hoot), (0.52, 0.5, hoot))


def clap(hollow):
    """Two palms meeting: a crack of air, and the hollow between the hands ringing under it."""
    crack = burst(random.uniform(1600, 3200), random.uniform(0.003, 0.006))
    cup = shaped(band([random.gauss(0, 1) for _ in times(0.04)], hollow, 6), lambda t: math.exp(-t / 0.006))
    return mix((0, 1, crack), (0, 0.5, cup))


def applause():
    """A few people clapping, each at a pace and with a pair of hands of their own; the nearest are loudest."""
    force = curve((0, 0.7), (0.4, 1), (3, 0.85), (4.6, 0.25))
    claps = []
    for nearness in (1, 0.8, 0.6, 0.5, 0.4, 0.35, 0.3, 0.25):
        pace, hollow = random.uniform(3.8, 5.4), random.uniform(700, 1500)
        t, stop = random.uniform(0, 0.3), random.uniform(3.6, 4.6)
        while t < stop:
            claps.append((t, nearness * force(t) * random.uniform(0.75, 1), clap(hollow)))
            t += random.uniform(0.92, 1.08) / pace
    return mix(*claps)

