"""The pole-vaulting zombie: it runs with its pole, vaults the first plant in its way, landing
101 px further left, and walks on without the pole."""

import math

import body as b
import kinds_parts as k
from motion import curve, ease_in, ease_out, smoothstep, wave
from plain import limb
import plain_parts as pp
from rigkit import Clip, Part, Rig, direction

R = "Zombie_polevaulter_root"
BODY = "Zombie_polevaulter_body"
NEAR_ARM = ("Zombie_polevaulter_outerarm_upper", "Zombie_polevaulter_outerarm_lower", "Zombie_outerarm_hand")
FAR_ARM = ("Zombie_polevaulter_innerarm_upper", "Zombie_polevaulter_innerarm_lower", "Zombie_polevaulter_innerhand")
NEAR_LEG = ("Zombie_polevaulter_outerleg_upper", "Zombie_polevaulter_outerleg_lower", "Zombie_polevaulter_outerleg_foot")
FAR_LEG = ("Zombie_polevaulter_innerleg_upper", "Zombie_polevaulter_innerleg_lower", "Zombie_polevaulter_innerleg_foot")
POLE, POLE2 = "Zombie_polevaulter_pole", "Zombie_polevaulter_pole2"
LEAP = 101
# How far the body turns over the top of the pole, legs forward: the code places debris by the
# head's angles, so it stays under a quarter turn.
SWING = 78


def parts():
    shoulders = lambda s: (s, pp.below(s, 12), pp.below(s, 24))

    def leg(names, pictures, hip):
        upper, lower, foot, toe = pictures
        return [*limb(names, (upper, lower, foot), (hip, pp.below(hip, 13), pp.below(hip, 26)), R),
                Part(names[2].replace("foot", "toe"), toe, toe.anchor if hip == k.PV_NEAR_HIP else
                     (pp.below(hip, 26)[0] - 6.5, pp.below(hip, 26)[1] + 1), names[2])]

    return [
        Part("_ground"),
        Part(R, joint=k.PV_HIP),
        Part(POLE2, k.PV_POLES[1], k.PV_POLE_GRIP),
        *limb(FAR_ARM, [*k.PV_FAR_ARM, k.PV_HAND], shoulders(k.PV_FAR_SHOULDER), BODY),
        *leg(FAR_LEG, k.PV_LEGS["INNERLEG_"], k.PV_FAR_HIP),
        *leg(NEAR_LEG, k.PV_LEGS["OUTERLEG_"], k.PV_NEAR_HIP),
        Part(BODY, k.PV_BODY[0], k.PV_HIP, R),
        Part("anim_head1", pp.HEAD, pp.NECK, BODY),
        Part("anim_head2", pp.JAW, pp.JAW_HINGE, "anim_head1"),
        Part("anim_tongue", pp.TONGUE, pp.TONGUE_ROOT, "anim_head2", hidden=True),
        Part("anim_hair", k.PV_HAIR_PIC, k.PV_HAIR_ROOT, "anim_head1"),
        Part("Zombie_polevaulter_outerarm_torn", k.PV_NEAR_ARM_TORN, k.PV_NEAR_SHOULDER, NEAR_ARM[0], track=NEAR_ARM[0]),
        *limb(NEAR_ARM, [*k.PV_NEAR_ARM, k.PV_HAND], shoulders(k.PV_NEAR_SHOULDER), BODY),
        Part(POLE, k.PV_POLES[0], k.PV_POLE_GRIP),
    ]


