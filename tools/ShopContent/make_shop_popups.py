#!/usr/bin/env python3
"""Writes the kitchen shop window, its upgrade popup and the new-restaurant
popup templates (data/Windows/Shop.json, data/Popups/ShopUpgrade.json,
data/Popups/NewRestaurantOpened.json). Run from the repository root."""
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_shop_content import rect, stretch, image, text, write

def button(name, r, sprite, label=None, label_size=32, extra_children=(), raycast=True):
    ch = list(extra_children)
    if label is not None:
        ch.append({"name": "Label", "rect": stretch((-24, -12)), "components": [text(label, label_size)]})
    return {"name": name, "rect": r, "components": [image(sprite, raycast=raycast, sliced=True), {"type": "Button"}],
            "children": ch}

close = {"name": "Close_button", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-16, -16], "size": [80, 80]},
         "components": [image("Sprites/UI/Close", raycast=True), {"type": "Button"}]}

# --- the shop window
shop_close = dict(close); shop_close = json.loads(json.dumps(close)); shop_close["name"] = "Close"
shop_close["rect"]["position"] = [-56, -50]
currency = {"name": "CurrencyBar", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -46], "size": [460, 68]},
  "components": [image("Sprites/UI/Panel", "#2C3E50E6", sliced=True),
                 {"type": "CurrencyView", "_txtCoins": "@CurrencyBar/Coins/Count#TextOverride", "_txtGems": "@CurrencyBar/Gems/Count#TextOverride"}],
  "children": [
    {"name": "Coins", "rect": rect((190, 56), (-110, 0)), "children": [
        {"name": "Icon", "rect": rect((48, 48), (-66, 0)), "components": [image("Sprites/Currency/CoinsUSA"), {"type": "ImageOverride"}]},
        {"name": "Count", "rect": rect((120, 44), (20, 0)), "components": [text("0", 30, align="Left")]}]},
    {"name": "Gems", "rect": rect((190, 56), (100, 0)), "children": [
        {"name": "Icon", "rect": rect((48, 48), (-66, 0)), "components": [image("Sprites/Currency/Gems")]},
        {"name": "Count", "rect": rect((110, 44), (14, 0)), "components": [text("0", 30, align="Left")]}]},
    button("BankButton", rect((52, 52), (196, 0)), "Sprites/UI/ButtonGreen", "+", 34),
  ]}
shop = {"template": 1, "root": {"name": "Shop", "rect": stretch(),
  "components": [{"type": "ShopWindowView", "_btnClose": "@Close#Button", "_currencyView": "@CurrencyBar#CurrencyView",
                  "_background": "@Background", "_bankButtons": ["@CurrencyBar/BankButton#Button"],
                  "_imgBackground": "@Background#Image", "_coinsImg": "@CurrencyBar/Coins/Icon#ImageOverride"}],
  "children": [
    {"name": "Background", "rect": stretch(), "components": [{"type": "Image", "color": "#F3E3C3FF", "raycastTarget": True}]},
    currency, shop_close]}}
write("Windows/Shop.json", shop)

# --- the upgrade popup
def row(name, caption_field, y, coins):
    kids = [{"name": "Caption", "rect": rect((200, 44), (-170, 0)), "components": [text("", 26, "#FFFFFFFF", "Left")]},
            {"name": "Current", "rect": rect((90, 44), (-10, 0)), "components": [text("", 30, "#FFFFFFFF")]},
            {"name": "Arrow", "rect": rect((40, 40), (60, 0)), "components": [image("Sprites/ShopUpgrade/Arrow")]},
            {"name": "New", "rect": rect((90, 44), (130, 0)), "components": [text("", 30, "#B9F6CAFF")]}]
    if coins:
        kids.append({"name": "Coins", "rect": rect((32, 32), (196, 0)), "components": [image("Sprites/Currency/CoinsUSA"), {"type": "ImageOverride"}]})
    return {"name": name, "rect": rect((440, 48), (0, y)),
            "components": [{"type": "ShopUpgradeParametersView", "_currentParameter": "@PopupContent/Parameters/%s/Current#TextOverride" % name,
                            "_newParameter": "@PopupContent/Parameters/%s/New#TextOverride" % name}], "children": kids}

