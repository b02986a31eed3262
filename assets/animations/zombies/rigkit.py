"""Rigs made from parts laid out in one frame: the animation's own pixels, y down, the character
facing left, every part at rest unturned. A part is a picture and the joint it turns about; the
rig's pivots and rest positions follow from where each picture's canvas lies. Clips are poses
computed frame by frame; the written keys keep only the frames where a value bends."""

import math


class Picture:
    """A part picture: how to draw it (in the frame of the rig it was designed in), the point of
    that drawing it turns about, and, once fitted to its canvas, where its top-left corner lies."""

    def __init__(self, id, draw, anchor):
        self.id = id
        self.draw = draw
        self.anchor = anchor
        self.origin = None
        self.size = None

    @property
    def pivot(self):
        return (self.anchor[0] - self.origin[0], self.anchor[1] - self.origin[1])


class Part:
    """A track of the rig: a picture (or none, for a locator) whose pivot sits on the joint, at
    rest, in the rig's frame."""

    def __init__(self, name, picture=None, joint=(0, 0), parent=None, track=None, hidden=False):
        self.name = name
        self.picture = picture
        self.joint = joint
        self.parent = parent
        self.track = track
        self.hidden = hidden

    @property
    def image(self):
        return self.picture.id if self.picture else None

    @property
    def pivot(self):
        return self.picture.pivot if self.picture else (0, 0)

    @property
    def origin(self):
        px, py = self.pivot
        return (self.joint[0] - px, self.joint[1] - py)


class Clip:
    """frames: the clip's length; pose(t) gives, for frame t, each moved part's values: dx, dy
    (from its rest position, in its parent's pixels), angle (degrees, clockwise), sx, sy, alpha,
    image, shown."""

    def __init__(self, name, frames, pose, loop=False, events=(), show=(), hide=(), ground=None,
                 note=None):
        self.name = name
        self.frames = frames
        self.pose = pose
        self.loop = loop
        self.events = list(events)
        self.show = list(show)
        self.hide = list(hide)
        self.ground = ground
        self.note = note

    def at(self, event):
        """The frame (fractional) at which the named event falls."""
        for name, fraction in self.events:
            if name == event:
                return fraction * (self.frames - 1)
        raise KeyError(event)


# Affine maps as (a, b, c, d, tx, ty): a point (x, y) goes to (a x + c y + tx, b x + d y + ty).
def _compose(outer, inner):
    a1, b1, c1, d1, x1, y1 = outer
    a2, b2, c2, d2, x2, y2 = inner
    return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
            a1 * x2 + c1 * y2 + x1, b1 * x2 + d1 * y2 + y1)


def apply(m, p):
    a, b, c, d, tx, ty = m
    return (a * p[0] + c * p[1] + tx, b * p[0] + d * p[1] + ty)


def direction(degrees):
    """Where a bone hanging straight down points once turned by the angle."""
    r = math.radians(degrees)
    return (-math.sin(r), math.cos(r))


def angle_of(v):
    """The turn that makes a bone hanging straight down point along v."""
    return math.degrees(math.atan2(-v[0], v[1]))


def ik(hip, ankle, l1, l2, forward=True):
    """Turns of a two-bone limb from the hip so that its end reaches the ankle, the knee bending
    toward the facing side (left) when forward: world angles of the upper and lower bones."""
    dx, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 1e-6)
    d = max(d, abs(l1 - l2) + 1e-6)
    base = angle_of((dx, dy))
    bend = math.degrees(math.acos(max(-1, min(1, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))))
    upper = base + bend if forward else base - bend
    u = direction(upper)
    knee = (hip[0] + u[0] * l1, hip[1] + u[1] * l1)
    lower = angle_of((ankle[0] - knee[0], ankle[1] - knee[1]))
    return upper, lower


