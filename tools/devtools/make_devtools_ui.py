#!/usr/bin/env python3
"""Writes the developer tools' templates and the text-check scene into content/:
UI/UIGameDebuger.json (the hidden developer menu), UI/UISth_Panel.json (the test panel),
UI/GameDebug.json (the in-game overlay with its cheat panel and level keypad) and
Scenes/Test.json (the text checks). Run it from anywhere; it rewrites the files whole."""
import json
import os

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

NIGHT = "#2B2F48"
NIGHT_DARK = "#1B1E33"
PANEL = "#FFF8EC"
GREEN = "#3FAE5A"
GOLD = "#FFC83D"
NEUTRAL = "#6B7A99"
WHITE = "#FFFFFF"
MIDDLE_CENTER, MIDDLE_LEFT, UPPER_LEFT = 4, 3, 0


def v2(x, y):
    return {"x": x, "y": y}


def rect(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=None):
    amax = amax or amin
    r = {"$type": "RectTransform", "anchorMin": v2(*amin), "anchorMax": v2(*amax),
         "sizeDelta": v2(*size), "anchoredPosition": v2(*pos)}
    if pivot:
        r["pivot"] = v2(*pivot)
    return r


def stretch(inset=0):
    return rect((-2 * inset, -2 * inset), (0, 0), (0, 0), (1, 1))


def image(color, rounded=True, raycast=True):
    c = {"$type": "Image", "color": color, "raycastTarget": raycast}
    if rounded:
        c["sprite"] = {"atlas": "Texture/UICommon", "sprite": "round_panel"}
        c["type"] = 1
    return c


