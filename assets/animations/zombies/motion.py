"""Motion helpers: curves through key values, periodic waves and the stepping of a walking leg."""

import math

import rigkit


def smoothstep(u):
    u = max(0.0, min(1.0, u))
    return u * u * (3 - 2 * u)


def ease_in(u):
    u = max(0.0, min(1.0, u))
    return u * u


def ease_out(u):
    u = max(0.0, min(1.0, u))
    return 1 - (1 - u) * (1 - u)


def curve(keys, t, ease=smoothstep):
    """The value at t of a curve through (time, value) keys, easing between each pair; a key may
    carry its own ease as a third item."""
    if t <= keys[0][0]:
        return keys[0][1]
    for a, b in zip(keys, keys[1:]):
        if t <= b[0]:
            e = a[2] if len(a) > 2 else ease
            return a[1] + (b[1] - a[1]) * e((t - a[0]) / (b[0] - a[0]))
    return keys[-1][1]


def wave(t, period, phase=0.0):
    """A sine wave of the clip's period, its phase in turns."""
    return math.sin(2 * math.pi * (t / period + phase))


class Step:
    """One foot of a walk over a period of frames: planted from `plant` for `stance` frames,
    sliding back at the ground's speed, then swung forward to plant again. x positions are of the
    ankle in the rig's frame; front is where it plants."""

    def __init__(self, period, plant, stance, front, speed, lift, ground_y, drag=0.0):
        self.period = period
        self.plant = plant
        self.stance = stance
        self.front = front
        self.speed = speed
        self.lift = lift
        self.ground_y = ground_y
        self.drag = drag

    def phase(self, t):
        return (t - self.plant) % self.period

    def ankle(self, t):
        u = self.phase(t)
        back = self.front + self.speed * self.stance
        if u <= self.stance:
            return (self.front + self.speed * u, self.ground_y), 0.0
        v = (u - self.stance) / (self.period - self.stance)
        x = back + (self.front - back) * smoothstep(v)
        y = self.ground_y - self.lift * math.sin(math.pi * v) ** (1 + self.drag)
        tilt = -14 * math.sin(math.pi * min(1, v * 1.6)) * (1 - v) + 10 * math.sin(math.pi * v) * v
        return (x, y), tilt

    def planted(self, t):
        return self.phase(t) <= self.stance


def legs(rig, pose, parts, hip_part, ankle, foot_angle, thigh, shin):
    """Poses thigh, shin and foot (part names) so that the ankle reaches the point with the foot
    turned to foot_angle in the animation's frame."""
    upper, lower, foot = parts
    hip = rig.joint_at(pose, upper)
    parent_angle = rig.world_angle(pose, hip_part)
    a1, a2 = rigkit.ik(hip, ankle, thigh, shin)
    pose.setdefault(upper, {})["angle"] = a1 - parent_angle
    pose.setdefault(lower, {})["angle"] = a2 - a1
    pose.setdefault(foot, {})["angle"] = foot_angle - a2
