"""The recipe and the place in the mix of every sound effect."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

import dsp
import foley
from dsp import layer
from foley import body_fall, burst, metal, punch, squeak, thump, whistle, whoosh, wood
from music import phrase
from voice import Voice

# General MIDI programs.
GLOCKENSPIEL, MARIMBA, XYLOPHONE, TIMPANI, ORCHESTRA_HIT = 9, 12, 13, 47, 55
TRUMPET, TROMBONE, BRASS, STEEL_DRUM = 56, 57, 61, 114

NERD = Voice(pitch=235, tract=1.1, nasal=2.5, vibrato=0.5, tilt=0.6)
CHEERLEADER = Voice(pitch=410, tract=1.28, breath=0.1, vibrato=0.25, tilt=0.55)
QUARTERBACK = Voice(pitch=98, tract=0.88, breath=0.14, growl=0.55, tilt=0.55)
TEACHER = Voice(pitch=290, tract=1.14, breath=0.04, vibrato=1.1, tilt=0.7)
PRINCIPAL = Voice(pitch=140, tract=0.97, growl=0.2, vibrato=0.4)

# The game starts a blow and both fighters' sounds together. The victim cries out a moment
# later, which keeps the three apart for the ear.
REACTION = 0.11


@dataclass(frozen=True)
class Effect:
    recipe: Callable
    loudness: float  # LUFS over the loudest 200 ms
    ceiling: float
    longest: float  # seconds
    volume: float  # what the game plays it at


EFFECTS = {}


def effect(loudness, ceiling, longest, volume=1.0):
    """Registers a recipe as the file sfx_<its name>.wav."""
    def register(recipe):
        EFFECTS[f"sfx_{recipe.__name__.rstrip('_')}.wav"] = Effect(recipe, loudness, ceiling, longest, volume)
        return recipe
    return register


cue = effect(-14, 0.45, longest=0.8, volume=0.7)
shout = effect(-18.5, 0.2, longest=0.8)
last_cry = effect(-18, 0.2, longest=1.6)


def render(effect):
    signal = dsp.high_pass(dsp.with_room(effect.recipe(), 0.12, 0.35), 45)
    audible = np.flatnonzero(np.abs(signal) > dsp.peak(signal) * dsp.gain(-46))
    signal = signal[audible[0]:audible[-1]][:dsp.samples(effect.longest)]
    signal = dsp.fade_out(signal, len(signal) / dsp.RATE / 6)
    signal = dsp.fade_out(signal[::-1], 0.0005)[::-1]
    return dsp.master(signal, dsp.burst_loudness, effect.loudness, effect.ceiling)


# Menus


@effect(-20, 0.45, longest=0.2)
def button1():
    """A knock on the desk."""
    return layer((0, 0.8, wood(0.09, 700)), (0, 0.4, thump(0.06, 420, 190)),
                 (0.025, 1, phrase(MARIMBA, "c'")))


@effect(-18, 0.45, longest=0.75)
def button2():
    """The till: drawer, coins and bell."""
    coins = foley.scatter(0.3, 12, lambda x: metal(0.1, 2300 + 800 * x))
    return layer((0, 0.8, wood(0.06, 430)), (0, 0.6, burst(0.09, 1500, 7000)), (0.04, 0.45, coins),
                 (0.07, 1, metal(0.75, 2093)), (0.07, 0.5, metal(0.6, 1397)))


@effect(-17.5, 0.45, longest=0.6)
def button3():
    """A flourish in the key of the menu music."""
    return layer((0, 0.6, thump(0.1, 380, 140)), (0, 1, phrase(XYLOPHONE, "fac'f'", tempo=300)),
                 (0.15, 0.5, phrase(GLOCKENSPIEL, "[c'f']3")), (0, 0.25, whoosh(0.25, 1500, 6000)))


@effect(-21, 0.4, longest=0.3)
def slide():
    """A card flicked over."""
    return layer((0, 1, whoosh(0.16, 900, 2400, 4200)), (0, 0.35, foley.pages(0.1)),
                 (0.11, 0.5, wood(0.04, 950)))


# The fight


@effect(-18, 0.5, longest=0.25)
def chalk():
    """A tap and a quick stroke on the board."""
    stroke = whoosh(0.15, 2600, 4200, 3400) * (1 + 0.7 * dsp.wobble(0.15, 260))
    return layer((0, 1, wood(0.06, 1150)), (0, 0.5, wood(0.09, 260)), (0.015, 0.9, stroke),
                 (0.06, 0.15, squeak(0.08, 2500, 3100)))


@cue
def attack_time():
    """High brass, climbing."""
    return layer((0, 1, phrase(TRUMPET, "Be[gb]3", tempo=170)),
                 (0, 0.8, phrase(BRASS, "B,E[GBe]3", tempo=170)),
                 (0, 0.5, burst(0.08, 900, 7000)), (0.176, 0.6, burst(0.16, 900, 7000)))


@cue
def defense_time():
    """Two low blasts, falling, over drums and a slammed locker."""
    return layer((0, 1, phrase(TROMBONE, "[E,B,]2[B,,^F,]3")), (0, 0.7, phrase(TIMPANI, "E,2B,,3")),
                 (0, 0.4, metal(0.25, 311)), (0.2, 0.4, metal(0.4, 233)))


@cue
def counter_time():
    """A spring, and mallets that run down and turn back up."""
    run = "bgeBegb"
    return layer((0, 0.7, foley.spring(0.45, 210)), (0, 1, phrase(XYLOPHONE, run, tempo=280)),
                 (0, 0.5, phrase(STEEL_DRUM, run, tempo=280)))


@effect(-10.5, 0.55, longest=0.35, volume=0.7)
def go():
    """The coach's whistle, pitched above the warnings because it can sound on top of one."""
    return layer((0, 1, whistle(0.24, 2750, 2900, 2900, 2800, trill=1)),
                 (0, 0.5, whistle(0.24, 3250, 3400, 3300, trill=1)),
                 (0, 1.1, burst(0.05, 700, 6000)), (0, 0.5, thump(0.08, 500, 200)))