def text(value, size=44, color=WHITE, align=MIDDLE_CENTER, wrap=False):
    return {"$type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "wrap": wrap, "raycastTarget": False}


def node(name, components, children=None, active=None):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def call(target, method, argument=None, component=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = argument
    if component:
        c["component"] = component
    return c


def button(name, label, r, calls, color=NEUTRAL, size=44, label_color=WHITE):
    return node(name, [r, image(color), {"$type": "Button", "onClick": calls}],
                [node("Text", [stretch(8), text(label, size, label_color)])])


def dropdown(name, r, options=()):
    """A drop-down with a caption and a row template of its own (rows 100 tall)."""
    return node(name, [r, image(WHITE),
                       {"$type": "Dropdown", "options": [{"text": o} for o in options],
                        "itemHeight": 100,
                        "captionText": {"ref": "{self}/Label", "type": "Text"},
                        "itemTemplate": {"ref": "{self}/Template"},
                        "itemText": {"ref": "{self}/Template/Label", "type": "Text"}}],
                [node("Label", [stretch(16), text("", 40, NIGHT, MIDDLE_LEFT)]),
                 node("Arrow", [rect((60, 60), (-40, 0), (1, 0.5)), text("▼", 36, NIGHT)]),
                 node("Template", [rect((0, 100), (0, 0), (0, 1), (1, 1), (0.5, 1)), image("#E8ECF4", False),
                                   {"$type": "Toggle"}],
                      [node("Label", [stretch(16), text("", 40, NIGHT, MIDDLE_LEFT)])], active=False)])


def resolve_all(root):
    """References are paths below the tree's top; "{self}" stands for the holder's own path."""
    def walk(n, path):
        for comp in n.get("components", []):
            for value in comp.values():
                if isinstance(value, dict) and isinstance(value.get("ref"), str):
                    value["ref"] = value["ref"].replace("{self}", path).strip("/")
        for child in n.get("children", []):
            walk(child, (path + "/" + child["name"]).strip("/"))
    walk(root, "")
    return root


def window(name, type_name, panel_size, title, body):
    """A window over a dimmed game: a rounded panel, its title, a close button."""
    w, h = panel_size
    return node(name, [stretch(), {"$type": type_name}], [
        node("Dim", [stretch(), image("#00000099", False)]),
        node("Bg", [rect(panel_size), image(PANEL)], [
            node("Title", [rect((w - 260, 120), (0, h / 2 - 100)), text(title, 80, NIGHT)]),
            button("Btn_Close", "×", rect((144, 144), (w / 2 - 100, h / 2 - 100)),
                   [call("", "Close", component=type_name)], NEUTRAL, 96),
        ] + body),
    ])


def developer_menu():
    rows = [("MediationDebug", "Mediation debugger"), ("CreativeDebugger", "Creative debugger"),
            ("UISth_Panel", "Test panel")]
    body = [button(n, label, rect((720, 160), (0, 160 - 200 * i)), [call("", "OnClick", n, "UIGameDebuger")],
                   GREEN if i == 0 else NEUTRAL, 52)
            for i, (n, label) in enumerate(rows)]
    return resolve_all(window("UIGameDebuger", "UIGameDebuger", (900, 900), "Developer", body))


def test_panel():
    body = [node("SthPanel", [stretch(), {"$type": "SthPanel", "text_name": {"ref": "Bg/SthPanel/Name", "type": "Text"},
                                          "text_version": {"ref": "Bg/SthPanel/Version", "type": "Text"}}], [
        node("NameTitle", [rect((700, 60), (0, 150)), text("Product", 40, NEUTRAL)]),
        node("Name", [rect((760, 100), (0, 80)), text("", 64, NIGHT)]),
        node("VersionTitle", [rect((700, 60), (0, -20)), text("Version", 40, NEUTRAL)]),
        node("Version", [rect((760, 100), (0, -90)), text("", 64, NIGHT)]),
        # OK hides the panel and closes the window, so the menu can open it again.
        button("Btn_OK", "OK", rect((460, 160), (0, -260)),
               [call("Bg/SthPanel", "OnClickOKBtn", component="SthPanel"), call("", "Close", component="UISth_Panel")],
               GREEN, 60),
    ])]
    return resolve_all(window("UISth_Panel", "UISth_Panel", (900, 800), "Test panel", body))


def overlay():
    menu_buttons = [("Console", "Console"), ("MaxDebug", "Ads debug"), ("MaxCmp", "Ads consent"), ("Debug", "Cheats")]
    # The menu waits beyond the left edge, in a band the lobby, the HUD and the windows'
    # buttons leave free; only its tab shows.
    menu = node("Menu", [rect((280, 720), (0, 0), (0, 0.45), pivot=(1, 0.5)), image(NIGHT),
                         {"$type": "VxLerpRectTransform", "type": 7, "moveData": [v2(0, 0), v2(280, 0)]}], [
        node("Acitve", [rect((100, 150), (50, 0), (1, 0.5)), image(NIGHT),
                        {"$type": "Button", "onClick": [call("", "OnButtonClick", "Acitve", "GameDebug")]}],
             [node("Arrow", [stretch(), text("▶", 56, GOLD)])]),
    ] + [button(n, label, rect((240, 150), (0, 255 - 170 * i), (0.5, 0.5)),
                [call("", "OnButtonClick", n, "GameDebug")], GREEN if n == "Debug" else NEUTRAL, 40)
         for i, (n, label) in enumerate(menu_buttons)])

    def row(i, drop, options, btn, label):
        y = 640 - 150 * i
        return [dropdown(drop, rect((560, 120), (-170, y)), options),
                button(btn, label, rect((300, 120), (290, y)), [call("Debug", "OnClick", btn, "GameDebugUI")], GREEN, 40)]

    rows = (row(0, "LevelDropDown", [f"Level {n}" for n in range(1, 11)], "JumpLevel", "Jump") +
            row(1, "UIDropDown", ["UIShop", "UILuckyWheel", "UIRoadMap", "UIWinStreak", "UIProfile", "UISetting",
                                  "UIPowerPopUp", "UIRemoveAds"], "OpenUI", "Open") +
            row(2, "SkinDropDown", [], "SetSkin", "Skin") +
            row(3, "GameModeDropDown", [], "ChangeGameMode", "Mode") +
            row(4, "GroundMatDropDown", [], "ChangeGroundMat", "Ground"))
    cheats = [("AddMoney", "+9999 coins", GOLD), ("AddPower", "+999 energy", GOLD),
              ("AddVideoTicket", "+999 tickets", GOLD), ("RemoveAds", "No ads", GOLD),
              ("OpenConsole", "Console", NEUTRAL), ("OpenScene", "Test scene", NEUTRAL)]
    grid = [button(n, label, rect((430, 130), (-225 + 450 * (i % 2), -150 - 150 * (i // 2))),
                   [call("Debug", "OnClick", n, "GameDebugUI")], color, 40, NIGHT if color == GOLD else WHITE)
            for i, (n, label, color) in enumerate(cheats)]
    grid.append(button("ShowKeypad", "Level keypad", rect((430, 130), (-225, -600)),
                       [call("Debug/Keypad/LevelChoose", "SetActive", 1, "GameObject")], GREEN, 40))
    grid.append(button("Btn_Close", "Close", rect((430, 130), (225, -600)),
                       [call("Debug", "SetActive", 0, "GameObject")], NEUTRAL, 40))

    keys = [node(f"Key_{i}", [rect((220, 130), (-240 + 240 * (i % 3), 260 - 150 * (i // 3))), image(NEUTRAL),
                              {"$type": "Button"}], [node("Text", [stretch(8), text("", 52)])])
            for i in range(12)]
    keypad = node("Keypad", [stretch()], [
        node("LevelChoose", [rect((860, 1200), (0, -20)), image(NIGHT_DARK),
                             {"$type": "GameDebugUI_LevelChoose",
                              "levelType": {"ref": "Debug/Keypad/LevelChoose/LevelType", "type": "Dropdown"},
                              "levelText": {"ref": "Debug/Keypad/LevelChoose/Number/Text", "type": "Text"},
                              "ButtonRoot": {"ref": "Debug/Keypad/LevelChoose/Keys"}}], [
            node("Title", [rect((700, 90), (0, 530)), text("Jump to level", 56)]),
            dropdown("LevelType", rect((700, 110), (0, 410))),
            node("Number", [rect((700, 120), (0, 270)), image(WHITE)],
                 [node("Text", [stretch(16), text("", 60, NIGHT)])]),
            node("Keys", [rect((760, 600), (0, -100))], keys),
            button("Enter", "Go", rect((700, 130), (0, -490)),
                   [call("Debug/Keypad/LevelChoose", "OnEnter", component="GameDebugUI_LevelChoose")], GREEN, 52),
        ]),
    ])
    debug = node("Debug", [rect((1000, 1500), (0, 0)), image("#2B2F48F2"),
                           {"$type": "GameDebugUI",
                            "levelDropDown": {"ref": "Debug/LevelDropDown", "type": "Dropdown"},
                            "uiDropDown": {"ref": "Debug/UIDropDown", "type": "Dropdown"},
                            "skinDropDown": {"ref": "Debug/SkinDropDown", "type": "Dropdown"},
                            "gameModeDropDown": {"ref": "Debug/GameModeDropDown", "type": "Dropdown"},
                            "GroundMatDropDown": {"ref": "Debug/GroundMatDropDown", "type": "Dropdown"},
                            "logViewer": {"ref": "Console", "type": "GameLogViewer"},
                            "LevelChoose": {"ref": "Debug/Keypad/LevelChoose", "type": "GameDebugUI_LevelChoose"}}],
                 rows + grid + [keypad], active=False)
    console = node("Console", [stretch(), {"$type": "GameLogViewer", "panel": {"ref": "Console/Panel"},
                                           "text": {"ref": "Console/Panel/Text", "type": "Text"}, "lines": 24}], [
        node("Panel", [rect((-40, 900), (0, -40), (0, 1), (1, 1), (0.5, 1)), image("#000000CC", False, False)],
             [node("Text", [stretch(20), text("", 32, "#D8F5D0", UPPER_LEFT, True)])], active=False)])
    root = node("GameDebug", [rect(), {"$type": "Canvas", "sortingOrder": 900}, {"$type": "CanvasScaler"},
                              {"$type": "GameDebug", "logViewer": {"ref": "Console", "type": "GameLogViewer"},
                               "debugUI": {"ref": "Debug", "type": "GameDebugUI"},
                               "uiAnimation": {"ref": "Menu", "type": "VxLerpRectTransform"},
                               "Active": {"ref": "Menu/Acitve"}}],
                [menu, debug, console])
    return resolve_all(root)


def test_scene():
    def checked(name, y, label, extra=None, outline=0):
        comps = [rect((900, 140), (0, y)), text(label, 64, NIGHT)]
        if outline:
            comps[1]["outlineWidth"] = outline
            comps[1]["outlineColor"] = GOLD
        return node(name, comps + (extra or []), [
            button("Button", "Details", rect((220, 100), (330, 0)), [], NEUTRAL, 36)])
    checks = node("Checks", [stretch(), {"$type": "TextMaterialTest", "Root": {"ref": "Checks/Texts"},
                                          "TexImage": {"ref": "Checks/Atlas", "type": "RawImage"}}], [
        node("Texts", [stretch()], [
            checked("Plain", 600, "Plain"),
            checked("Outlined", 400, "Outlined", outline=0.2),
            checked("OutlineTest", 200, "Outline test",
                    [{"$type": "TextOutlineTest", "text": {"ref": "Checks/Texts/OutlineTest", "type": "Text"},
                      "OutWidth_API": 0.15, "OutWidth_Shader": 0.25}]),
        ]),
        # The font atlas is white on clear: a dark backdrop shows it.
        node("AtlasBg", [rect((640, 640), (0, -300)), image(NIGHT)]),
        node("Atlas", [rect((600, 600), (0, -300)), {"$type": "RawImage", "color": WHITE, "raycastTarget": False}]),
        # "Button" in its name keeps its label out of the material check.
        button("ChangeUIButton", "Show / hide", rect((460, 150), (0, -760)),
               [call("Checks", "ChangeUI", component="TextMaterialTest")], GREEN, 48),
    ])
    canvas = node("Canvas", [rect(), {"$type": "Canvas"}, {"$type": "CanvasScaler"}],
                  [node("Bg", [stretch(), image(PANEL, False, False)]), checks])
    wireframe = node("Wireframe", [{"$type": "Transform"}, {"$type": "TextMeshWireframe", "DrawUIId": -1}])
    return {"roots": [resolve_all(wireframe), resolve_all(canvas)]}


def write(path, tree):
    with open(os.path.join(CONTENT, path), "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("UI/UIGameDebuger.json", developer_menu())
    write("UI/UISth_Panel.json", test_panel())
    write("UI/GameDebug.json", overlay())
    write("Scenes/Test.json", test_scene())