content = {"name": "PopupContent", "rect": rect((820, 520)), "components": [image("Sprites/UI/Panel", "#FFFFFFFF", raycast=True, sliced=True)],
  "children": [
    {"name": "Title", "rect": rect((600, 64), (0, 210)), "components": [text("", 46, "#FFF3C4FF")]},
    {"name": "ItemName", "rect": rect((600, 44), (0, 160)), "components": [text("", 32, "#FFFFFFFF")]},
    {"name": "Stars", "rect": rect((210, 64), (-220, 110)), "components": [image("Sprites/UI/Panel", "#00000033", sliced=True)],
     "children": [{"name": "Star%d" % i, "rect": rect((56, 56), (-64 + 64 * i, 0)), "components": [image("Sprites/ShopUpgrade/StarOff")]} for i in range(3)]},
    {"name": "CenterBottomStars", "rect": rect((10, 10), (0, -150))},
    {"name": "PictureFinished", "rect": rect((128, 128), (0, -40))},
    {"name": "PictureUpgrade", "rect": rect((128, 128), (-220, -60))},
    {"name": "Parameters", "rect": rect((460, 170), (140, 10)), "children": [
        row("Price", "_priceItemText", 56, True), row("Amount", "_amountItemText", 0, False), row("Time", "_timeItemText", -56, False)]},
    {"name": "Complete", "rect": rect((110, 110), (0, 90)), "active": False, "components": [image("Sprites/ShopUpgrade/Complete")]},
    button("BuyButton", rect((300, 90), (140, -180)), "Sprites/UI/ButtonGreen", extra_children=[
        {"name": "Coins", "rect": rect((48, 48), (-70, 0)), "components": [image("Sprites/Currency/CoinsUSA"), {"type": "ImageOverride"}]},
        {"name": "Price", "rect": rect((140, 60), (30, 0)), "components": [text("", 40)]}]),
    close]}
upgrade = {"template": 1, "root": {"name": "ShopUpgrade", "rect": stretch(),
  "components": [{"type": "ShopUpgradePopupView", "_btnClose": "@PopupContent/Close_button#Button",
     "_moveableObjects": [],
     "_titleText": "@PopupContent/Title#TextOverride", "_itemNameText": "@PopupContent/ItemName#TextOverride",
     "_priceText": "@PopupContent/BuyButton/Price#TextOverride",
     "_levelSprites": ["Sprites/ShopUpgrade/StarOn", "Sprites/ShopUpgrade/StarOff"],
     "_levelImages": ["@PopupContent/Stars/Star%d#Image" % i for i in range(3)],
     "_parameters": ["@PopupContent/Parameters/%s#ShopUpgradeParametersView" % n for n in ("Price", "Amount", "Time")],
     "_position": ["@PopupContent/PictureFinished", "@PopupContent/PictureUpgrade"],
     "_complete": "@PopupContent/Complete", "_buyBtn": "@PopupContent/BuyButton#Button",
     "_starsBackground": "@PopupContent/Stars", "_centerBottomStarsPosition": "@PopupContent/CenterBottomStars",
     "_priceItemText": "@PopupContent/Parameters/Price/Caption#TextOverride",
     "_amountItemText": "@PopupContent/Parameters/Amount/Caption#TextOverride",
     "_timeItemText": "@PopupContent/Parameters/Time/Caption#TextOverride",
     "_coinsImgs": ["@PopupContent/Parameters/Price/Coins#ImageOverride", "@PopupContent/BuyButton/Coins#ImageOverride"],
     "ParametersRectTransform": "@PopupContent/Parameters"}],
  "children": [content]}}
write("Popups/ShopUpgrade.json", upgrade)

# --- the new-restaurant popup
def fireworks(name, pos, delay, colour):
    return {"name": name, "transform": {"position": list(pos)}, "components": [
        {"type": "ParticleSystem", "duration": 0.6, "loop": False, "startDelay": [delay, delay], "startLifetime": [0.8, 1.1],
         "startSpeed": [140, 220], "startSize": [18, 30], "startRotation": [0, 360], "startColor": colour,
         "gravityModifier": 0.0, "simulationSpace": "Local", "simulationSpeed": 1, "playOnAwake": True, "maxParticles": 24,
         "rateOverTime": [0, 0], "bursts": [[0, 20]], "shapeType": "Circle", "shapeRadius": 4, "shapeAngle": 35,
         "shapeBoxSize": [1, 1, 0], "colorOverLifetime": ["#FFFFFFFF", "#FFFFFFFF", "#FFFFFF00"], "sizeOverLifetime": []},
        {"type": "ParticleSystemRenderer", "sprite": "Sprites/Effects/Star", "sortingLayer": "Default", "sortingOrder": 5}]}

