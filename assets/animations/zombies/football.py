"""The football zombie: a charging run, its helmet in three stages, an arm that drops."""

import body as b
import kinds_parts as k
from motion import wave
from plain import limb
import plain_parts as pp
from rigkit import Part, Rig

R = "Zombie_football_root"
BODY = "Zombie_football_upperbody"
NEAR_ARM = ("Zombie_football_rightarm_upper", "Zombie_football_rightarm_lower", "Zombie_football_rightarm_hand")
FAR_ARM = ("Zombie_football_leftarm_upper", "Zombie_football_leftarm_lower", "Zombie_football_leftarm_hand")
NEAR_LEG = ("Zombie_football_rightleg_upper", "Zombie_football_rightleg_lower", "Zombie_football_rightleg_foot")
FAR_LEG = ("Zombie_football_leftleg_upper", "Zombie_football_leftleg_lower", "Zombie_football_leftleg_foot")


def parts():
    hips = lambda h: (h, pp.below(h, 13), pp.below(h, 26))
    shoulders = lambda s: (s, pp.below(s, 12), pp.below(s, 24))
    helmets = dict(zip((1, 2, 3), k.FB_HELMETS))
    return [
        Part("_ground"),
        Part(R, joint=k.FB_HIP),
        *limb(FAR_ARM, k.FB_FAR_ARM, shoulders(k.FB_FAR_SHOULDER), BODY),
        *limb(FAR_LEG, k.FB_FAR_LEG, hips(k.FB_FAR_HIP), R),
        *limb(NEAR_LEG, k.FB_NEAR_LEG, hips(k.FB_NEAR_HIP), R),
        Part("Zombie_football_lowerbody", k.FB_LOWERBODY, k.FB_HIP, R),
        Part(BODY, k.FB_UPPERBODY[0], k.FB_HIP, R),
        Part("anim_head1", k.FB_HEAD, k.FB_NECK, BODY),
        Part("anim_head2", pp.JAW, k.FB_JAW_HINGE, "anim_head1"),
        Part("anim_tongue", pp.TONGUE, k.FB_TONGUE_ROOT, "anim_head2"),
        Part("anim_hair", joint=k.FB_HAT_ROOT, parent="anim_head1"),
        # The whole helmet is drawn over its worn stages: on the street the code leaves all three
        # shown, and the whole one is what shows.
        *[Part(f"zombie_football_helmet{i}", helmets[i], k.FB_HAT_ROOT, "anim_head1") for i in (3, 2, 1)],
        *limb(NEAR_ARM, k.FB_NEAR_ARM, shoulders(k.FB_NEAR_SHOULDER), BODY),
    ]


class Football:
    def __init__(self, rig):
        self.rig = rig
        self.sk = b.Skeleton(rig, R, BODY, "anim_head1", "anim_head2", NEAR_LEG, FAR_LEG, k.FB_NEAR_HIP, k.FB_FAR_HIP,
                             13, 13, 4, NEAR_ARM, FAR_ARM,
                             front=[("anim_head1", (33, 18)), ("anim_head1", (36, 26)), (BODY, (37, 40)),
                                    (BODY, (40, 52))])

    def pumping(self, t, ph, period=24):
        """Fists pumping as it charges."""
        return ((40 - 38 * ph, 70 + 10 * wave(t, period, 0.1), -10),
                (40 + 38 * ph, 72 - 10 * wave(t, period, 0.1), -10))

    def clips(self):
        sk = self.sk
        eating = [k.FB_FAR_ARM_EATING[0].id, k.FB_FAR_ARM_EATING[1].id]

        def eat_dress(p, t, bite):
            p[BODY]["image"] = k.FB_UPPERBODY[1].id
            p[FAR_ARM[0]]["image"], p[FAR_ARM[1]]["image"] = eating

        def death_dress(p, t, *_):
            p[BODY]["image"] = k.FB_UPPERBODY[2].id

        yield b.walk(sk, "anim_walk", 24, 0.9, 12, 4.2, self.pumping, lean=-16, head=10, jaw=4, bob=1.3, sway=1.5,
                     note="The charge: a short trotting stride, head down, fists pumping.")
        yield b.idle(sk, "anim_idle", 30, lambda t, s: ((20 + 6 * s, 30, -10), (16 - 6 * s, 34, -10)))
        yield b.eat(sk, "anim_eat", 37, (0.14, 0.68),
                    lambda t, bite: ((96 - 24 * bite, 10 + 24 * bite, -16), (86 - 20 * bite, 14 + 20 * bite, -10)),
                    lean=-16, dress=eat_dress, hands=(k.FB_NEAR_EATING_HAND.id, k.FB_FAR_ARM_EATING[2].id))
        yield b.death(sk, "anim_death", 41, 0.52,
                      lambda t, recoil, sag, reach: ((40 + 100 * recoil - 30 * sag + 40 * reach, 40, -10),
                                                     (36 + 90 * recoil - 30 * sag + 40 * reach, 40, -10)),
                      dress=death_dress)

    def head_picture(self):
        return b.picture_clip(self.rig, "IMAGE_ZOMBIEFOOTBALLHEAD", [("anim_head1", None), ("anim_head2", "anim_head1")],
                              {"anim_head2": {"angle": -8}}, note="The picture of the lost head, drawn from this pose.")

def rig():
    r = Rig("REANIM_ZOMBIE_FOOTBALL", parts(), swaps=k.FB_UPPERBODY[1:] + k.FB_FAR_ARM_EATING + [k.FB_NEAR_EATING_HAND],
            note="The football zombie.")
    kind = Football(r)
    for clip in kind.clips():
        r.add(clip)
    r.add(kind.head_picture())
    return r