@effect(-16.5, 0.35, longest=0.45)
def hit():
    return punch(1)


@effect(-14.5, 0.35, longest=0.9)
def critical_hit():
    """A heavier blow, an orchestra's stab and stars."""
    return layer((0, 1, punch(1.7)), (0, 0.6, phrase(ORCHESTRA_HIT, "e3")), (0, 0.3, metal(0.5, 740)),
                 (0.22, 0.2, phrase(GLOCKENSPIEL, "e'bg'e'", tempo=220)))


@effect(-11.5, 0.5, longest=2.0, volume=0.7)
def ko():
    """The heaviest blow, then three strokes of the ring bell."""
    bell = [(0.36 + 0.19 * n, 0.6, metal(length, 988)) for n, length in enumerate((0.7, 0.7, 1.5))]
    return layer((0, 1, dsp.with_room(punch(2.6), 0.4, 1.2)), (0, 0.6, phrase(ORCHESTRA_HIT, "[E,E]4")),
                 (0, 0.25, burst(1.3, 3500, 11000)), *bell)


@effect(-18, 0.5, longest=0.5)
def continue_():
    """One tick of the classroom clock, with a heartbeat."""
    return layer((0, 1, wood(0.12, 880)), (0, 0.7, phrase(MARIMBA, "[Bb]2")), (0, 0.6, thump(0.16, 170, 70)),
                 (0.17, 0.4, thump(0.16, 150, 62)))


# The Nerd: a reedy voice that cracks, and a textbook


@shout
def nerd_attack():
    return layer((0, 0.6, whoosh(0.14, 500, 1600)), (0.03, 1, NERD.say("n:40 y:50 a:210", 0, 4, 5, 12, 9)),
                 (0.07, 0.9, foley.book_slam()))


@shout
def nerd_dodge():
    snigger = NERD.say("n:40 y:30 eh:70 h:50 eh:60 h:50 eh:90", 5, 7, 4, 2, 0)
    return layer((0, 0.6, whoosh(0.18, 2600, 800)), (0, 0.35, foley.pages(0.2)), (0.08, 1, snigger))


@shout
def nerd_hit():
    return layer((0, 0.4, metal(0.07, 2600)), (0.03, 0.3, foley.pages(0.3)),
                 (REACTION, 1, NERD.say("a:130 ah:50 w:50 ee:130", 7, 13, 8, 3, 6)))


@last_cry
def nerd_die():
    wail = NERD.say("w:50 a:330 h:50 a:130 h:50 uh:240", 8, 14, 13, 8, 7, 2, -4)
    return layer((0, 0.4, foley.pages(0.9)), (REACTION, 1, wail), (0.95, 0.7, body_fall(110)),
                 (1.15, 0.8, foley.book_slam()))


# The Cheerleader: high and bright, with pom-poms


@shout
def cheerleader_attack():
    return layer((0, 0.8, foley.pom_poms(0.35)),
                 (0, 1, CHEERLEADER.say("h:40 ah:50 ee:50 y:40 ah:170", 0, 2, 1, 7, 6, 2)))


@shout
def cheerleader_dodge():
    return layer((0, 0.5, whoosh(0.15, 1500, 5000)), (0, 0.55, foley.pom_poms(0.3)),
                 (0.06, 1, CHEERLEADER.say("w:50 oo:90 h:50 oo:190", 0, 7, 8, 3, 4, 2)))


