#!/usr/bin/env python3
"""Plays adventure level 3 headless with the host interface on, to show the award screen.

Run from build/<preset>/game: plants peashooters as sun allows, collects sun and the award packet,
then clicks the award screen's button (the page's break), answers onGameContinue and prints the
states passed, the page calls and the saved level. Shots: /tmp/award-fading.png (during the fade)
and /tmp/award.png (faded in, with its button).
"""
import json
import subprocess
import sys

STORE = "/tmp/hix-award-demo"
game = subprocess.Popen(["./hix-headless", "--data", ".", "--seed", "3", "--store", STORE, "--start", "adventure:3",
                         "--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)


def send(line):
    game.stdin.write(line + "\n")
    game.stdin.flush()


def probe():
    send("probe")
    while True:
        line = game.stdout.readline()
        if not line:
            sys.exit("the game ended")
        if line.startswith("probe "):
            return json.loads(line[6:])
        if line.startswith("call") and "Broadcast" not in line:
            print(line.strip())


send("host-result isProxyReady true")
send("run 200")
send("host onGameStart")
cells = [(col, row) for col in range(5) for row in (2, 1, 3)]
for tick in range(0, 40000, 50):
    send("run 50")
    state = probe()
    if state["state"] == "ShowAward":
        print("ShowAward")
        send("run 100")
        send("shot /tmp/award-fading.png")
        send("run 90")
        send("shot /tmp/award.png")
        send("click 267 351")
        send("run 5")
        print(probe()["state"], "after the click")
        send("host onGameContinue")
        send("run 50")
        after = probe()
        print(after["state"], "level", after["level"])
        break
    if state["state"] != "PlayLevel":
        continue
    for coin in state["coins"]:
        if coin["collecting"]:
            continue
        if coin["type"] == "sun":
            send("click %d %d" % (coin["x"] + 20, coin["y"] + 20))
        else:
            for dx in (5, 20, 35):
                for dy in (5, 25, 45, 65):
                    send("click %d %d" % (coin["x"] + dx, coin["y"] + dy))
        send("run 1")
    bank = state["bank"]
    if bank and bank[0] and bank[0]["ready"] and state["sun"] >= 100 and cells:
        col, row = cells.pop(0)
        send("click 99 40")
        send("run 1")
        send("click %d %d" % (25 + 54 * col + 27, 77 + 67 * row + 33))
        send("run 1")
game.stdin.close()
game.wait()
with open(STORE + "/hix.json") as store:
    print("saved level", json.load(store)["saveData"]["level"])