class Vaulter:
    def __init__(self, rig):
        self.rig = rig
        self.sk = b.Skeleton(rig, R, BODY, "anim_head1", "anim_head2", NEAR_LEG, FAR_LEG, k.PV_NEAR_HIP, k.PV_FAR_HIP,
                             13, 13, 4, NEAR_ARM, FAR_ARM,
                             front=[("anim_head1", (21, 20)), ("anim_head1", (24, 29)), (BODY, (28, 45)),
                                    (BODY, (30, 56))],
                             swing=[("anim_hair", 0, 4)])

    def hold_pole(self, p, grip, angle, shown=True, hands=True):
        """The pole's two halves placed at the grip, pointing along the angle (its front tip's way);
        the hands on it, the far one a little further back."""
        for name, a in ((POLE, angle), (POLE2, angle + 180)):
            p[name] = {"dx": grip[0] - k.PV_POLE_GRIP[0], "dy": grip[1] - k.PV_POLE_GRIP[1], "angle": a,
                       "shown": shown}
        if hands:
            back = direction(angle + 180)
            b.reach(self.sk, p, NEAR_ARM, (grip[0], grip[1] - 2.5), hand=-40)
            b.reach(self.sk, p, FAR_ARM, (grip[0] + back[0] * 9, grip[1] + back[1] * 9 - 2.5), hand=-40)

    def carrying(self, p, t, period=24):
        """The pole held low before it, bobbing with the run."""
        hip = self.rig.joint_at(p, R)
        self.hold_pole(p, (hip[0] - 14, hip[1] - 4 + 0.8 * wave(t, period / 2, 0.3)), 96 + 2 * wave(t, period / 2))

    def no_pole(self, p, *_):
        for name in (POLE, POLE2):
            p[name] = {"shown": False}

    def swinging(self, t, ph, period=40):
        return ((20 + 24 * ph, 30, -10), (16 - 24 * ph, 32, -10))

    def run(self):
        return b.walk(self.sk, "anim_run", 24, 0.9, 12, 4.5, lambda t, ph: ((0, 0, 0), (0, 0, 0)), lean=-10, head=6,
                      jaw=10, bob=1.4, sway=1.5, dress=self.carrying,
                      note="Running with the pole held low before it.")

    def walk(self):
        return b.walk(self.sk, "anim_walk", 40, 0.8, 22, 2.6, self.swinging, dress=self.no_pole,
                      note="Walking on after the vault, without the pole.")

    def jump(self, walk):
        """The vault: the pole's tip planted on the lawn, the body swings up over it, turns over
        on top and drops 101 px left of where it started, into the walk's first pose. The vault
        sound comes at the push-off."""
        sk, rig = self.sk, self.rig
        frames = 37
        event = 0.4
        push = event * (frames - 1)
        top, land = 21.0, 29.0
        settle = 33.0
        run_grip = (k.PV_HIP[0] - 14, k.PV_HIP[1] - 4)
        length = k.POLE_HALF
        tip = (run_grip[0] - math.sqrt(length ** 2 - (80 - run_grip[1]) ** 2), 80)

        def pose(t):
            if t >= settle:
                # The walk's first pose, 101 px to the left.
                p = {n: dict(v) for n, v in walk.pose(0).items()}
                p[R]["dx"] = p[R].get("dx", 0) - LEAP
                self.no_pole(p)
                return p
            p = {}
            crouch = curve([(0, 0), (8, 0), (push, 5), (push + 2, -2), (top, 0)], t)
            if t <= push:
                # The last strides, the pole's tip lowered onto the lawn.
                p[R] = {"dy": crouch + 0.8 * wave(t, 12), "dx": -8 * smoothstep(max(0, (t - 8) / (push - 8)))}
                sk.upper(p, lean=-10 + 6 * smoothstep(t / push), head=6, jaw=10, near=(0, 0, 0), far=(0, 0, 0))
                phase = t * 2
                for leg, hip, off in ((NEAR_LEG, k.PV_NEAR_HIP, 0), (FAR_LEG, k.PV_FAR_HIP, 0.5)):
                    s = math.sin(2 * math.pi * (phase / 24 + off))
                    sk.step(p, leg, (hip[0] - 8 * smoothstep(max(0, (t - 8) / (push - 8))) + 4 * s,
                                     sk.ground_y - max(0, 3 * s)))
                grip_now = rig.joint_at(p, R)
                grip = (grip_now[0] - 14, grip_now[1] - 4)
                lowered = smoothstep(min(1, t / 8))
                angle = 96 + (math.degrees(math.atan2(-(tip[0] - run_grip[0]), tip[1] - run_grip[1])) - 96) * lowered
                self.hold_pole(p, grip, angle)
                return p
            if t <= top:
                # Swinging up the pole: the hands ride its top round the planted tip and the legs
                # swing up and forward until the body lies level over the plant.
                u = smoothstep((t - push) / (top - push))
                start = math.atan2(run_grip[0] - 8 - tip[0], tip[1] - run_grip[1] + 5)
                phi = start * (1 - u)
                grip = (tip[0] + length * math.sin(phi), tip[1] - length * math.cos(phi))
                spin = SWING * u
                r = math.radians(spin)
                # The hip hangs below the hands, turned with the body.
                off = (0, 30)
                hx = grip[0] + off[0] * math.cos(r) - off[1] * math.sin(r)
                hy = grip[1] + off[0] * math.sin(r) + off[1] * math.cos(r)
                p[R] = {"dx": hx - k.PV_HIP[0], "dy": hy - k.PV_HIP[1], "angle": spin}
                sk.upper(p, lean=0, head=-12 * u, jaw=18, near=(0, 0, 0), far=(0, 0, 0))
                tuck = math.sin(math.pi * u)
                for leg in (NEAR_LEG, FAR_LEG):
                    p[leg[0]] = {"angle": 60 * tuck}
                    p[leg[1]] = {"angle": -80 * tuck}
                    p[leg[2]] = {"angle": 20 * tuck}
                self.hold_pole(p, grip, math.degrees(math.atan2(-(tip[0] - grip[0]), tip[1] - grip[1])))
                return p
            # Off the pole: swinging its legs down and dropping to the landing spot.
            u = min(1, (t - top) / (land - top))
            r = math.radians(SWING)
            grip_top = (tip[0], tip[1] - length)
            start = (grip_top[0] - 30 * math.sin(r), grip_top[1] + 30 * math.cos(r))
            end = (k.PV_HIP[0] - LEAP, k.PV_HIP[1] + 3)
            hx = start[0] + (end[0] - start[0]) * u
            hy = start[1] + (end[1] - start[1]) * u - 22 * math.sin(math.pi * u) * (1 - u)
            spin = SWING * (1 - ease_out(u))
            squash = curve([(land, 0), (land + 1.5, 4), (settle, 0)], t)
            p[R] = {"dx": hx - k.PV_HIP[0], "dy": hy - k.PV_HIP[1] + squash, "angle": spin}
            sk.upper(p, lean=-4 * squash, head=4 - 8 * (1 - u), jaw=14 - 6 * u, near=(150 - 60 * u, 30, -10),
                     far=(140 - 70 * u, 30, -10))
            if t < land:
                tuck = 1 - u
                for leg in (NEAR_LEG, FAR_LEG):
                    p[leg[0]] = {"angle": 60 * tuck}
                    p[leg[1]] = {"angle": -80 * tuck}
                    p[leg[2]] = {"angle": 20 * tuck}
            else:
                for leg, hip in ((NEAR_LEG, k.PV_NEAR_HIP), (FAR_LEG, k.PV_FAR_HIP)):
                    sk.step(p, leg, (hip[0] - LEAP - 1, sk.ground_y))
            # The pole, let go, keeps turning about its tip, falls and is gone once it lies.
            fall = min(1, (t - top) / 6)
            down = 180 - 90 * ease_in(fall)
            grip = (tip[0] + length * math.sin(math.radians(180 - down)), tip[1] - length * math.cos(math.radians(180 - down)))
            self.hold_pole(p, grip, down, shown=t < land + 1, hands=False)
            return p

        def imaged(t):
            p = pose(t)
            if push <= t < land:
                p.setdefault(BODY, {})["image"] = k.PV_BODY[1].id
            return p

        return Clip("anim_jump", frames, imaged, events=[("vault", event)], show=["anim_tongue"], hide=["_ground"],
                    note="Held on its last frame: the code then moves the zombie 101 px left and walks on.")

    def clips(self):
        sk = self.sk
        walk = self.walk()
        yield self.run()
        yield self.jump(walk)
        yield walk
        yield b.idle(sk, "anim_idle", 30, lambda t, s: ((0, 0, 0), (0, 0, 0)),
                     dress=lambda p, t: self.upright(p, t), note="On the street, the pole stood up beside it.")
        yield b.eat(sk, "anim_eat", 25, (0.38, 0.8),
                    lambda t, bite: ((98 - 26 * bite, 6 + 24 * bite, -20), (84 - 22 * bite, 12 + 18 * bite, -10)),
                    dress=lambda p, t, bite: self.no_pole(p))
        yield b.death(sk, "anim_death", 41, 0.68,
                      lambda t, recoil, sag, reach: ((70 + 80 * recoil - 40 * sag + 60 * reach, 20, -20),
                                                     (58 + 70 * recoil - 30 * sag + 50 * reach, 24, -16)),
                      dress=lambda p, t, *_: self.no_pole(p))

    def upright(self, p, t):
        hip = self.rig.joint_at(p, R)
        grip = (hip[0] - 16, hip[1] - 16)
        for name, a in ((POLE, 180), (POLE2, 0)):
            p[name] = {"dx": grip[0] - k.PV_POLE_GRIP[0], "dy": grip[1] - k.PV_POLE_GRIP[1], "angle": a}
        b.reach(self.sk, p, NEAR_ARM, (grip[0], grip[1] + 1), hand=-70)
        b.reach(self.sk, p, FAR_ARM, (grip[0] + 1, grip[1] - 8), hand=-70)

    def head_picture(self):
        return b.picture_clip(self.rig, "IMAGE_ZOMBIEPOLEVAULTERHEAD",
                              [("anim_head1", None), ("anim_head2", "anim_head1"), ("anim_hair", "anim_head1")],
                              {"anim_head2": {"angle": -8}}, note="The picture of the lost head, drawn from this pose.")

def rig():
    r = Rig("REANIM_ZOMBIE_POLEVAULTER", parts(), swaps=[k.PV_BODY[1]], note="The pole-vaulting zombie.")
    kind = Vaulter(r)
    for clip in kind.clips():
        r.add(clip)
    r.add(kind.head_picture())
    return r