@shout
def cheerleader_hit():
    return layer((0, 0.6, foley.pom_poms(0.2)), (REACTION, 1, CHEERLEADER.say("ee:120 a:130", 6, 13, 11, 4)))


@last_cry
def cheerleader_die():
    wail = CHEERLEADER.say("n:60 oh:230 w:90 eh:300 ee:160", 5, 10, 7, 9, 6, 1, -5)
    return layer((0, 0.5, foley.pom_poms(0.3)), (REACTION, 1, wail), (0.95, 0.7, body_fall(120)),
                 (1.0, 0.55, foley.pom_poms(0.35)))


# The Quarterback: a gravelly bass, with helmet and pads


@shout
def quarterback_attack():
    return layer((0, 0.7, foley.pads()), (0.02, 1, QUARTERBACK.say("h:40 er:90 ah:260", 0, 6, 7, 5, 0)),
                 (0.12, 0.5, foley.pads()))


@shout
def quarterback_dodge():
    return layer((0, 0.4, squeak(0.1, 1500, 2100, 1700)), (0, 0.5, whoosh(0.22, 1100, 350)),
                 (0.08, 1, QUARTERBACK.say("h:50 uh:100 h:70 uh:140", 3, 5, 1, 2, -3)))


@shout
def quarterback_hit():
    return layer((0, 0.7, foley.pads()), (0.04, 0.4, wood(0.2, 340)),
                 (REACTION, 1, QUARTERBACK.say("uh:50 oh:70 oo:90 f:130", 7, 5, -2, -5)))


@last_cry
def quarterback_die():
    helmet = [(1.15 + start, 0.6 - start, wood(0.1, 420)) for start in (0, 0.13, 0.22, 0.28)]
    return layer((0, 0.6, foley.pads()),
                 (REACTION, 1, QUARTERBACK.say("uh:120 aw:400 oh:200 er:130", 6, 8, 4, 0, -4, -8)),
                 (0.95, 1, body_fall(65)), (0.96, 0.7, foley.pads()), *helmet)


# The Teacher: a prim, quavering alto, and a ruler


@shout
def teacher_attack():
    return layer((0, 0.6, whoosh(0.09, 2000, 6000)), (0.07, 1.2, foley.ruler_crack()),
                 (0.03, 1, TEACHER.say("h:50 ah:170", 3, 6, 4, -2)), (0.1, 0.5, foley.ruler_twang(0.35)))


@shout
def teacher_dodge():
    return layer((0, 0.5, whoosh(0.14, 3500, 1200)), (0.02, 0.6, foley.ruler_crack()),
                 (0.08, 1, TEACHER.say("ah:80 -:60 ah:80 -:60 ah:150", 3, 3, 0, 0, 5, -2)))


@shout
def teacher_hit():
    return layer((0, 0.5, foley.ruler_twang(0.3)), (REACTION, 1, TEACHER.say("oh:170 oo:110", 4, 12, 9, 2)))


@last_cry
def teacher_die():
    swoon = TEACHER.say("oh:280 m:90 ah:330 ee:150", 7, 12, 9, 7, 3, -2, -6)
    return layer((0, 0.6, foley.ruler_crack()), (REACTION, 1, swoon), (0.95, 0.7, body_fall(100)),
                 (1.02, 0.7, foley.ruler_twang(0.5)))


# The Principal: a pompous baritone, through a megaphone


@shout
def principal_attack():
    return layer((0, 0.25, foley.feedback(0.1, 1900, 2300)),
                 (0.02, 1, foley.megaphone(PRINCIPAL.say("h:40 eh:220 ee:120", 2, 8, 8, 6, 0))))


@shout
def principal_dodge():
    laugh = PRINCIPAL.say("h:40 oh:90 h:60 oh:90 h:60 oh:140", 4, 4, 1, 0, -4)
    return layer((0, 0.5, whoosh(0.2, 1500, 500)), (0.06, 0.8, laugh), (0.06, 0.45, foley.megaphone(laugh)))


@shout
def principal_hit():
    bark = PRINCIPAL.say("w:40 ah:150 m:60", 3, 9, 4, -2)
    return layer((0, 0.4, metal(0.12, 560)), (REACTION, 0.6, bark), (REACTION, 0.7, foley.megaphone(bark)),
                 (0.28, 0.2, foley.feedback(0.2, 2200, 2500)))


@last_cry
def principal_die():
    cry = foley.megaphone(PRINCIPAL.say("n:80 oh:520 oo:240", 5, 9, 8, 5, 0, -6, -12))
    return layer((0, 0.4, metal(0.12, 560)), (REACTION, 1, cry), (0.95, 0.9, body_fall(72)),
                 (1.08, 0.5, metal(0.2, 480)), (1.1, 0.22, foley.feedback(0.42, 2300, 2100, 500)))
