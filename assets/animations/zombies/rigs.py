"""Every rig this folder writes."""

import football
import paper
import plain
import scenes
import vaulter

ALL = [plain.rig(), football.rig(), paper.rig(), vaulter.rig(), scenes.charred(), scenes.hand(), scenes.mowed()]
