"""The newspaper zombie: it walks and bites reading its paper, gasps when the paper is torn away
and then stomps on in a rage."""

import math

import body as b
import kinds_parts as k
from motion import curve, wave
from plain import limb
import plain_parts as pp
from rigkit import Clip, Part, Rig

R = "Zombie_paper_root"
BODY = "Zombie_paper_body"
NEAR_ARM = ("Zombie_paper_leftarm_upper", "Zombie_paper_leftarm_lower", "Zombie_paper_hands")
FAR_ARM = ("Zombie_paper_rightarm_upper", "Zombie_paper_rightarm_lower", "Zombie_outerarm_hand")
NEAR_LEG = ("Zombie_paper_leftleg_upper", "Zombie_paper_leftleg_lower", "Zombie_paper_leftfoot")
FAR_LEG = ("Zombie_paper_rightleg_upper", "Zombie_paper_rightleg_lower", "Zombie_paper_rightfoot")
PAPERS = [f"Zombie_paper_paper{i}" for i in (3, 2, 1)]
HAND_AT = 24


def parts():
    hips = lambda h: (h, pp.below(h, 13), pp.below(h, 26))
    shoulders = lambda s: (s, pp.below(s, 12), pp.below(s, HAND_AT))
    papers = dict(zip((1, 2, 3), k.NP_PAPERS))
    return [
        Part("_ground"),
        Part(R, joint=k.NP_HIP),
        *limb(FAR_ARM, [*k.NP_FAR_ARM, k.NP_HANDS2], shoulders(k.NP_FAR_SHOULDER), BODY),
        *limb(FAR_LEG, k.NP_FAR_LEG, hips(k.NP_FAR_HIP), R),
        *limb(NEAR_LEG, k.NP_NEAR_LEG, hips(k.NP_NEAR_HIP), R),
        Part("Zombie_paper_lowerbody", k.NP_LOWERBODY[0], k.NP_HIP, R),
        Part("Zombie_paper_neck", pp.NECK_PIC, k.NP_NECK, BODY),
        Part(BODY, k.NP_BODY, k.NP_HIP, R),
        Part("anim_hair", k.NP_HAIRPIECE, k.NP_BACK_HAIR_ROOT, "anim_head1"),
        Part("anim_head1", k.NP_HEAD_LOOK, k.NP_NECK, BODY),
        Part("anim_head_jaw", pp.JAW, k.NP_JAW_HINGE, "anim_head1"),
        Part("anim_head2", joint=k.NP_JAW_HINGE, parent="anim_head1"),
        Part("anim_tongue", pp.TONGUE, (k.NP_JAW_HINGE[0] - 11.4, k.NP_JAW_HINGE[1] + 2.4), "anim_head_jaw",
             hidden=True),
        Part("anim_hairpiece", k.NP_HAIRPIECE, k.NP_HAIR_ROOT, "anim_head1"),
        Part("anim_head_glasses", k.NP_GLASSES_PIC, k.NP_GLASSES, "anim_head1"),
        # The whole paper is drawn over its torn stages, so that stages left shown together look whole.
        *[Part(f"Zombie_paper_paper{i}", papers[i], k.NP_PAPER, BODY) for i in (3, 2, 1)],
        Part("Zombie_paper_leftarm_torn", k.NP_NEAR_ARM_TORN, k.NP_NEAR_SHOULDER, NEAR_ARM[0], track=NEAR_ARM[0]),
        *limb(NEAR_ARM, [*k.NP_NEAR_ARM, k.NP_HANDS], shoulders(k.NP_NEAR_SHOULDER), BODY),
    ]


