#!/usr/bin/env python3
"""Writes the consent dialog's object tree into content/Scenes/Launch.json (root "SDKGlobalData").

The dialog sits on its own canvas above every window; its five pages are laid out against the
1080 x 1920 reference. Run it again after changing the layout here."""
import json
import pathlib

SCENE = pathlib.Path(__file__).resolve().parent.parent / "content" / "Scenes" / "Launch.json"
INK, GREEN, GREY, WHITE, NIGHT = "#2B2F48", "#2E9E4F", "#5C6B82", "#FFFFFF", "#2B2F48"
# The shared rounded panel, nine-sliced, as every window of the game has it.
ROUND = {"sprite": {"atlas": "Texture/UICommon", "sprite": "round_panel"}, "type": 1}


def rect(amin, amax, size, pos=(0, 0)):
    return {"$type": "RectTransform", "anchorMin": {"x": amin[0], "y": amin[1]},
            "anchorMax": {"x": amax[0], "y": amax[1]}, "sizeDelta": {"x": size[0], "y": size[1]},
            "anchoredPosition": {"x": pos[0], "y": pos[1]}}


def stretch():
    return rect((0, 0), (1, 1), (0, 0))


def text(name, value, size, r, color=INK, align=4):
    return {"name": name, "components": [r, {"$type": "Text", "text": value, "fontSize": size, "alignment": align,
                                             "color": color, "wrap": True, "raycastTarget": False}]}


def button(name, label, number, pos, color, width=380):
    return {"name": name,
            "components": [rect((0.5, 0), (0.5, 0), (width, 144), pos),
                           {"$type": "Image", "color": color, "raycastTarget": True, **ROUND},
                           {"$type": "Button", "onClick": [{"target": {"ref": "PrivacyPanel"}, "component": "PrivacyPanel",
                                                            "method": "OnClickBtn", "argument": number}]}],
            "children": [text("Text", label, 56, stretch(), WHITE)]}


def yes_no(yes, no, yes_label="Yes", no_label="No"):
    return [button("Btn_No", no_label, no, (-220, 130), GREY), button("Btn_Yes", yes_label, yes, (220, 130), GREEN)]


def page(name, height, children, active=False):
    return {"name": name, "active": active,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (960, height)),
                           {"$type": "Image", "color": WHITE, "raycastTarget": True, **ROUND}],
            "children": children}


def toggle(name, number, y):
    """A switch: a green track saying "ON" with the white knob inside its right end; when the
    choice is off the knob's image fades out and its first child, a grey cover saying "OFF",
    hides the track. A tap anywhere on the switch flips it."""
    flip = {"$type": "Button", "onClick": [{"target": {"ref": "PrivacyPanel"}, "component": "PrivacyPanel",
                                            "method": "OnClickBtn", "argument": number}]}
    return [
        {"name": name + "Track", "components": [rect((1, 1), (1, 1), (280, 144), (-190, y)),
                                                {"$type": "Image", "color": GREEN, "raycastTarget": True, **ROUND},
                                                flip],
         "children": [text("Text", "ON", 48, rect((0, 0), (0, 1), (140, 0), (80, 0)), WHITE)]},
        {"name": name, "components": [rect((1, 1), (1, 1), (124, 124), (-132, y)),
                                      {"$type": "Image", "color": WHITE, "raycastTarget": True,
                                       "sprite": {"atlas": "Texture/UICommon", "sprite": "disc"}},
                                      flip],
         # The cover spans the whole track: 280 x 144 around the track's centre, 58 left of the knob's.
         "children": [{"name": "Off", "components": [rect((0, 0), (1, 1), (156, 20), (-58, 0)),
                                                     {"$type": "Image", "color": GREY, "raycastTarget": True, **ROUND}],
                       "children": [text("Text", "OFF", 48, stretch(), WHITE)]}]},
    ]


