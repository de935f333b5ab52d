#!/usr/bin/env python3
"""Writes the kitchen shop's view templates from the shop sheet.

    tools/ShopContent/make_shop_content.py            # from the repository root

Outputs, all under data/:
  Shop/ShopItem.json                                the slot template
  {Restaurant}/ShopUpgradeTool.json                 one layout per restaurant
  {Restaurant}/ShopUpgrade/{Item}/{Item}_{0,1,2}.json  the item pictures

Every item of a restaurant gets a slot named after its type; SLOT_PARTNERS
lists the items that share another item's slot (the slot's own type first).
The pictures are a frame coloured by level around the item's sprite
"Sprites/ShopUpgrade/{Item}".
"""
import csv
import json
import os
from collections import OrderedDict

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")

# Own type -> further types shown by the same slot.
SLOT_PARTNERS = {
    "HotdogsMeatballsHotdogBuns": ["HotdogsMeatballsHotdogBunsBack"],
}

SLOT_SIZE = (170, 170)
COLUMNS = 6
STEP = (190, 186)
LAYOUT_CENTRE_Y = -40
FRAME_COLOURS = ["#B0BEC5FF", "#64B5F6FF", "#FFD54FFF"]


def write(path, doc):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def rect(size, position=(0, 0), **extra):
    r = {"position": list(position), "size": list(size)}
    r.update(extra)
    return r


def stretch(inset=(0, 0)):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": list(inset)}


def image(sprite, colour="#FFFFFFFF", raycast=False, sliced=False):
    c = {"type": "Image", "sprite": sprite, "color": colour, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    return c


def text(value, size, colour="#FFFFFFFF", align="Center"):
    return {"type": "TextOverride", "text": value, "fontSize": size, "color": colour,
            "horizontalAlignment": align, "verticalAlignment": "Middle", "raycastTarget": False,
            "autoSize": True, "fontSizeMin": 12, "fontSizeMax": size}


def slot_template():
    w, h = SLOT_SIZE
    return {"template": 1, "root": {
        "name": "ShopItem",
        "rect": rect(SLOT_SIZE),
        "components": [{
            "type": "ShopItemView",
            "_upgradeBtn": "@_upgradeBtn#Button",
            "_upgradeUiLinkBtn": "@_buttonPrice/_upgradeUiLinkBtn#Button",
            "_price": "@_buttonPrice/_upgradeUiLinkBtn/_price#TextOverride",
            "_coinsImg": "@_buttonPrice/_upgradeUiLinkBtn/_coinsImg#ImageOverride",
            "_background": "@_buttonPrice/_background",
            "_endBackground": "@_buttonPrice/_endBackground",
            "_recommendedPanel": "@_recommendedPanel",
            "_recommendedText": "@_recommendedPanel/_recommendedText#TextOverride",
            "_place": "@_place",
            "_buttonBox": "@_buttonBox#Button",
        }],
        "children": [
            {"name": "_upgradeBtn", "rect": stretch(),
             "components": [image("Sprites/UI/Panel", "#FFF8E7FF", raycast=True, sliced=True),
                            {"type": "Button"}]},
            {"name": "_place", "rect": rect((128, 128), (0, 14))},
            {"name": "_buttonPrice", "rect": rect((132, 40), (0, -h / 2 + 4)),
             "children": [
                 {"name": "_background", "rect": stretch(),
                  "components": [image("Sprites/UI/ButtonGreen", sliced=True)]},
                 {"name": "_endBackground", "rect": stretch(), "active": False,
                  "components": [image("Sprites/ShopUpgrade/EndBackground", sliced=True)]},
                 {"name": "_upgradeUiLinkBtn", "rect": stretch(),
                  "components": [image("Sprites/UI/White", "#FFFFFF00", raycast=True), {"type": "Button"}],
                  "children": [
                      {"name": "_coinsImg", "rect": rect((30, 30), (-42, 0)),
                       "components": [image("Sprites/Currency/CoinsUSA"), {"type": "ImageOverride"}]},
                      {"name": "_price", "rect": rect((84, 34), (16, 0)), "components": [text("", 26)]},
                  ]},
             ]},
            {"name": "_recommendedPanel", "rect": rect((150, 34), (0, h / 2 - 6)), "active": False,
             "components": [image("Sprites/ShopUpgrade/Recommended", sliced=True)],
             "children": [{"name": "_recommendedText", "rect": stretch((-12, -4)),
                           "components": [text("", 20)]}]},
            {"name": "_buttonBox", "rect": stretch(), "active": False,
             "components": [image("Sprites/UI/Panel", "#7F8C8DFF", raycast=True, sliced=True), {"type": "Button"}],
             "children": [{"name": "Lock", "rect": rect((80, 80)),
                           "components": [image("Sprites/ShopUpgrade/Lock")]}]},
        ],
    }}


def layout_template(restaurant, items):
    slots = [item for item in items if all(item not in v for v in SLOT_PARTNERS.values())]
    rows = (len(slots) + COLUMNS - 1) // COLUMNS
    children = [{"name": "Kitchen", "rect": rect((1200, 580), (0, LAYOUT_CENTRE_Y)),
                 "components": [image("Sprites/ShopUpgrade/Kitchen", sliced=True)]}]
    refs = []
    for k, item in enumerate(slots):
        row, column = divmod(k, COLUMNS)
        in_row = min(COLUMNS, len(slots) - row * COLUMNS)
        x = (column - (in_row - 1) / 2) * STEP[0]
        y = LAYOUT_CENTRE_Y + ((rows - 1) / 2 - row) * STEP[1]
        values = {"_type": item}
        if item in SLOT_PARTNERS:
            values["_additionalTypes"] = SLOT_PARTNERS[item]
        children.append({"name": item, "template": "Shop/ShopItem", "rect": rect(SLOT_SIZE, (x, y)),
                         "overrides": [{"type": "ShopItemView", "values": values}]})
        refs.append("@%s#ShopItemView" % item)
    return {"template": 1, "root": {
        "name": "ShopUpgradeTool", "rect": stretch(),
        "components": [{"type": "ShopToolsView", "Items": refs, "_scaleItems": ["@Kitchen"]}],
        "children": children}}


def picture_template(item, level):
    return {"template": 1, "root": {
        "name": "%s_%d" % (item, level), "rect": rect((128, 128)),
        "components": [image("Sprites/ShopUpgrade/Frame", FRAME_COLOURS[level], sliced=True)],
        "children": [{"name": "Item", "rect": stretch((-20, -20)),
                      "components": [image("Sprites/ShopUpgrade/" + item)]}]}}


def main():
    restaurants = OrderedDict()
    with open(os.path.join(DATA, "Config", "Sheets", "ShopUpgrades.csv"), encoding="utf-8") as f:
        for row in csv.DictReader(f):
            items = restaurants.setdefault(row["Restaurant"], [])
            if row["Item"] not in items:
                items.append(row["Item"])
    write("Shop/ShopItem.json", slot_template())
    for restaurant, items in restaurants.items():
        write("%s/ShopUpgradeTool.json" % restaurant, layout_template(restaurant, items))
        for item in items:
            for level in range(3):
                write("%s/ShopUpgrade/%s/%s_%d.json" % (restaurant, item, item, level), picture_template(item, level))


if __name__ == "__main__":
    main()
