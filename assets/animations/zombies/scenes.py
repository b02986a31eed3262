"""The charred zombie's crumble, the hand rising from the lawn, and the mowed zombie."""

import math

import extras_parts as x
from motion import curve, ease_in, smoothstep, wave
from plain import limb
import plain_parts as pp
from body import picture_clip
from rigkit import Clip, Part, Rig


def charred():
    """It stands burnt black, blinks twice, shudders and crumbles into a smoking heap of ash,
    which settles flat as the animation ends. Parts vanish by shrinking, which whole-frame drawing
    shows as well as the interpolated one."""
    chunks = [Part(f"Zombie_charred{i + 1}", pic, pic.anchor) for i, pic in enumerate(x.CH_CHUNKS)]
    order = [5, 6, 8, 7, 9, 2, 1, 0, 3, 4]
    parts = [Part("Zombie_charred_pile2", x.CH_PILES[1], x.CH_PILES[1].anchor),
             *[chunks[i] for i in order],
             Part("Zombie_charred_head", x.CH_HEAD_PIC, x.CH_HEAD_PIC.anchor),
             Part("Zombie_charred_pupils", x.PUPILS, x.PUPILS.anchor, "Zombie_charred_head"),
             Part("Zombie_charred_pile1", x.CH_PILES[0], x.CH_PILES[0].anchor),
             Part("Zombie_charred_tail", x.CH_TAIL, x.CH_TAIL.anchor)]
    r = Rig("REANIM_ZOMBIE_CHARRED", parts, note="The burnt zombie, drawn 8 px above the zombie it was: its feet are on y 88.")
    frames = 31
    last = frames - 1
    # When each chunk starts to fall: the top first.
    starts = {0: 12, 1: 12.5, 2: 14, 3: 11, 4: 11.5, 5: 11.8, 6: 15.5, 7: 17, 8: 15.8, 9: 17.2}

    def pose(t):
        p = {}
        shake = math.sin(t * 3.1) * (0.8 if 7 <= t <= 12 else 0)
        for i in range(10):
            cx, cy = x.CHUNKS[i][0]
            u = min(1, max(0, (t - starts[i]) / 6))
            drop = (88 - cy - 4) * ease_in(u)
            # Each chunk falls into the heap and crumbles to nothing there.
            gone = 1 - smoothstep((u - 0.5) / 0.5)
            p[f"Zombie_charred{i + 1}"] = {"dx": shake + (42 - cx) * 0.4 * u, "dy": drop, "sx": (1 - 0.5 * u) * gone,
                                          "sy": (1 - 0.6 * u) * gone, "angle": (15 if i % 2 else -15) * u}
        hu = min(1, max(0, (t - 18) / 6))
        head_gone = 1 - smoothstep((hu - 0.5) / 0.5)
        p["Zombie_charred_head"] = {"dx": shake, "dy": 50 * ease_in(hu), "sx": (1 - 0.5 * hu) * head_gone,
                                    "sy": (1 - 0.6 * hu) * head_gone, "angle": -20 * hu}
        look = curve([(0, 0), (3, -1.2), (5, -1.2), (6, 1.2), (9, 1.2), (11, 0)], t)
        blink = 1 if (2 <= t < 3) or (8 <= t < 9) else 0
        p["Zombie_charred_pupils"] = {"dx": look, "sy": 1 - 0.9 * blink}
        grow1 = smoothstep((t - 12) / 6)
        grow2 = smoothstep((t - 17) / 7)
        # The heap settles flat as the animation ends.
        flat = 1 - smoothstep((t - 25) / (last - 25))
        p["Zombie_charred_pile1"] = {"sx": (0.05 + 0.95 * grow1) * (1 - grow2), "sy": (0.05 + 0.95 * grow1) * (1 - grow2)}
        p["Zombie_charred_pile2"] = {"sx": 0.05 + 0.95 * grow2, "sy": (0.05 + 0.95 * grow2) * flat}
        rise = t / last
        p["Zombie_charred_tail"] = {"dy": -30 * rise + 22 * smoothstep((t - 18) / 8), "dx": 3 * wave(t, 12),
                                    "sx": (0.8 + 0.5 * rise) * flat, "sy": (0.8 + 0.5 * rise) * flat,
                                    "angle": 90 + 10 * wave(t, 14)}
        return p

    r.add(Clip("anim_crumble", frames, pose, note="Played once at rate 15; the animation ends with it."))
    return r