def pages():
    p0 = page("Page0", 1240, [
        text("Title", "", 72, rect((0, 1), (1, 1), (-96, 320), (0, -200))),
        text("Main", "", 44, rect((0, 1), (1, 1), (-112, 560), (0, -660))),
    ] + yes_no(1, 2))
    p1 = page("Page1", 1240, [
        text("Title", "", 72, rect((0, 1), (1, 1), (-96, 240), (0, -160))),
        text("Main", "With your consent we learn which levels are too hard, where the game is slow and which "
                     "ads suit you. Analytics tell us how the game is played; ads keep it free. You can change "
                     "your choice at any time in the settings.", 44, rect((0, 1), (1, 1), (-112, 600), (0, -620))),
    ] + yes_no(3, 4, "Accept", "Settings"))
    p2 = page("Page2", 1640, [
        text("Title", "Privacy settings", 72, rect((0, 1), (1, 1), (-96, 140), (0, -100))),
        text("AnalyticsLabel", "Analytics", 52, rect((0, 1), (0, 1), (520, 144), (310, -260)), INK, 3),
        text("AnalyticsPartners", "", 36, rect((0, 1), (1, 1), (-112, 110), (0, -390)), GREY, 3),
        text("AdsLabel", "Personalised ads", 52, rect((0, 1), (0, 1), (520, 144), (310, -520)), INK, 3),
        text("AdsPartners", "", 36, rect((0, 1), (1, 1), (-112, 110), (0, -650)), GREY, 3),
        text("LinksTitle", "Privacy policies", 44, rect((0, 1), (1, 1), (-112, 80), (0, -760)), INK, 3),
        {"name": "Links", "components": [rect((0, 1), (1, 1), (-112, 560), (0, -1080)),
                                         {"$type": "VerticalLayoutGroup", "spacing": 8, "childForceExpandHeight": False,
                                          "childControlHeight": False}],
         "children": [{"name": "Link0", "components": [rect((0, 1), (1, 1), (0, 96)),
                                                       {"$type": "Image", "color": "#EEF1F6", "raycastTarget": True, **ROUND},
                                                       {"$type": "Button"}, {"$type": "LinkItem"}],
                       "children": [text("Text", "", 36, rect((0, 0), (1, 1), (-32, 0)), "#0072B2", 3)]}]},
    ] + toggle("Btn_Analytics", 5, -260) + toggle("Btn_Ads", 6, -520) + yes_no(7, 8, "Accept", "Back"))
    p3 = page("Page3", 1000, [
        text("Title", "", 52, rect((0, 1), (1, 1), (-112, 560), (0, -340))),
    ] + yes_no(9, 10, "Back", "Decline"))
    # After a refusal: a small privacy chip in the bottom-right corner, clear of the lobby's
    # play button and of the level's prop buttons, that reopens the settings page.
    p4 = {"name": "Page4", "active": False,
          "components": [rect((1, 0), (1, 0), (160, 160), (-104, 190)),
                         {"$type": "Image", "color": NIGHT, "raycastTarget": False, **ROUND}],
          "children": [{"name": "Btn_Setting",
                        "components": [rect((0, 0), (1, 1), (-16, -16)),  # inside a dark ring
                                       {"$type": "Image", "color": GREY, "raycastTarget": True, **ROUND},
                                       {"$type": "Button", "onClick": [{"target": {"ref": "PrivacyPanel"},
                                                                        "component": "PrivacyPanel",
                                                                        "method": "OnClickBtn", "argument": 11}]}],
                        "children": [text("Icon", "\u2699", 64, rect((0, 0.35), (1, 1), (0, 0)), WHITE),
                                     text("Text", "Privacy", 32, rect((0, 0), (1, 0.4), (0, 0), (0, 8)), WHITE)]}]}
    return [p0, p1, p2, p3, p4]


def tree():
    ref = lambda path, kind=None: {"ref": path, **({"type": kind} if kind else {})}
    panel = {"$type": "PrivacyPanel", "bg_trans": ref("PrivacyPanel/Bg"),
             "allPanelTransList": [ref("PrivacyPanel/Page%d" % i) for i in range(5)],
             "text__tittle_1": ref("PrivacyPanel/Page0/Title", "Text"),
             "text__main_1": ref("PrivacyPanel/Page0/Main", "Text"),
             "text__tittle_2": ref("PrivacyPanel/Page1/Title", "Text"),
             "text__tittle_4": ref("PrivacyPanel/Page3/Title", "Text"),
             "adParter_text": ref("PrivacyPanel/Page2/AdsPartners", "Text"),
             "analyParter_text": ref("PrivacyPanel/Page2/AnalyticsPartners", "Text"),
             "itemLinkPrefab": ref("PrivacyPanel/Page2/Links/Link0"),
             "analyBtnTrans": ref("PrivacyPanel/Page2/Btn_Analytics"),
             "adsBtnTrans": ref("PrivacyPanel/Page2/Btn_Ads"),
             "gameDataInstance": ref("", "SDKGlobalData")}
    return {"name": "SDKGlobalData",
            "components": [{"$type": "RectTransform"}, {"$type": "Canvas", "sortingOrder": 32000},
                           {"$type": "CanvasScaler"},
                           {"$type": "SDKGlobalData", "privacyPanel": ref("PrivacyPanel", "PrivacyPanel")}],
            "children": [{"name": "PrivacyPanel", "active": False, "components": [stretch(), panel],
                          "children": [{"name": "Bg", "components": [stretch(), {"$type": "Image", "color": "#00000099",
                                                                                 "raycastTarget": True}]}] + pages()}]}


def main():
    scene = json.loads(SCENE.read_text())
    roots = [r for r in scene["roots"] if r.get("name") != "SDKGlobalData"]
    at = next(i for i, r in enumerate(roots) if r.get("name") == "SdkHelper") + 1
    roots.insert(at, tree())
    scene["roots"] = roots
    SCENE.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