def gift(name, x, icon, field_text):
    icon_components = [image(icon)] + ([{"type": "ImageOverride"}] if name == "Booster" else [])
    return {"name": name, "rect": rect((150, 150), (x, -70)), "components": [{"type": "CanvasGroup"}],
            "children": [{"name": "Icon", "rect": rect((96, 96), (0, 20)), "components": icon_components},
                         {"name": "Count", "rect": rect((150, 44), (0, -50)), "components": [text("", 32, "#FFFFFFFF")]}]}

lock = {"name": "Lock", "rect": rect((90, 104), (48, 110)),
        "components": [{"type": "NewRestaurantOpenedUnlockView", "_unlockTopImage": "@Content/Lock/Top", "_unlockBottomImage": "@Content/Lock/Bottom",
                        "_unlockBottomCanvasGroup": "@Content/Lock/Bottom#CanvasGroup", "_effect": "@Content/Lock/Effect"},
                       {"type": "TimedEvents", "times": [0.2], "targets": ["@Content/Lock#NewRestaurantOpenedUnlockView"],
                        "methods": ["PlayAnimationUnlock"], "arguments": [""]}],
        "children": [{"name": "Effect", "rect": rect((150, 150)), "active": False, "components": [image("Sprites/UI/RewardGlow")]},
                     {"name": "Top", "rect": rect((66, 52), (0, 26)), "components": [image("Sprites/NewRestaurants/LockTop")]},
                     {"name": "Bottom", "rect": rect((82, 68), (0, -18)), "components": [image("Sprites/NewRestaurants/LockBottom"), {"type": "CanvasGroup"}]}]}
nr_content = {"name": "Content", "rect": rect((820, 580)), "components": [image("Sprites/UI/Panel", "#FFFFFFFF", raycast=True, sliced=True)],
  "children": [
    {"name": "Title", "rect": rect((640, 64), (0, 240)), "components": [text("", 44, "#FFF3C4FF")]},
    {"name": "Preview", "rect": rect((170, 170), (0, 130)), "components": [image("Sprites/NewRestaurants/FastFood"), {"type": "ImageOverride"}]},
    lock,
    fireworks("FireworksLeft", (-260, 150, 0), 0.3, "#FFD54FFF"),
    fireworks("FireworksRight", (260, 150, 0), 0.7, "#F06292FF"),
    {"name": "GiftsCaption", "rect": rect((600, 44), (0, 12)), "components": [text("", 30, "#FFFFFFFF"), {"type": "CanvasGroup"}]},
    gift("Lives", -200, "Sprites/Currency/UnlimitedLives", "_livesTimeText"),
    gift("Gems", 0, "Sprites/Currency/Gems", "_gemsText"),
    gift("Booster", 200, "Sprites/Currency/BurnProofer", "_boosterText"),
    button("PlayButton", rect((280, 90), (0, -215)), "Sprites/UI/ButtonGreen", "", 40),
    close]}
nr = {"template": 1, "root": {"name": "NewRestaurantOpened", "rect": stretch(),
  "components": [{"type": "NewRestaurantOpenedPopupView", "_btnClose": "@Content/Close_button#Button", "_cantBeClosedWithBack": True,
     "FireworksParticleSystems": ["@Content/FireworksLeft#ParticleSystem", "@Content/FireworksRight#ParticleSystem"],
     "_titleText": "@Content/Title#TextOverride", "_giftsText": "@Content/GiftsCaption#TextOverride",
     "_livesTimeText": "@Content/Lives/Count#TextOverride", "_gemsText": "@Content/Gems/Count#TextOverride",
     "_boosterText": "@Content/Booster/Count#TextOverride", "_playText": "@Content/PlayButton/Label#TextOverride",
     "_boosterImage": "@Content/Booster/Icon#ImageOverride", "_nextRestaurantPreviewImage": "@Content/Preview#ImageOverride",
     "_playButton": "@Content/PlayButton#Button", "_rewardsTxtCanvasGroup": "@Content/GiftsCaption#CanvasGroup",
     "_rewardsImageCanvasGroups": ["@Content/%s#CanvasGroup" % n for n in ("Lives", "Gems", "Booster")]}],
  "children": [nr_content]}}
write("Popups/NewRestaurantOpened.json", nr)