def hand():
    """The hand bursting out of the lawn at the menu's lower left: the lawn bulges, bursts
    throwing clods, the arm rises clawing, opens its fingers wide and closes them to grab."""
    fingers = []
    for k in range(4):
        f1, f2 = x.ZH_FINGERS[k]
        fingers += [Part(f"Zombie_hand_finger{k + 1}_1", f1, f1.anchor, "Zombie_hand_hand"),
                    Part(f"Zombie_hand_finger{k + 1}_2", f2, f2.anchor, f"Zombie_hand_finger{k + 1}_1")]
    dirt = [Part(f"Zombie_hand_dirt{i + 1}", pic, pic.anchor, hidden=True) for i, pic in enumerate(x.DIGGER_DIRT)]
    parts = [Part("Zombie_hand_arm", x.ZH_ARM, x.ZH_ARM.anchor),
             *fingers,
             Part("Zombie_hand_hand", x.ZH_PALM, x.ZH_PALM.anchor, "Zombie_hand_arm"),
             *dirt,
             Part("Zombie_hand_overlay", x.ZH_OVERLAY, x.ZH_OVERLAY.anchor),
             *[Part(f"Zombie_hand_rock{k + 1}", pic, pic.anchor) for k, pic in enumerate(x.ZH_ROCKS)]]
    r = Rig("REANIM_ZOMBIE_HAND", parts,
            note="The hand of the adventure's start, drawn at (-50, 0) over the main menu: it rises out of the\n"
                 "lawn at the screen's lower left and holds its grab.")
    frames = 76
    last = frames - 1
    burst_at = 12
    rock_throw = [(-26, -40), (22, -46), (-12, -58), (14, -54), (-34, -22), (30, -26), (2, -64)]

    def pose(t):
        # The grab is held over the last two frames.
        t = min(t, last - 1)
        p = {}
        rise = smoothstep((t - 14) / 26)
        bob = 1.5 * wave(t, 20) * min(1, max(0, (t - 40) / 6))
        # Out of sight below the lawn until the lawn bursts open.
        p["Zombie_hand_arm"] = {"dy": 60 * (1 - rise) + bob, "angle": -8 + 10 * rise + 3 * wave(t, 30) * rise,
                                "shown": t >= burst_at}
        p["Zombie_hand_hand"] = {"angle": -6 + 10 * wave(t, 24, 0.1) * rise}
        spread = curve([(0, 0.4), (40, 0.2), (48, 1), (58, 1), (66, -1), (last, -1)], t)
        for k in range(4):
            wig = 12 * wave(t, 9, k * 0.23) * max(0, 1 - abs(t - 34) / 12) if t < 46 else 0
            fan = (k - 1.5) * 14 * max(0, spread)
            curl = -55 * max(0, -spread)
            p[f"Zombie_hand_finger{k + 1}_1"] = {"angle": fan + wig + curl * 0.8}
            p[f"Zombie_hand_finger{k + 1}_2"] = {"angle": wig * 0.8 + curl}
        stage = min(8, max(1, int((t - 2) / 3) + 1))
        for i in range(8):
            p[f"Zombie_hand_dirt{i + 1}"] = {"shown": i + 1 == stage and t < 34}
        p["Zombie_hand_overlay"] = {"sy": 0.3 + 0.7 * smoothstep(t / burst_at), "sx": 0.7 + 0.3 * smoothstep(t / burst_at)}
        for k in range(7):
            u = min(1, max(0, (t - burst_at - k * 0.6) / 16))
            dx, dy = rock_throw[k]
            p[f"Zombie_hand_rock{k + 1}"] = {"dx": dx * u, "dy": dy * 4 * u * (1 - u) + 6 * u,
                                            "angle": 200 * u * (1 if k % 2 else -1)}
        return p

    r.add(Clip("anim_play", frames, pose, show=[f"Zombie_hand_dirt{i + 1}" for i in range(8)],
               note="Played once at rate 30 and held; the level starts 450 ticks after the hand began."))
    return r


def mowed():
    """A zombie caught by a mower: flattened, it spins off, its spectacles flying. No code plays
    it; its clip is the plain zombie's parts tumbling."""
    elbow = pp.below(pp.OUTER_SHOULDER, pp.UPPER_ARM)
    parts = [Part("Zombie_mowed_root", joint=pp.HIP),
             Part("Zombie_mowed_body", pp.BODY, pp.HIP, "Zombie_mowed_root"),
             Part("Zombie_mowed_tie", pp.TIE, pp.TIE.anchor, "Zombie_mowed_body"),
             Part("Zombie_mowed_head", pp.HEAD, pp.NECK, "Zombie_mowed_body"),
             Part("Zombie_mowed_jaw", pp.JAW, pp.JAW_HINGE, "Zombie_mowed_head"),
             Part("Zombie_mowed_toupee", pp.TOUPE, pp.TOUPEE_ROOT, "Zombie_mowed_head"),
             Part("Zombie_mowed_glasses", x.GLASSES, x.GLASSES.anchor, "Zombie_mowed_head"),
             *limb(("Zombie_mowed_arm_upper", "Zombie_mowed_arm_lower", "Zombie_mowed_hand"), pp.OUTERARM,
                   (pp.OUTER_SHOULDER, elbow, pp.below(elbow, pp.FOREARM)), "Zombie_mowed_body")]
    r = Rig("REANIM_LAWNMOWEREDZOMBIE", parts, note="A zombie flattened by a mower. No code plays it.")
    frames = 25

    def pose(t):
        u = t / (frames - 1)
        gone = 1 - smoothstep((u - 0.7) / 0.3)
        return {"Zombie_mowed_root": {"dx": 40 * u, "dy": -30 * 4 * u * (1 - u) + 20 * u, "angle": 540 * u,
                                      "sy": (1 - 0.6 * smoothstep(u * 3)) * gone, "sx": (1 + 0.2 * smoothstep(u * 3)) * gone},
                "Zombie_mowed_glasses": {"dx": -30 * u, "dy": -40 * u + 50 * u * u, "angle": -400 * u},
                "Zombie_mowed_jaw": {"angle": -20}}

    r.add(Clip("anim_mowed", frames, pose))
    r.add(picture_clip(r, "IMAGE_ZOMBIEARM", [("Zombie_mowed_arm_lower", None), ("Zombie_mowed_hand", "Zombie_mowed_arm_lower")],
                       note="The picture of the lost arm: the forearm and hand hanging, drawn from this pose."))
    return r
