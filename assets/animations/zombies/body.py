"""The motions the zombie bodies share: walking on the ground track, standing, chewing and
falling over. A Skeleton names a body's parts; a clip's `dress` adds what a kind carries (a door,
a flag, a paper, a pole) to each frame's pose."""

import math

from motion import Step, curve, ease_in, ease_out, legs, smoothstep, wave
import rigkit
from rigkit import Clip

GROUND = 80


class Skeleton:
    def __init__(self, rig, root, torso, head, jaw, near_leg, far_leg, near_hip, far_hip, thigh, shin,
                 ankle_height, near_arm, far_arm, front, swing=()):
        self.rig = rig
        self.root, self.torso, self.head, self.jaw = root, torso, head, jaw
        self.near_leg, self.far_leg = near_leg, far_leg
        self.near_hip, self.far_hip = near_hip, far_hip
        self.thigh, self.shin = thigh, shin
        self.ground_y = GROUND - ankle_height
        self.near_arm, self.far_arm = near_arm, far_arm
        # Points of the body's front (rest frame) that rest on the lawn once it has fallen.
        self.front = front
        # Loose parts that swing with the walk: (part, rest angle, swing).
        self.swing = swing

    def upper(self, p, lean, head, jaw, near, far, near_hand=None, far_hand=None):
        """lean: the torso's turn; head: the head's; jaw: how far it hangs open (degrees); near,
        far: turns of each arm's parts from its shoulder down."""
        p[self.torso] = {"angle": lean}
        p[self.head] = {"angle": head}
        p[self.jaw] = {"angle": -jaw}
        for names, angles in ((self.near_arm, near), (self.far_arm, far)):
            for name, a in zip(names, angles):
                p[name] = {"angle": a}
        if near_hand:
            p[self.near_arm[-1]]["image"] = near_hand
        if far_hand:
            p[self.far_arm[-1]]["image"] = far_hand

    def step(self, p, leg, ankle, tilt=0.0):
        legs(self.rig, p, leg, self.root, ankle, tilt, self.thigh, self.shin)

    def stand(self, p, crouch=0.0, spread=1.0, shift=0.0):
        """Both feet planted under the hips, the hip lowered by crouch."""
        p.setdefault(self.root, {})
        p[self.root]["dy"] = p[self.root].get("dy", 0) + crouch
        self.step(p, self.near_leg, (self.near_hip[0] - 4 * spread + shift, self.ground_y))
        self.step(p, self.far_leg, (self.far_hip[0] + 3 * spread + shift, self.ground_y))

    def swing_loose(self, p, t, period, amount=1.0):
        for name, rest, swing in self.swing:
            p[name] = {"angle": rest + swing * amount * wave(t, period / 2, 0.2)}


def walk(sk, name, period, speed, stance, lift, arms, lean=-5.0, head=4.0, jaw=7.0, bob=0.9, sway=2.5,
         limp=0.0, dress=None, note=None, loose=1.0, hands=(None, None)):
    """A walk or run: each foot slides back at the ground's speed while planted, so the ground
    track (which moves the zombie) is the planted foot's own movement. arms(t, phase) gives the
    near and far arms' turns; limp drags the far foot and lurches the body."""
    near = Step(period, 0, stance, sk.near_hip[0] - speed * stance / 2, speed, lift, sk.ground_y)
    far = Step(period, period / 2, stance, sk.far_hip[0] - speed * stance / 2, speed, lift * (1 - 0.7 * limp),
               sk.ground_y, drag=2 * limp)

    def pose(t):
        p = {sk.root: {"dy": bob * math.cos(4 * math.pi * t / period) + 0.8 * limp * wave(t, period, 0.3),
                       "angle": (sway + 3 * limp) * wave(t, period)}}
        near_arm, far_arm = arms(t, wave(t, period, 0.25))
        sk.upper(p, lean=lean - 3 * limp + 1.2 * wave(t, period / 2, 0.1),
                 head=head + 8 * limp + (3 + 2 * limp) * wave(t, period / 2, -0.05),
                 jaw=jaw + 5 * limp + 4 * wave(t, period / 2, 0.3), near=near_arm, far=far_arm,
                 near_hand=hands[0], far_hand=hands[1])
        for step, leg in ((near, sk.near_leg), (far, sk.far_leg)):
            a, tilt = step.ankle(t)
            sk.step(p, leg, a, tilt * (1 - 0.6 * limp if leg is sk.far_leg else 1))
        sk.swing_loose(p, t, period, loose)
        if dress:
            dress(p, t)
        return p

    return Clip(name, period + 1, pose, loop=True, ground=speed * period, note=note)


def idle(sk, name, period, arms, groan=False, dress=None, note=None):
    """Swaying on the spot; the groaning idle throws its head back with its mouth wide open."""

    def pose(t):
        p = {sk.root: {"angle": 2 * wave(t, period), "dy": 0.5 * wave(t, period / 2, 0.25)}}
        sway = wave(t, period)
        if groan:
            g = curve([(0, 0), (period * 0.3, 1), (period * 0.55, 1), (period * 0.8, 0), (period, 0)], t)
            head, jaw, lean = 6 - 26 * g + 2 * sway, 4 + 18 * g, -4 + 5 * g
        else:
            head, jaw, lean = 6 + 4 * sway, 5 + 3 * wave(t, period / 2, 0.2), -4 + 1.5 * sway
        near_arm, far_arm = arms(t, sway)
        sk.upper(p, lean=lean, head=head, jaw=jaw, near=near_arm, far=far_arm)
        sk.stand(p, crouch=0.6)
        sk.swing_loose(p, t, period, 0.7)
        if dress:
            dress(p, t)
        return p

    return Clip(name, period + 1, pose, loop=True, hide=["_ground"], note=note)