class Paper:
    def __init__(self, rig):
        self.rig = rig
        self.sk = b.Skeleton(rig, R, BODY, "anim_head1", "anim_head_jaw", NEAR_LEG, FAR_LEG, k.NP_NEAR_HIP,
                             k.NP_FAR_HIP, 13, 13, 4, NEAR_ARM, FAR_ARM,
                             front=[("anim_head1", (21, 20)), ("anim_head1", (24, 29)), (BODY, (28, 45)),
                                    (BODY, (30, 56))],
                             swing=[("anim_hairpiece", 0, 5), ("anim_hair", 0, 3)])

    def held(self, p, visible=True):
        """The paper between the two hands, upright; shrunk to nothing once it is gone (the code
        leaves its last stage shown, and whole-frame drawing ignores a part's opacity)."""
        near = self.rig.point_at(p, NEAR_ARM[2], pp.below(k.NP_NEAR_SHOULDER, HAND_AT + 3))
        far = self.rig.point_at(p, FAR_ARM[2], pp.below(k.NP_FAR_SHOULDER, HAND_AT + 3))
        body_angle = self.rig.world_angle(p, BODY)
        for name in PAPERS:
            p[name] = {"angle": -body_angle * 0.6, "dx": 0, "dy": 0, "sx": 1 if visible else 0, "sy": 1 if visible else 0}
        here = self.rig.joint_at(p, PAPERS[0])
        a = math.radians(body_angle)
        dx, dy = (near[0] + far[0]) / 2 - here[0] - 4, (near[1] + far[1]) / 2 - here[1] + 2
        for name in PAPERS:
            p[name]["dx"] = dx * math.cos(a) + dy * math.sin(a)
            p[name]["dy"] = -dx * math.sin(a) + dy * math.cos(a)

    def reading(self, t, ph, period=44):
        """Both forearms up, holding the paper before the face."""
        return ((38 + 4 * ph, 86 + 3 * wave(t, period, 0.1), -60),
                (30 - 4 * ph, 96 - 3 * wave(t, period, 0.1), -70))

    def stomping(self, t, ph, period=22):
        """Fists swinging hard in a rage."""
        return ((50 + 30 * ph, 40 + 10 * wave(t, period, 0.1), -10), (40 - 30 * ph, 40, -10))

    def clips(self):
        sk = self.sk
        gone = lambda p, t, *_: self.gone(p)
        yield b.walk(sk, "anim_walk", 44, 0.75, 24, 2.2, self.reading, head=12, jaw=2, dress=lambda p, t: self.held(p),
                     note="Reading as it shuffles.")
        yield b.idle(sk, "anim_idle", 30, lambda t, s: ((38 + 3 * s, 86, -60), (30 - 3 * s, 96, -70)),
                     dress=lambda p, t: self.held(p))
        yield b.eat(sk, "anim_eat", 37, (0.42,), lambda t, bite: ((30 + 6 * bite, 74, -50), (24 + 6 * bite, 84, -60)),
                    dress=lambda p, t, bite: self.held(p), note="Chewing with the paper lowered.")
        yield b.eat(sk, "anim_eat_nopaper", 37, (0.42,),
                    lambda t, bite: ((96 - 26 * bite, 6 + 24 * bite, -20), (84 - 22 * bite, 12 + 18 * bite, -10)),
                    dress=gone, hands=(k.NP_HANDS3.id, None), note="Chewing in a rage.")
        yield self.gasp()
        yield b.walk(sk, "anim_walk_nopaper", 22, 1.25, 11, 4.5, self.stomping, lean=-10, head=8, jaw=12, bob=1.4,
                     dress=lambda p, t: self.gone(p), hands=(k.NP_HANDS3.id, None),
                     note="The angry stomp, once the paper is gone.")
        yield b.death(sk, "anim_death", 41, 0.63,
                      lambda t, recoil, sag, reach: ((70 + 80 * recoil - 40 * sag + 60 * reach, 20, -20),
                                                     (58 + 70 * recoil - 30 * sag + 50 * reach, 24, -16)),
                      dress=gone, hands=(k.NP_HANDS3.id, None))

    def gone(self, p):
        self.held(p, visible=False)
        p["Zombie_paper_lowerbody"] = {"image": k.NP_LOWERBODY[1].id}
        p.setdefault(NEAR_ARM[2], {})["image"] = k.NP_HANDS3.id

    def gasp(self):
        """The paper torn from its hands: it freezes, jaw dropped and tongue out, throws its arms
        up and shakes, then slumps into the rage."""
        sk = self.sk
        frames = 13

        def pose(t):
            shock = curve([(0, 0), (2.5, 1), (9, 1), (frames - 1, 0.35)], t)
            shake = math.sin(t * 2.4) * (1 if 3 <= t <= 9 else 0)
            p = {R: {"dy": -1.5 * shock}}
            sk.upper(p, lean=6 * shock + 2 * shake, head=-14 * shock + 3 * shake, jaw=22 * shock,
                     near=(150 * shock + 30, 30 - 10 * shock, -10), far=(140 * shock + 24, 30, -10),
                     near_hand=k.NP_HANDS3.id)
            sk.stand(p, crouch=-0.8 * shock)
            self.gone(p)
            p["anim_tongue"] = {"dy": 0}
            return p

        return Clip("anim_gasp", frames, pose, show=["anim_tongue"], hide=["_ground"],
                    note="Once, at rate 8; the angry walk follows.")

def rig():
    r = Rig("REANIM_ZOMBIE_PAPER", parts(), swaps=[k.NP_LOWERBODY[1], k.NP_HANDS3, k.NP_MADHEAD],
            note="The newspaper zombie. The code draws the angry head over anim_head1 once the paper is\n"
                 "gone; the paper's tracks stay shown in the code then, so the clips without it shrink it away.")
    kind = Paper(r)
    for clip in kind.clips():
        r.add(clip)
    return r
