#!/usr/bin/env python3
"""Writes the lobby's town and its city panel: content/Game/Ground_Menu.json (one city per row of
content/Data/BuildingInfo.json, each building made of simple lit meshes with its smoke points
and a flag shown once it stands), the town's materials and its three meshes, and
content/UI/Widget/UI_CityBuild.json (the panel the lobby places over the town). Run it again
after the city table changes: python3 tools/towngen/towngen.py"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONTENT = os.path.join(ROOT, "content")

# --- Meshes (centred unit shapes with their own normals, so boxes light flat) ---


def write_obj(name, comment, verts, normals, faces):
    lines = ["# " + comment]
    lines += ["v %.5f %.5f %.5f" % v for v in verts]
    lines += ["vn %.5f %.5f %.5f" % n for n in normals]
    lines += ["f " + " ".join("%d//%d" % (v + 1, n + 1) for v, n in f) for f in faces]
    with open(os.path.join(CONTENT, "Game", "Mesh", name + ".obj"), "w") as out:
        out.write("\n".join(lines) + "\n")


def box():
    verts, normals, faces = [], [], []
    for axis in range(3):
        for sign in (-1, 1):
            n = [0, 0, 0]
            n[axis] = sign
            normals.append(tuple(n))
            u, w = [(1, 2), (2, 0), (0, 1)][axis]
            quad = []
            for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis] = 0.5 * sign
                p[u] = 0.5 * a
                p[w] = 0.5 * b
                verts.append(tuple(p))
                quad.append(len(verts) - 1)
            if sign < 0:
                quad.reverse()
            faces.append([(v, len(normals) - 1) for v in quad])
    return verts, normals, faces


def roof():
    """A gable roof: a prism along x, its ridge at the top, inside the unit cube."""
    l, r, b, t = -0.5, 0.5, -0.5, 0.5
    verts = [(l, b, -0.5), (l, b, 0.5), (l, t, 0.0), (r, b, -0.5), (r, b, 0.5), (r, t, 0.0)]
    s = 1 / math.sqrt(2)
    normals = [(-1, 0, 0), (1, 0, 0), (0, s, -s), (0, s, s), (0, -1, 0)]
    faces = [
        [(0, 0), (1, 0), (2, 0)],
        [(3, 1), (5, 1), (4, 1)],
        [(0, 2), (2, 2), (5, 2), (3, 2)],
        [(1, 3), (4, 3), (5, 3), (2, 3)],
        [(0, 4), (3, 4), (4, 4), (1, 4)],
    ]
    return verts, normals, faces


def cylinder(sides=16):
    verts, normals, faces = [], [], []
    normals += [(0, 1, 0), (0, -1, 0)]
    for i in range(sides):
        a = 2 * math.pi * i / sides
        x, z = 0.5 * math.cos(a), 0.5 * math.sin(a)
        verts += [(x, -0.5, z), (x, 0.5, z)]
        normals.append((math.cos(a), 0, math.sin(a)))
    for i in range(sides):
        j = (i + 1) % sides
        faces.append([(2 * i, 2 + i), (2 * i + 1, 2 + i), (2 * j + 1, 2 + j), (2 * j, 2 + j)])
    faces.append([(2 * i + 1, 0) for i in reversed(range(sides))])
    faces.append([(2 * i, 1) for i in range(sides)])
    return verts, normals, faces


# --- Materials ---

GHOST = "#DCE8F8FF"
COLOURS = {
    "Town_Grass": ("#8CCB6A", None),
    "Town_Street": ("#B9BEC8", None),
    "Town_Line": ("#FFFFFF", None),
    "Town_Trunk": ("#9A6B45", None),
    "Town_Leaf": ("#4FA34A", None),
    "Town_Wall_Cream": ("#F6E6C4", GHOST),
    "Town_Wall_Peach": ("#F7B48C", GHOST),
    "Town_Wall_Sky": ("#8CC8F0", GHOST),
    "Town_Wall_Mint": ("#9FE0C2", GHOST),
    "Town_Wall_Lilac": ("#C7B3EE", GHOST),
    "Town_Roof_Red": ("#E0584E", GHOST),
    "Town_Roof_Blue": ("#4D7FD6", GHOST),
    "Town_Roof_Teal": ("#2FA79A", GHOST),
    "Town_Roof_Slate": ("#5B6478", GHOST),
    "Town_Glass": ("#4C6A92", GHOST),
    "Town_Door": ("#7A5236", GHOST),
    "Town_Flag": ("#FFCC33", None),
}


def write_materials():
    for name, (colour, ghost) in COLOURS.items():
        colours = {"_Color": colour}
        if ghost:
            colours["_GhostColor"] = ghost
        with open(os.path.join(CONTENT, "Game", "Materials", name + ".json"), "w") as out:
            json.dump({"shader": "Custom/HeightReveal", "colors": colours}, out, indent=2)
            out.write("\n")


# --- Scene objects ---


def part(name, mesh, material, pos, scale, rot=(0, 0, 0)):
    return {
        "name": name,
        "components": [
            {"$type": "Transform", "localPosition": list(pos), "localRotation": list(rot), "localScale": list(scale)},
            {"$type": "MeshFilter", "sharedMesh": "Game/Mesh/" + mesh},
            {"$type": "MeshRenderer", "sharedMaterials": ["Game/Materials/" + material]},
        ],
        "children": [],
    }


def node(name, pos=(0, 0, 0), children=None, components=None, active=True):
    o = {
        "name": name,
        "components": [{"$type": "Transform", "localPosition": list(pos)}] + (components or []),
        "children": children or [],
    }
    if not active:
        o["active"] = False
    return o


WALLS = ["Town_Wall_Cream", "Town_Wall_Peach", "Town_Wall_Sky", "Town_Wall_Mint", "Town_Wall_Lilac"]
ROOFS = ["Town_Roof_Red", "Town_Roof_Blue", "Town_Roof_Teal", "Town_Roof_Slate"]


def house(wall, roof_mat, h):
    return [
        part("Body", "Town_Box", wall, (0, h / 2, 0), (1.3, h, 1.1)),
        part("Roof", "Town_Roof", roof_mat, (0, h + 0.35, 0), (1.45, 0.7, 1.25)),
        part("Chimney", "Town_Box", roof_mat, (0.4, h + 0.45, 0.2), (0.18, 0.5, 0.18)),
        part("Door", "Town_Box", "Town_Door", (0, 0.25, -0.56), (0.3, 0.5, 0.04)),
        part("Window", "Town_Box", "Town_Glass", (-0.38, h * 0.6, -0.56), (0.3, 0.26, 0.04)),
    ]


def tower(wall, roof_mat, h):
    return [
        part("Body", "Town_Box", wall, (0, h / 2, 0), (1.1, h, 1.1)),
        part("Band", "Town_Box", "Town_Glass", (0, h * 0.55, 0), (1.14, 0.22, 1.14)),
        part("Band2", "Town_Box", "Town_Glass", (0, h * 0.8, 0), (1.14, 0.22, 1.14)),
        part("Top", "Town_Box", roof_mat, (0, h + 0.15, 0), (0.8, 0.3, 0.8)),
        part("Antenna", "Town_Cylinder", roof_mat, (0, h + 0.6, 0), (0.06, 0.6, 0.06)),
    ]


def round_hall(wall, roof_mat, h):
    return [
        part("Body", "Town_Cylinder", wall, (0, h / 2, 0), (1.3, h, 1.3)),
        part("Rim", "Town_Cylinder", roof_mat, (0, h + 0.08, 0), (1.45, 0.16, 1.45)),
        part("Dome", "Town_Cylinder", roof_mat, (0, h + 0.35, 0), (0.9, 0.4, 0.9)),
        part("Door", "Town_Box", "Town_Door", (0, 0.25, -0.64), (0.32, 0.5, 0.06)),
    ]


def shop(wall, roof_mat, h):
    return [
        part("Body", "Town_Box", wall, (0, h / 2, 0), (1.5, h, 1.1)),
        part("Awning", "Town_Box", roof_mat, (0, h * 0.62, -0.66), (1.5, 0.08, 0.3), (-15, 0, 0)),
        part("Sign", "Town_Box", roof_mat, (0, h + 0.2, -0.3), (1.0, 0.4, 0.08)),
        part("Glass", "Town_Box", "Town_Glass", (0, h * 0.3, -0.56), (1.1, 0.45, 0.04)),
    ]


STYLES = [house, shop, tower, round_hall, house, tower]
HEIGHTS = [1.1, 0.9, 2.2, 1.2, 1.4, 2.8]
# Build order: the front row first, then back; two columns either side of the main street.
SPOTS = [(-1.3, -2.4), (1.3, -2.4), (-1.3, 0.0), (1.3, 0.0), (-1.3, 2.4), (1.3, 2.4)]


def building(city, k):
    wall = WALLS[(city + k) % len(WALLS)]
    roof_mat = ROOFS[(city * 2 + k) % len(ROOFS)]
    h = HEIGHTS[k % len(HEIGHTS)] + 0.3 * city
    parts = STYLES[k % len(STYLES)](wall, roof_mat, h)
    top = h + 0.8
    smoke = node("Point_Fx", children=[node("P%d" % i, (x, 0.2, z)) for i, (x, z) in
                                       enumerate([(-0.7, -0.7), (0.7, -0.7), (0, 0.7), (0, 0.3 + h / 2)])])
    flag = node("Fx_Flag", (0.45, top - 0.2, -0.3), active=False, children=[
        part("Pole", "Town_Cylinder", "Town_Trunk", (0, 0.3, 0), (0.04, 0.6, 0.04)),
        part("Cloth", "Town_Box", "Town_Flag", (0.15, 0.5, 0), (0.3, 0.18, 0.02)),
    ])
    x, z = SPOTS[k]
    return node("Building_%d" % (k + 1), (x, 0, z), parts + [smoke, flag],
                [{"$type": "LevelEvn_ObjRenderBlack"}], active=k == 0)


def tree(i, x, z):
    return node("Tree_%d" % i, (x, 0, z), [
        part("Trunk", "Town_Cylinder", "Town_Trunk", (0, 0.25, 0), (0.14, 0.5, 0.14)),
        part("Leaves", "Town_Cylinder", "Town_Leaf", (0, 0.75, 0), (0.6, 0.6, 0.6)),
        part("Top", "Town_Cylinder", "Town_Leaf", (0, 1.1, 0), (0.36, 0.3, 0.36)),
    ])


def town():
    with open(os.path.join(CONTENT, "Data", "BuildingInfo.json")) as f:
        cities = json.load(f)
    ground = [
        part("Grass", "Town_Box", "Town_Grass", (0, -0.1, 0), (9, 0.2, 12)),
        part("Street", "Town_Box", "Town_Street", (0, 0.005, 0), (1.0, 0.02, 12)),
        part("CrossStreet_1", "Town_Box", "Town_Street", (0, 0.006, -1.2), (9, 0.02, 0.5)),
        part("CrossStreet_2", "Town_Box", "Town_Street", (0, 0.006, 1.2), (9, 0.02, 0.5)),
    ]
    ground += [part("Line_%d" % i, "Town_Box", "Town_Line", (0, 0.02, -5 + i * 1.25), (0.08, 0.01, 0.5))
               for i in range(9)]
    trees = [tree(i, x, z) for i, (x, z) in enumerate(
        [(-3.0, -3.5), (3.0, -3.4), (-3.1, 1.0), (3.2, 0.8), (-2.8, 3.8), (2.9, 4.0), (-0.7, 4.8), (0.8, -4.6)])]
    countries = []
    for c, city in enumerate(cities):
        n = len(city["build_count"])
        if n > len(SPOTS):
            raise SystemExit("city %s has %d buildings; the town has %d spots" % (city["name"], n, len(SPOTS)))
        countries.append(node("City_%d" % (c + 1), children=[building(c, k) for k in range(n)],
                              components=[{"$type": "LevelGroundCountry", "Renderers": [
                                  {"ref": "Cities/City_%d/Building_%d" % (c + 1, k + 1)} for k in range(n)]}], active=c == 0))
    pitch = 48
    camera = {
        "name": "Camera",
        "components": [
            {"$type": "Transform", "localPosition": [0, 11.1, -10.75], "localRotation": [pitch, 0, 0]},
            {"$type": "Camera", "orthographic": False, "fieldOfView": 50, "nearClipPlane": 0.3,
             "farClipPlane": 100, "depth": 1, "backgroundColor": "#9ED8F2"},
        ],
        "children": [],
    }
    root = {
        "name": "Ground_Menu",
        # Away from the board, which stays laid out behind the lobby.
        "components": [
            {"$type": "Transform", "localPosition": [100, 0, 0]},
            {"$type": "LevelGroundConfig_Main", "camera": {"ref": "Camera"},
             "Countrys": [{"ref": "Cities/City_%d" % (c + 1)} for c in range(len(cities))]},
        ],
        "children": [camera, node("Ground", children=ground), node("Trees", children=trees),
                     node("Cities", children=countries)],
    }
    with open(os.path.join(CONTENT, "Game", "Ground_Menu.json"), "w") as out:
        json.dump(root, out, indent=1)
        out.write("\n")


# --- The city panel ---


def rect(amin, amax, size, pos=(0, 0), pivot=None):
    r = {"$type": "RectTransform", "anchorMin": {"x": amin[0], "y": amin[1]}, "anchorMax": {"x": amax[0], "y": amax[1]},
         "sizeDelta": {"x": size[0], "y": size[1]}, "anchoredPosition": {"x": pos[0], "y": pos[1]}}
    if pivot:
        r["pivot"] = {"x": pivot[0], "y": pivot[1]}
    return r


CENTRE = (0.5, 0.5)


def ui(name, components, children=None, active=True):
    o = {"name": name, "components": components, "children": children or []}
    if not active:
        o["active"] = False
    return o


def image(colour, raycast=False, sprite="round_panel"):
    c = {"$type": "Image", "color": colour, "raycastTarget": raycast}
    if sprite:
        c.update({"sprite": {"atlas": "Texture/UICommon", "sprite": sprite}, "type": 1})
    return c


def text(t, size, colour, kind="Text", **extra):
    c = {"$type": kind, "text": t, "fontSize": size, "alignment": 4, "color": colour, "wrap": False,
         "raycastTarget": False}
    c.update(extra)
    return c


def label(name, t, size, colour, pos, box=(600, 90), kind="Text", **extra):
    return ui(name, [rect(CENTRE, CENTRE, box, pos), text(t, size, colour, kind, **extra)])


def slide(frm, to):
    return {"$type": "VxLerpRectTransform", "type": 7, "moveData": [{"x": frm[0], "y": frm[1]}, {"x": to[0], "y": to[1]}]}


def grow():
    return {"$type": "VxLerpRectTransform", "type": 4, "scaleData": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 1, "z": 1}]}


INK = "#2B2F48"


def panel():
    strip = ui("Panel", [rect((0, 0), (1, 0), (-48, 360), (0, -420)), image("#FFFFFFEE"), slide((0, -420), (0, 204))], [
        label("Text_Title", "City", 64, INK, (0, 110), (900, 90)),
        ui("Hammers", [rect(CENTRE, CENTRE, (300, 170), (-300, -40)), image("#FFF1C9")], [
            label("Text_BuildHammer", "0", 76, "#B07A00", (0, 22), (280, 100), kind="VxTextNumber", format="{0}"),
            label("Caption", "hammers", 36, INK, (0, -50), (280, 50)),
        ]),
        ui("Tip", [rect(CENTRE, CENTRE, (620, 170), (150, -40)), grow()], [
            label("Ready", "Hold to build!", 52, "#22A052", (0, 0), (620, 90)),
            label("NoHammer", "Win levels to earn hammers", 40, "#8C99AD", (0, 0), (620, 90)),
        ]),
    ])
    left = ui("LeftHolder", [rect((0, 0), (0, 0), (170, 86)), image("#2B2F48DD")], [
        ui("Text_BuildLeft", [rect((0, 0), (1, 1), (0, 0)), text("0", 52, "#FFFFFF", "VxTextNumber", format="{0}")]),
    ])
    # The screen's top edge slides in with the strip: the lobby puts its back button here.
    top = ui("Top", [rect((0, 0), (1, 1), (0, 0), (0, 420)), slide((0, 420), (0, 0))])
    slots = [{"template": "UI/Widget/UIPropItemInfo", "name": "Item_%d" % i,
              "components": [rect(CENTRE, CENTRE, (180, 210))]} for i in range(4)]
    reward = ui("Reward", [rect((0, 0), (1, 1), (0, 0)),
                           {"$type": "UI_CityBuildReward", "Animation": {"ref": "Reward/RewardPanel"},
                            "Text_CityName": {"ref": "Reward/RewardPanel/Text_CityName"}}], [
        ui("Dim", [rect((0, 0), (1, 1), (0, 0)), image("#00000066", raycast=True, sprite=None)]),
        ui("RewardPanel", [rect(CENTRE, CENTRE, (900, 760), (0, 80)), image("#FFFFFF"), grow()], [
            label("Title", "City complete!", 72, INK, (0, 280), (800, 100)),
            label("Text_CityName", "City", 56, "#B07A00", (0, 180), (800, 80)),
            ui("Items", [rect(CENTRE, CENTRE, (820, 240), (0, -20)),
                         {"$type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": 4,
                          "childControlWidth": False, "childControlHeight": False,
                          "childForceExpandWidth": False, "childForceExpandHeight": False}], slots),
            ui("Btn_Claim", [rect(CENTRE, CENTRE, (460, 150), (0, -270)), image("#22A052", raycast=True)], [
                ui("Text", [rect((0, 0), (1, 1), (0, 0)), text("Claim", 64, "#FFFFFF")]),
            ]),
        ]),
    ], active=False)
    root = {
        "name": "UI_CityBuild",
        "components": [
            rect((0, 0), (1, 1), (0, 0)),
            {"$type": "UI_CityBuild", "Text_Title": {"ref": "Panel/Text_Title"},
             "Text_BuildHammer": {"ref": "Panel/Hammers/Text_BuildHammer"},
             "Text_BuildLeft": {"ref": "LeftHolder/Text_BuildLeft"}, "Animation": {"ref": ""},
             "TipAnimation": {"ref": "Panel/Tip"}, "CanBuild": {"ref": ""}, "bg": {"ref": "bg"},
             "BuildReward": {"ref": "Reward"}, "EffectDelay": 0.08, "SoundEffectDelay": 0.3},
            {"$type": "VxLerpAnimation", "autoPlay": False, "time": 0.35, "loop": 1,
             "groupNode": [{"lerp": {"ref": "Panel"}}, {"lerp": {"ref": "Top"}}]},
            {"$type": "SceneObjectsToggle", "activeObj": [{"ref": "Panel/Tip/Ready"}],
             "otherObj": [{"ref": "Panel/Tip/NoHammer"}]},
        ],
        "children": [ui("bg", [rect((0, 0), (1, 1), (0, 0)), image("#00000000", sprite=None)]), left, strip, top, reward],
    }
    with open(os.path.join(CONTENT, "UI", "Widget", "UI_CityBuild.json"), "w") as out:
        json.dump(root, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write_obj("Town_Box", "unit cube centred on the origin, four vertices a face (flat lit)", *box())
    write_obj("Town_Roof", "gable roof inside the unit cube, ridge along x at the top", *roof())
    write_obj("Town_Cylinder", "unit cylinder centred on the origin, 16 sides", *cylinder())
    write_materials()
    town()
    panel()
