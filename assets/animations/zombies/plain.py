"""The plain zombie (normal, flag, cone, pail and door kinds): its rig and clips."""

import math

import body as b
from motion import wave
from rigkit import Part, Rig
import plain_parts as pp

R = "Zombie_root"
BODY = "Zombie_body"
NEAR_ARM = ("Zombie_outerarm_upper", "Zombie_outerarm_lower", "Zombie_outerarm_hand")
FAR_ARM = ("anim_innerarm1", "anim_innerarm2", "anim_innerarm3")
NEAR_LEG = ("Zombie_outerleg_upper", "Zombie_outerleg_lower", "Zombie_outerleg_foot")
FAR_LEG = ("Zombie_innerleg_upper", "Zombie_innerleg_lower", "Zombie_innerleg_foot")
DOORS = [f"anim_screendoor{i}" for i in (3, 2, 1)]
HATS = [f"anim_cone{i}" for i in (3, 2, 1)] + [f"anim_bucket{i}" for i in (3, 2, 1)]
# World turns of the arms that hold the door (or, the far one, the flag): both fists on the
# door's top edge, the flag's pole over the shoulder.
DOOR_ARMS = (128, 147)


def elbow(s):
    return pp.below(s, pp.UPPER_ARM)


def wrist(s):
    return pp.below(s, pp.UPPER_ARM + pp.FOREARM)


def limb(names, pictures, joints, parent):
    out = []
    for name, picture, joint in zip(names, pictures, joints):
        out.append(Part(name, picture, joint, parent))
        parent = name
    return out


def parts():
    hips = lambda h: (h, pp.below(h, pp.THIGH), pp.below(h, pp.THIGH + pp.SHIN))
    shoulders = lambda s: (s, elbow(s), wrist(s))
    cones = dict(zip((3, 2, 1), reversed(pp.CONES)))
    buckets = dict(zip((3, 2, 1), reversed(pp.BUCKETS)))
    doors = dict(zip((3, 2, 1), reversed(pp.DOORS)))
    return [
        Part("_ground"),
        Part(R, joint=pp.HIP),
        Part("Zombie_duckytube", joint=pp.HIP, parent=R),
        Part("anim_innerarm", joint=pp.INNER_SHOULDER, parent=BODY),
        *limb(FAR_ARM, pp.INNERARM, shoulders(pp.INNER_SHOULDER), "anim_innerarm"),
        Part("Zombie_innerarm_screendoor", pp.INNERARM_DOOR, pp.INNER_SHOULDER, BODY),
        Part("Zombie_flag", pp.FLAG, pp.FLAG_GRIP, "Zombie_innerarm_screendoor", track="Zombie_flaghand"),
        Part("Zombie_flaghand", pp.FLAGHAND, pp.FLAG_GRIP, "Zombie_flag"),
        Part("Zombie_innerarm_screendoor_hand", pp.INNERARM_DOOR_HAND, pp.below(pp.INNER_SHOULDER, pp.DOOR_ARM),
             "Zombie_innerarm_screendoor"),
        *limb(FAR_LEG, pp.INNERLEG, hips(pp.INNER_HIP), R),
        *limb(NEAR_LEG, pp.OUTERLEG, hips(pp.OUTER_HIP), R),
        Part("Zombie_underbody", pp.UNDERBODY, pp.HIP, R),
        Part("Zombie_neck", pp.NECK_PIC, pp.NECK, BODY),
        Part(BODY, pp.BODY, pp.HIP, R),
        Part("Zombie_tie", pp.TIE, pp.TIE.anchor, BODY),
        Part("anim_head1", pp.HEAD, pp.NECK, BODY),
        Part("anim_head2", pp.JAW, pp.JAW_HINGE, "anim_head1"),
        Part("anim_tongue", pp.TONGUE, pp.TONGUE_ROOT, "anim_head2"),
        Part("anim_hair", pp.HAIR, pp.HAIR_ROOT, "anim_head1"),
        Part("Zombie_toupee", pp.TOUPE, pp.TOUPEE_ROOT, "anim_head1", track="anim_hair"),
        Part("Zombie_mustache", joint=pp.JAW_HINGE, parent="anim_head1"),
        # The whole headwear is drawn over its worn stages, so that stages left shown together
        # look whole.
        *[Part(f"anim_cone{i}", cones[i], pp.HAT_ROOT, "anim_head1") for i in (3, 2, 1)],
        *[Part(f"anim_bucket{i}", buckets[i], pp.HAT_ROOT, "anim_head1") for i in (3, 2, 1)],
        # What is left of the arm once its forearm drops lies under the upper arm, in its track.
        Part("Zombie_outerarm_torn", pp.OUTERARM_UPPER2, pp.OUTER_SHOULDER, NEAR_ARM[0], track=NEAR_ARM[0]),
        *limb(NEAR_ARM, pp.OUTERARM, shoulders(pp.OUTER_SHOULDER), BODY),
        *[Part(f"anim_screendoor{i}", doors[i], pp.DOOR_GRIP, BODY) for i in (3, 2, 1)],
        Part("Zombie_outerarm_screendoor", pp.OUTERARM_DOOR, pp.OUTER_SHOULDER, BODY),
    ]