def bite_curve(frames, chews):
    """1 at each chew moment (the jaw shut), falling to 0 (mouth wide) between them."""
    last = frames - 1
    bites = [c * last for c in chews]

    def k(t):
        best = 0
        for b in bites:
            for shift in (-last, 0, last):
                d = t - (b + shift)
                if -5 <= d <= 0:
                    best = max(best, smoothstep(1 + d / 5))
                elif 0 < d <= 4:
                    best = max(best, 1 - smoothstep(d / 4))
        return best

    return k


def eat(sk, name, frames, chews, arms, lean=-12.0, dress=None, hands=(None, None), note=None):
    """Leaning over the plant and biting it: the jaw snaps shut, head thrust down, on each chew
    moment the code times its bites and sounds by."""
    k_at = bite_curve(frames, chews)

    def pose(t):
        k = k_at(t)
        p = {sk.root: {"angle": -3 - 3 * k, "dy": 1.2 + 0.8 * k}}
        near_arm, far_arm = arms(t, k)
        sk.upper(p, lean=lean - 6 * k, head=-4 + 14 * k, jaw=16 * (1 - k) + 1, near=near_arm, far=far_arm,
                 near_hand=hands[0], far_hand=hands[1])
        sk.stand(p, spread=1.6)
        sk.swing_loose(p, t, frames - 1, 1.4)
        if dress:
            dress(p, t, k)
        return p

    events = [("chew", chews[0])] + ([("chew2", chews[1])] if len(chews) > 1 else [])
    return Clip(name, frames, pose, loop=True, events=events, hide=["_ground"], note=note)


def death(sk, name, frames, fall, arms, slide=10.0, toe_x=None, dress=None, hands=(None, None), note=None):
    """Recoils, sags at the knees and topples forward, the body turning about its toes; it hits
    the lawn at the fall moment, bounces once and lies still over the last two frames. The ground
    track slides it forward by `slide` pixels, easing to a stop."""
    last = frames - 1
    hit = fall * last
    toe_x = sk.near_hip[0] - 14 if toe_x is None else toe_x

    def pose(t):
        # It lies still over the last two frames, where the held clip rests.
        t = min(t, last - 1)
        g = slide * ease_out(min(1, t / hit))
        recoil = curve([(0, 0), (hit * 0.16, 1), (hit * 0.35, 0.2), (hit, 0)], t)
        sag = curve([(0, 0), (hit * 0.2, 0), (hit * 0.52, 1), (hit - 4, 0.6), (hit, 0.3)], t)
        tip = curve([(0, 0), (hit * 0.45, 0), (hit, -90, ease_in), (hit + 3, -83), (hit + 6.5, -90), (last, -90)], t)
        reach = min(1, max(0, (t - hit * 0.52) / (hit * 0.4)))
        p = {"_ground": {"dx": g}, sk.root: {"angle": 0, "dy": 0, "dx": 0}}
        near_arm, far_arm = arms(t, recoil, sag, reach)
        sk.upper(p, lean=-4 + 14 * recoil - 8 * sag, head=4 - 22 * recoil + 18 * sag, jaw=6 + 14 * recoil + 6 * sag,
                 near=near_arm, far=far_arm, near_hand=hands[0], far_hand=hands[1])
        sk.stand(p, crouch=4 * sag)
        pivot = (toe_x + g, GROUND)
        hip = sk.rig.joint_at(p, sk.root)
        r = math.radians(tip)
        rx, ry = hip[0] - pivot[0], hip[1] - pivot[1]
        p[sk.root]["dx"] += pivot[0] + rx * math.cos(r) - ry * math.sin(r) - hip[0]
        p[sk.root]["dy"] += pivot[1] + rx * math.sin(r) + ry * math.cos(r) - hip[1]
        p[sk.root]["angle"] += tip
        sk.swing_loose(p, t, last, 0.5 + recoil)
        if dress:
            dress(p, t, recoil, sag)
        # It lands on its chest and face: nothing goes below the lawn.
        low = max(sk.rig.point_at(p, part, point)[1] for part, point in sk.front)
        p[sk.root]["dy"] -= max(0.0, low - GROUND)
        return p

    return Clip(name, frames, pose, events=[("fall", fall)], note=note)


def picture_clip(rig, name, pieces, pose=None, note=None):
    """A clip that draws only the given pieces, for a picture drawn from the rig (which takes its
    first frame): copies of parts, without the body they hang from. pieces: (part, parent piece
    or None); the copies are hidden in every other clip."""
    copies = []
    for part_name, parent in pieces:
        part = rig.by_name[part_name]
        copies.append(rigkit.Part(f"{name}_{part_name}", part.picture, part.joint,
                                  f"{name}_{parent}" if parent else None, hidden=True))
    rig.parts.extend(copies)
    rig.by_name.update({c.name: c for c in copies})
    roots = [p.name for p in rig.parts if p.parent is None and not p.hidden]
    pose = pose or {}
    posed = {f"{name}_{k}": v for k, v in pose.items()}
    return Clip(name, 2, lambda t: posed, hide=roots, show=[c.name for c in copies], note=note)


def reach(sk, p, arm, target, elbow_forward=False, hand=0.0):
    """Turns an arm (upper, lower, hand) so that its wrist reaches the target."""
    rig = sk.rig
    shoulder = rig.joint_at(p, arm[0])
    parent = rig.world_angle(p, rig.by_name[arm[0]].parent)
    a1, a2 = rigkit.ik(shoulder, target, 12, 12, forward=elbow_forward)
    p[arm[0]] = {"angle": a1 - parent}
    p[arm[1]] = {"angle": a2 - a1}
    p.setdefault(arm[2], {})["angle"] = hand
