#!/usr/bin/env python3
"""Writes the catalog content from the tables in tools/catalog/.

content/templates/catalog/items.json    one template object per item (ItemStatic, ItemStaticChar)
content/templates/catalog/leagues.json  one template object per league and mode (LeagueStatic)
content/catalog/experience.json         the player and ball experience curves, level by level

The output is deterministic and committed; tests read it as the game does.
"""
import json
import math
import pathlib
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLES = ROOT / "tools" / "catalog"
CONTENT = ROOT / "content"

# Icon and material paths name the files the desktop build draws; models are templates of their own.
ICON = "items/icon/{id}"
MATERIAL = "items/mat/{id}"
CHAR_MODEL = "templates/models/char/{id}"
CHAR_HEAD = "models/char/{id}_head"
HAIR_MODEL = "templates/models/hair/{id}"

# Every fifth item of a kind is a step dearer than the four before it.
PRICE_STEP = 0.25


def rows(path):
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            yield line.split()


def fail(message):
    sys.exit(f"gen_catalog: {message}")


def read_items():
    kinds, stats = [], {}
    for row in rows(TABLES / "items.txt"):
        if row[0] == "kind" and len(row) == 5:
            kinds.append({"prefix": row[1], "count": int(row[2]), "type": row[3], "price": int(row[4])})
        elif row[0] == "ball" and len(row) == 6:
            values = [int(v) for v in row[2:]]
            if any(v < 0 or v > 5 for v in values):
                fail(f"{row[1]}: stats run from 0 to 5")
            stats[row[1]] = values
        else:
            fail(f"items.txt: cannot read {' '.join(row)}")
    return kinds, stats


def item_object(kind, number, stats):
    item_id = f"{kind['prefix']}{number:02d}"
    # The first of each kind is worn from the start and never sold.
    price = 0 if number == 1 else math.floor(kind["price"] * (1 + PRICE_STEP * ((number - 1) // 5)))
    fields = {
        "type": "ItemStaticChar" if kind["type"] == "Character" else "ItemStatic",
        "itemType": kind["type"],
        "nameId": f"item_{item_id}",
        "spr": item_id,
        "sprPath": ICON.format(id=item_id),
        "matPath": MATERIAL.format(id=item_id),
        "buyCost": {"type": "coin", "amount": price} if price > 0 else {"type": "free", "amount": 0},
    }
    if kind["type"] == "Character":
        fields["playablePrefab"] = {"template": CHAR_MODEL.format(id=item_id)}
        fields["headMesh"] = CHAR_HEAD.format(id=item_id)
    elif kind["type"] == "Hair":
        fields["playablePrefab"] = {"template": HAIR_MODEL.format(id=item_id)}
    elif kind["type"] == "Ball":
        if item_id not in stats:
            fail(f"{item_id} has no stats line")
        power, spin, accuracy, keeping = stats.pop(item_id)
        fields.update(hasStat=True, power=power, spin=spin, accuracy=accuracy, goalKeeping=keeping)
    return {"name": item_id, "components": [fields]}


def items_template():
    kinds, stats = read_items()
    children = [item_object(k, n, stats) for k in kinds for n in range(1, k["count"] + 1)]
    if stats:
        fail(f"stats for balls that do not exist: {', '.join(sorted(stats))}")
    return {"name": "ItemCatalog", "children": children}


def leagues_template():
    children = []
    for mode, stadium in (("Freekick", "stadium{n:02d}"), ("Dribble", "dribbleStadium{n:02d}")):
        last_level, last_fee = -1, 0
        for rung, key, level, fee in rows(TABLES / "leagues.txt"):
            n, level, fee = int(rung), int(level), int(fee)
            if level <= last_level or fee <= last_fee:
                fail(f"league {key}: levels and fees must rise along the ladder")
            last_level, last_fee = level, fee
            children.append({"name": f"{mode.lower()}League{n:02d}", "components": [{
                "type": "LeagueStatic",
                "gameMode": mode,
                "leagueName": f"league_{key}",
                "limitLevel": level,
                "gameFee": fee,
                "leagueSprite": f"emblem_{key}",
                "leagueSpritePath": f"leagues/emblem/{key}",
                "sceneName": stadium.format(n=n),
            }]})
    return {"name": "LeagueCatalog", "children": children}


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def require_exp(a, c, level):
    """The game's curve: single-precision arithmetic, powers through double, half to even."""
    a, c = f32(a), f32(c)
    upper = f32(math.pow(a, level + 1))
    lower = f32(math.pow(a, level))
    need = f32(f32(c * f32(upper - 1.0)) - f32(c * f32(lower - 1.0)))
    return round(need)  # Python rounds halves to even


def experience_table():
    player = [{"level": lv, "need": require_exp(1.58335, 342.84735, lv)} for lv in range(15)]
    ball = [{"level": lv, "need": require_exp(1.33, 6.060606, lv)} for lv in range(5)]
    return {
        "player": player,
        "playerTotal": sum(r["need"] for r in player),
        "ball": ball,
        "ballTotal": sum(r["need"] for r in ball),
    }


def dumps(data):
    """One line per list entry, so a diff of the content shows the items that changed."""
    def one(value):
        return json.dumps(value, separators=(", ", ": "))

    lines = ["{"]
    keys = list(data)
    for i, key in enumerate(keys):
        comma = "," if i + 1 < len(keys) else ""
        value = data[key]
        if isinstance(value, list):
            lines.append(f'  "{key}": [')
            lines += [f"    {one(v)}{',' if j + 1 < len(value) else ''}" for j, v in enumerate(value)]
            lines.append(f"  ]{comma}")
        else:
            lines.append(f'  "{key}": {one(value)}{comma}')
    lines.append("}")
    return "\n".join(lines) + "\n"


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = dumps(data)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)
        print(f"wrote {path.relative_to(ROOT)}")


def main():
    write(CONTENT / "templates" / "catalog" / "items.json", items_template())
    write(CONTENT / "templates" / "catalog" / "leagues.json", leagues_template())
    write(CONTENT / "catalog" / "experience.json", experience_table())


if __name__ == "__main__":
    main()