class Plain:
    def __init__(self, rig):
        self.rig = rig
        self.sk = b.Skeleton(rig, R, BODY, "anim_head1", "anim_head2", NEAR_LEG, FAR_LEG, pp.OUTER_HIP,
                             pp.INNER_HIP, pp.THIGH, pp.SHIN, pp.ANKLE_HEIGHT, NEAR_ARM, FAR_ARM,
                             front=[("anim_head1", (21, 20)), ("anim_head1", (24, 29)), (BODY, (28, 45)),
                                    (BODY, (30, 56))],
                             swing=[("Zombie_tie", 0, 3), ("Zombie_toupee", -4, 4)])

    def carry(self, p, *_):
        """The door arms, the flag and the door, which hangs between the fists on its top edge."""
        rig = self.rig
        body_angle = rig.world_angle(p, BODY)
        p["Zombie_innerarm_screendoor"] = {"angle": DOOR_ARMS[0] - body_angle}
        p["Zombie_outerarm_screendoor"] = {"angle": DOOR_ARMS[1] - body_angle}
        p["Zombie_flag"] = {"angle": pp.FLAG_LEAN - DOOR_ARMS[0] + 3 * math.sin(math.radians(body_angle * 20))}
        near = rig.point_at(p, "Zombie_outerarm_screendoor", pp.below(pp.OUTER_SHOULDER, pp.NEAR_DOOR_ARM + 3))
        far = rig.point_at(p, "Zombie_innerarm_screendoor_hand", pp.below(pp.INNER_SHOULDER, pp.DOOR_ARM + 3))
        for name in DOORS:
            p[name] = {"angle": -body_angle * 0.7, "dx": 0, "dy": 0}
        here = rig.joint_at(p, DOORS[0])
        a = math.radians(body_angle)
        dx, dy = (near[0] + far[0]) / 2 - here[0], (near[1] + far[1]) / 2 - here[1] + 2.5
        for name in DOORS:
            p[name]["dx"] = dx * math.cos(a) + dy * math.sin(a)
            p[name]["dy"] = -dx * math.sin(a) + dy * math.cos(a)

    def reaching(self, t, ph, period=40):
        """Both arms held out toward the plants, swinging a little against the legs."""
        return ((74 + 7 * ph, 20 + 5 * wave(t, period, 0.1), -18 + 8 * wave(t, period, 0.05)),
                (60 - 7 * ph, 24 - 5 * wave(t, period, 0.1), -16 - 8 * wave(t, period, 0.05)))

    def dangling(self, t, ph, period=46):
        """The near arm hanging, the far one half raised: the limping walk's."""
        return ((30 + 7 * ph, 12 + 5 * wave(t, period, 0.1), -18 + 8 * wave(t, period, 0.05)),
                (60 - 7 * ph, 24 - 5 * wave(t, period, 0.1), -16 - 8 * wave(t, period, 0.05)))

    def clips(self):
        sk = self.sk
        yield b.walk(sk, "anim_walk", 40, 0.8, 22, 2.6, self.reaching, dress=self.carry)
        yield b.walk(sk, "anim_walk2", 46, 0.7, 27, 2.2, self.dangling, limp=1.0, dress=self.carry,
                     note="The limping walk: the far foot drags.")
        yield b.idle(sk, "anim_idle", 30, lambda t, s: ((46 + 8 * s, 22 + 4 * wave(t, 30, 0.2), -12 + 6 * wave(t, 30, 0.1)),
                                                        (38 - 8 * s, 24, -12 - 6 * wave(t, 30, 0.1))), dress=self.carry)
        yield b.idle(sk, "anim_idle2", 36, lambda t, s: ((46 + 8 * s, 22, -12), (38 - 8 * s, 24, -12)), groan=True,
                     dress=self.carry)
        yield b.eat(sk, "anim_eat", 37, (0.14, 0.68),
                    lambda t, k: ((98 - 26 * k, 6 + 24 * k, -20 + 10 * k), (84 - 22 * k, 12 + 18 * k, -10 + 8 * k)),
                    dress=self.carry, hands=(pp.OUTERARM_HAND2.id, None))
        yield b.death(sk, "anim_death", 41, 0.77,
                      lambda t, recoil, sag, reach: ((70 + 80 * recoil - 40 * sag + 60 * reach, 20 + 10 * recoil, -20),
                                                     (58 + 70 * recoil - 30 * sag + 50 * reach, 24, -16)),
                      dress=self.carry)

    def head_picture(self):
        """The head alone, with its hair and jaw: the lost head's picture."""
        return b.picture_clip(self.rig, "IMAGE_ZOMBIEHEAD",
                              [("anim_head1", None), ("anim_head2", "anim_head1"), ("anim_hair", "anim_head1"),
                               ("Zombie_toupee", "anim_head1")], {"anim_head2": {"angle": -8}},
                              note="The picture of the lost head, drawn from this pose.")

def rig():
    r = Rig("REANIM_ZOMBIE", parts(), swaps=[pp.OUTERARM_HAND2],
            note="The plain zombie: the normal, flag, cone, pail and door kinds share it. The code shows\n"
                 "and hides its headwear, door, flag and arm tracks for each kind.")
    kind = Plain(r)
    for clip in kind.clips():
        r.add(clip)
    r.add(kind.head_picture())
    return r