class Rig:
    def __init__(self, name, parts, fps=12, note=None, swaps=()):
        self.name = name
        self.parts = parts
        # Pictures drawn for the rig that no part rests on: image keys show them, or the code
        # draws them over a track.
        self.swaps = list(swaps)
        self.fps = fps
        self.note = note
        self.clips = []
        self.by_name = {p.name: p for p in parts}

    def add(self, clip):
        self.clips.append(clip)
        return clip

    def rest_at(self, part):
        if part.parent is None:
            return part.joint
        parent = self.by_name[part.parent]
        return (part.joint[0] - parent.origin[0], part.joint[1] - parent.origin[1])

    def world(self, pose):
        """Each part's map from its picture's pixels to the animation's, in a pose."""
        out = {}

        def visit(part):
            if part.name in out:
                return out[part.name]
            v = pose.get(part.name, {})
            ax, ay = self.rest_at(part)
            ax += v.get("dx", 0)
            ay += v.get("dy", 0)
            r = math.radians(v.get("angle", 0))
            sx, sy = v.get("sx", 1), v.get("sy", 1)
            local = (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, ax, ay)
            px, py = part.pivot
            local = _compose(local, (1, 0, 0, 1, -px, -py))
            if part.parent is not None:
                local = _compose(visit(self.by_name[part.parent]), local)
            out[part.name] = local
            return local

        for p in self.parts:
            visit(p)
        return out

    def joint_at(self, pose, name):
        """Where a part's joint lies in the animation in a pose."""
        part = self.by_name[name]
        return apply(self.world(pose)[name], part.pivot)

    def point_at(self, pose, name, local_point):
        """Where a point given in rest-pose animation pixels of a part lies in a pose."""
        part = self.by_name[name]
        return apply(self.world(pose)[name], (local_point[0] - part.origin[0], local_point[1] - part.origin[1]))

    def world_angle(self, pose, name):
        total = 0
        part = self.by_name[name]
        while part is not None:
            total += pose.get(part.name, {}).get("angle", 0)
            part = self.by_name.get(part.parent) if part.parent else None
        return total

    def text(self):
        out = []
        if self.note:
            out += [f"# {line}" if line else "#" for line in self.note.splitlines()]
        out.append("# Written by assets/animations/zombies/generate.py: change that and run it again.")
        out.append(f"fps {self.fps}")
        out.append("")
        for p in self.parts:
            words = [f"part {p.name}"]
            if p.track and p.track != p.name:
                words.append(f"track {p.track}")
            if p.image:
                words.append(f"image {p.image}")
                words.append(f"pivot {_n(p.pivot[0])} {_n(p.pivot[1])}")
            if p.parent:
                words.append(f"parent {p.parent}")
            ax, ay = self.rest_at(p)
            if (ax, ay) != (0, 0):
                words.append(f"at {_n(ax)} {_n(ay)}")
            if p.hidden:
                words.append("hidden")
            out.append(" ".join(words))
        for clip in self.clips:
            out.append("")
            out += _clip_text(self, clip)
        return "\n".join(out) + "\n"


def _n(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


_TOLERANCE = {"dx": 0.03, "dy": 0.03, "angle": 0.08, "sx": 0.002, "sy": 0.002, "alpha": 0.004}


def _thin(values, tolerance, keep=()):
    """The frames to key so that straight runs between them stay within the tolerance, with
    the frames given kept."""
    keep = {0, len(values) - 1, *keep}

    def split(i, j):
        worst, at = 0, None
        for k in range(i + 1, j):
            line = values[i] + (values[j] - values[i]) * (k - i) / (j - i)
            if abs(values[k] - line) > worst:
                worst, at = abs(values[k] - line), k
        if at is not None and worst > tolerance:
            keep.add(at)
            split(i, at)
            split(at, j)

    ends = sorted(keep)
    for i, j in zip(ends, ends[1:]):
        split(i, j)
    return sorted(keep)


def _clip_text(rig, clip):
    out = []
    if clip.note:
        out += [f"# {line}" for line in clip.note.splitlines()]
    out.append(f"clip {clip.name} {clip.frames}" + (" loop" if clip.loop else ""))
    if clip.show:
        out.append("  show " + " ".join(clip.show))
    if clip.hide:
        out.append("  hide " + " ".join(clip.hide))
    if clip.ground is not None:
        out.append(f"  ground {_n(clip.ground)}")
    for name, fraction in clip.events:
        out.append(f"  event {name} {_n(fraction)}")
    poses = [clip.pose(t) for t in range(clip.frames)]
    keys = {}  # frame -> part -> list of words
    for part in rig.parts:
        series = {}
        for t, pose in enumerate(poses):
            for channel, value in pose.get(part.name, {}).items():
                series.setdefault(channel, [None] * clip.frames)[t] = value
        rest = dict(zip(("dx", "dy"), (0, 0)))
        for channel, values in series.items():
            default = {"sx": 1, "sy": 1, "alpha": 1, "angle": 0, "image": part.image}.get(channel, rest.get(channel))
            values = [default if v is None else v for v in values]
            if channel in ("image", "shown"):
                frames = [t for t in range(clip.frames) if t == 0 or values[t] != values[t - 1]]
                if channel == "image" and values[0] == part.image:
                    frames = frames[1:]
                for t in frames:
                    word = f"image {values[t]}" if channel == "image" else ("show" if values[t] else "hide")
                    keys.setdefault(t, {}).setdefault(part.name, []).append(word)
                continue
            if all(abs(v - default) < 1e-9 for v in values):
                continue
            # The code reads the ground track's movement: it keeps every bend.
            tolerance = 1e-4 if part.name == "_ground" else _TOLERANCE[channel]
            # A held clip rests on its last two frames: both are keyed, so they match exactly.
            for t in _thin(values, tolerance, () if clip.loop else (clip.frames - 2,)):
                v = values[t]
                if channel in ("dx", "dy"):
                    ax, ay = rig.rest_at(part)
                    word = f"x {_n(ax + v)}" if channel == "dx" else f"y {_n(ay + v)}"
                else:
                    word = f"{channel} {_n(v)}"
                keys.setdefault(t, {}).setdefault(part.name, []).append(word)
    for t in sorted(keys):
        out.append(f"  key {t}")
        for part in rig.parts:
            words = keys[t].get(part.name)
            if words:
                out.append(f"    {part.name} " + " ".join(words))
    return out
